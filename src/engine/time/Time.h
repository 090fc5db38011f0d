#pragma once

// Frame time. Scaled time stands still while the time scale is 0 (a full-screen ad, a pause);
// unscaled time always runs. The driver sets both through the frame loop's virtual clock.

#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static float DeltaTime();  // scaled seconds of this frame
    static float UnscaledDeltaTime();
    static double TimeSinceStart();  // scaled seconds since the loop began
    static double UnscaledTimeSinceStart();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
    static constexpr float FixedDeltaTime = 0.02f;
};

// Calls `action` after `seconds` (scaled unless `unscaled`), in the timed-call phase of a frame,
// unless `owner` is destroyed first. Not cancellable except through its owner.
void Delay(Ref<Trackable> owner, float seconds, std::function<void()> action, bool unscaled = false);

}  // namespace engine
