#include "features/timed_event/LiteTimer.h"

#include <algorithm>
#include <limits>

#include "engine/storage/Clock.h"
#include "engine/time/Time.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

std::int32_t LiteTimer::SecondsBetween(std::int64_t from, std::int64_t to) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int64_t difference = 0;
    // Instants far apart overflow even 64 bits; the count saturates instead.
    if (__builtin_sub_overflow(to, from, &difference)) return to > from ? kMax : kMin;
    return static_cast<std::int32_t>(std::clamp(difference, kMin, kMax));
}

void LiteTimer::InitializeTimer(std::int64_t startEpoch, std::int64_t endEpoch, OnTimerComplete onTimerComplete) {
    timerStartTime = startEpoch;
    timerEndTime = endEpoch;
    callback = std::move(onTimerComplete);
    remainingTime = 0;
    remainingTimeToStart = 0;
    StartTimer();
}

void LiteTimer::StartTimer() {
    const std::int64_t now = QuillonUtils::GetEpochTime();
    timeDelta = 1.0f;
    isTimerInitialized = true;
    if (now < timerStartTime) {
        isTimerRunning = false;
        isWaitingToStart = true;
        remainingTimeToStart = SecondsBetween(now, timerStartTime);
        return;
    }
    isWaitingToStart = false;
    if (now < timerEndTime) {
        isTimerRunning = true;
        remainingTime = SecondsBetween(now, timerEndTime);
        return;
    }
    isTimerRunning = false;
    remainingTime = -1;
    remainingTimeToStart = -1;
    if (callback) callback(TimerType::TimedEventHalted);
}

void LiteTimer::Resync() {
    const std::int64_t now = QuillonUtils::GetEpochTime();
    if (isTimerRunning) remainingTime = std::max(0, SecondsBetween(now, timerEndTime));
    if (isWaitingToStart) remainingTimeToStart = std::max(0, SecondsBetween(now, timerStartTime));
    // What is left of the current second, by the clock rather than by summed frame times.
    timeDelta = static_cast<float>(1000 - engine::Clock::NowMilliseconds() % 1000) / 1000.0f;
}

void LiteTimer::Step(float /*seconds*/) {
    if (!isTimerInitialized) return;
    // The counts are read from the clock every frame, so slow frames, a paused game or a sleeping
    // machine never leave them behind.
    Resync();
    if (isTimerRunning && remainingTime < 1) {
        isTimerRunning = false;
        if (callback) callback(TimerType::TimedEventEndTimer);
    }
    if (!isWaitingToStart || remainingTimeToStart >= 1) return;
    isWaitingToStart = false;
    // The countdown to the end is set first, so the start is told only when the event really runs: a
    // clock that jumped past the end reports the end as passed, one set back waits again.
    StartTimer();
    if (isTimerRunning && callback) callback(TimerType::TimedEventStartTimer);
}

void LiteTimer::Update() {
    Step(engine::Time::UnscaledDeltaTime());
}

void LiteTimer::OnApplicationPause(bool paused) {
    if (!paused && isTimerInitialized) Resync();
}

void LiteTimer::OnApplicationFocus(bool focused) {
    if (focused && isTimerInitialized) Resync();
}

}  // namespace Quillon
