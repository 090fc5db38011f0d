#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "framework/timers/TimerCountdown.h"
#include "framework/timers/TimerData.h"

namespace engine::ui {
class Label;
}

namespace Quillon {

// A persisted countdown shown in a text label: the season pass, the golden-tile stage, the lucky bonus and
// the fortune path each have one. It takes its length, key and repetition from its definition, ticks once
// a second while active and refreshes the label, keeps its end across pauses and restarts, and at the end
// either restarts and announces EVENT_ON_TIMER_RESTARTED with {"timerTaskType": the type}, or stays expired.
class TimerHandler : public engine::Component, public TimerCountdown {
public:
    TimerType timerType = TimerType::LumoPass;
    engine::Ref<engine::ui::Label> timerText;
    bool repeatAfterEnd = false;

    // One tick, then the remaining time as text.
    std::string GetRemainingTime();

    // Restarts the countdown from now with the current length.
    virtual void ResetTime();
    // Takes the definition of timerType: key, repetition and length (a weekly one computed from now).
    virtual void SetTimerData();
    // The tick once a second, the first at once.
    virtual void StartTimer();
    virtual void StopTimer();
    virtual void TickTimeStamp();
    virtual void WriteTimestamp(const std::string& key, std::int64_t endMilliseconds);
    virtual std::string FormatTime(Milliseconds span);

    // The length until the definition's weekday and time, from now on the tamper-resistant clock.
    static double CalculateTimeLastForFixedDay(const TimerData& data);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the remaining time, when the label has a text.
    void ShowRemaining(Milliseconds remaining);
};

}  // namespace Quillon
