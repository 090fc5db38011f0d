#include "framework/windows/ScreenBase.h"

namespace Quillon {

// A screen has no closing animation; the window manager closes it at once and never waits for this.
void ScreenBase::EndAnimation(std::function<void()> /*OnAnimationComplete*/) {}

}  // namespace Quillon
