/*
 * Recomputes the elapsed whole seconds from the start mark on each call, so skipped frames lose no
 * time.
 */
#include "framework/timers/Timer.h"

#include "engine/time/Time.h"

namespace Quillon {

void Timer::SetStartTimer() {
    startTime = static_cast<float>(engine::Time::TimeSinceStart());
}

void Timer::StartTimer() {
    if (finished) return;
    timer = static_cast<std::int32_t>(static_cast<float>(engine::Time::TimeSinceStart()) - startTime);
}

}  // namespace Quillon
