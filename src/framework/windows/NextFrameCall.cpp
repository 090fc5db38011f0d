#include "framework/windows/NextFrameCall.h"

#include "engine/time/Time.h"

namespace Quillon {

// A timed call never runs in the frame that asked for it; unscaled, so a stopped game clock (a
// full-screen ad) does not hold windows back.
void CallNextFrame(engine::Ref<engine::Trackable> owner, std::function<void()> action) {
    engine::Delay(std::move(owner), 0, std::move(action), true);
}

}  // namespace Quillon
