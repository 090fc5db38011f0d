#pragma once

#include "engine/scene/Object.h"
#include "framework/timers/TimerData.h"

namespace Quillon {

// Holds the timer definitions (content/timers.json) for the persisted countdowns of the whole run.
class TimerManager : public engine::Component {
public:
    static inline engine::Ref<TimerManager> instance;

    TimerListData timerTasksData;

    // The definition of that type, or nothing; every type that has a TimerHandler needs one.
    const TimerData* GetTimerTaskData(TimerType timerType) const { return timerTasksData.GetTimerData(timerType); }
    const TimerListData& GetTimerTaskData() const { return timerTasksData; }

protected:
    void Awake() override { instance = engine::Ref<TimerManager>(this); }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
};

}  // namespace Quillon
