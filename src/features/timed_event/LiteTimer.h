#pragma once

// The timed event's countdown between two instants of the device clock. Each frame it sets the seconds
// to the start or to the end from the clock and, at the edge, tells its owner: the start arrived, the
// end arrived, or (when set) the end had already passed. Read from the clock rather than summed from
// frame times, the counts never drift and catch up at once after the game was paused or asleep.

#include <cstdint>
#include <functional>

#include "engine/scene/Object.h"
#include "framework/timers/TimerData.h"

namespace Quillon {

class LiteTimer : public engine::Component {
public:
    using OnTimerComplete = std::function<void(TimerType)>;

    std::int64_t timerStartTime = 0;
    std::int64_t timerEndTime = 0;
    bool isTimerRunning = false;
    bool isWaitingToStart = false;
    bool isTimerInitialized = false;
    float timeDelta = 1.0f;  // what is left of the current second
    std::int32_t remainingTime = 0;
    std::int32_t remainingTimeToStart = 0;
    OnTimerComplete callback;

    std::int32_t pRemainingTime() const { return remainingTime; }
    std::int32_t pRemainingTimeToStart() const { return remainingTimeToStart; }
    bool pIsTimerInitialized() const { return isTimerInitialized; }
    void pIsTimerInitialized(bool initialized) { isTimerInitialized = initialized; }

    void InitializeTimer(std::int64_t startEpoch, std::int64_t endEpoch, OnTimerComplete onTimerComplete);
    void StartTimer();

    // Seconds between two instants, held to what the counts can carry.
    static std::int32_t SecondsBetween(std::int64_t from, std::int64_t to);

    // One frame (the frame loop's Update calls it with the frame time).
    void Step(float seconds);

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Resync();
};

}  // namespace Quillon
