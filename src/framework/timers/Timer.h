#pragma once

#include <cstdint>

namespace Quillon {

// A stopwatch of play time in whole seconds, on the engine's scaled time since start. Its owner calls
// StartTimer() every frame; StopTimer() freezes it.
class Timer {
public:
    std::int32_t timer = 0;
    float startTime = 0;
    bool finished = false;

    void SetStartTimer();
    void StartTimer();
    void StopTimer() { finished = true; }
    void ResetTimer() {
        timer = 0;
        finished = false;
    }
    std::int32_t GetTimerInSeconds() const { return timer; }
    std::int32_t GetTimerInMinutes() const { return timer / 60; }
};

}  // namespace Quillon
