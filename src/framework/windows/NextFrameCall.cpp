#include "framework/windows/NextFrameCall.h"

#include "engine/time/Time.h"

#include <cstdint>

namespace Quillon {

namespace {

void CallAfter(engine::Ref<engine::Trackable> owner, std::int64_t askedIn, std::function<void()> action) {
    engine::Delay(
        owner, 0,
        [owner, askedIn, action = std::move(action)]() mutable {
            if (engine::Time::FrameCount() == askedIn)
                CallAfter(owner, askedIn, std::move(action));
            else
                action();
        },
        true);
}

}  // namespace

void CallNextFrame(engine::Ref<engine::Trackable> owner, std::function<void()> action) {
    CallAfter(std::move(owner), engine::Time::FrameCount(), std::move(action));
}

}  // namespace Quillon
