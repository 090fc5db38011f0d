#pragma once

#include <string>

#include "framework/timers/TimerHandler.h"

namespace Quillon {

// A countdown started from code with a length and key of the caller's choice, such as the reward
// multiplier's cool-down. It starts only when asked, and at its end stops, stores now as its end and
// announces EVENT_ON_TIMER_ENDED with its key.
class InitializableTimerHandler : public TimerHandler {
public:
    bool IsTimerRunning() const { return isTimerRunning; }

    // Resumes a countdown still running under the key; otherwise starts one of that length, not yet ticking.
    void InitTimer(int hours, int minutes, engine::Ref<engine::ui::Label> label, const std::string& key);
    // Always starts afresh, not yet ticking.
    void InitTimer(int seconds, engine::Ref<engine::ui::Label> label, const std::string& key);
    void InitTimerAndStart(int hours, int minutes, engine::Ref<engine::ui::Label> label, const std::string& key);
    void InitTimerAndStart(int seconds, engine::Ref<engine::ui::Label> label, const std::string& key);
    void ChangeTimerText(engine::Ref<engine::ui::Label> label) { timerText = std::move(label); }
    bool CheckIfRemainigTimeIsZero();

    // The stored end becomes now, so a later check finds the countdown at zero.
    void ResetTime() override;
    void StartTimer() override;
    void TickTimeStamp() override;
    void WriteTimestamp(const std::string& key, std::int64_t endMilliseconds) override;
    std::string FormatTime(Milliseconds span) override;
    void OnApplicationQuit() override;

    bool isTimerRunning = false;
    std::int32_t totalSeconds = 0;

protected:
    void Awake() override {}
    void OnEnable() override;
    void OnDisable() override {}
};

}  // namespace Quillon
