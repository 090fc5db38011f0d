#pragma once

// Base of full screens and reward windows. They have no animation of their own: a screen shows when it
// is created and goes when it is released, so its EndAnimation never calls back.

#include "framework/windows/WindowBase.h"

namespace Quillon {

class ScreenBase : public WindowBase {
public:
    void EndAnimation(std::function<void()> OnAnimationComplete) override;
    void StartAnimation() override {}
    void OnCloseClick() override {}
};

}  // namespace Quillon
