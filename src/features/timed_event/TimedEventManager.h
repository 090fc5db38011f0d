#pragma once

// The timed event: a challenge scheduled by remote configuration. Between its start and end instants a
// player at level 16 or above counts won levels; the 25th win completes the event and its chest can be
// claimed from the popup. The manager owns the schedule, the countdown, the state, the player's
// progress (plain preferences) and the chest; the home button and the popup read it.
//
// Progress belongs to one event: it is cleared when the event is halted, when it ends (after a completed
// chest that was never claimed has been granted, also when the end passed while the game was closed),
// and when a schedule with another start arrives. A failed fetch keeps the schedule in use.

#include <cstdint>
#include <string>

#include "economy/tables/FeatureTables.h"
#include "engine/scene/Object.h"
#include "engine/storage/JsonRecord.h"
#include "features/timed_event/LiteTimer.h"
#include "features/timed_event/TimedEventState.h"
#include "framework/events/Callback.h"

namespace Quillon {

// The schedule as remote configuration serves it.
struct EventTimerData {
    std::int64_t startEpoch = 0;
    std::int64_t endEpoch = 0;
    bool canRun = false;
    std::int32_t index = 1;  // the art set; its parity gives the event type
    ENGINE_JSON_FIELDS(startEpoch, endEpoch, canRun, index)

    friend bool operator==(const EventTimerData&, const EventTimerData&) = default;
};

// The chest's contents have no fields of their own here: entry 0 of the chest asset holds them.
struct TimedEventRewardData {
    using ChestRewardData = TimedEventRewardIcon;
};

class TimedEventManager : public engine::Component {
public:
    enum class EventType : int { Festive = 0, Generic = 1 };

    static inline engine::Ref<TimedEventManager> instance;

    TimedEventState timedEventState = TimedEventState::NotAvailable;
    engine::Ref<LiteTimer> eventTimer;
    ChestBase timedEventChestRewardsData;
    TimedEventConfig timedEventData;
    bool canRunTimedEvent = true;
    EventTimerData eventTimerData;
    std::int32_t defalutIndex = 1;
    std::int32_t artAssetsIndex = 0;
    // A won level was counted since the player last opened the popup from the home button.
    bool isPlayerProgressed = false;

    // Read by the views and analytics.
    TimedEventState State() const { return timedEventState; }
    bool CanRunTimedEvent() const { return canRunTimedEvent; }
    const EventTimerData& pEventTimerData() const { return eventTimerData; }
    const TimedEventConfig& pTimedEventData() const { return timedEventData; }
    std::string GetEventStartOrEndTimer() const;
    EventType GetEventType() const;
    bool IsEventAvailable() const;
    // A running schedule from remote configuration is in use (not the local default).
    bool HasSchedule() const { return remoteScheduleApplied_ && eventTimerData.canRun; }
    static bool CheckPlayerEligibilityForTheEvent();
    // The art set the views show: `artAssetsIndex` when the list has it, else the default one.
    const EventPopupData* CurrentArt() const;
    const EventPopupData* ArtAt(std::int64_t index) const;
    // The content address of an art set's picture (the tables name them inside the art folder).
    static std::string ArtAddress(const std::string& sprite);

    // Reads the schedule from remote configuration (every fetch, and the developer panel).
    void InitTimedEvent();
    // Grants the chest's contents once, without the chest screen.
    void GiveReward();
    void AutoClaimEventRewards() { GiveReward(); }
    void ResetTimedEventCachedData();
    TimedEventState GetTheEventState();
    void UpdateTimedEventState();
    void HandleTimerEvents(TimerType type);
    void Callback_On_Timer_Restarted(TimerType type);
    void UpdatePlayerProgression();
    void TriggerEventRewardChest();
    void UnlockTimedEventChest();

    // The saved progress.
    static std::int32_t LevelsCompleted();
    static bool IsCompleted();
    static bool IsClaimed();

    static constexpr float kProgressClearDelay = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Callback_On_Player_Won_Level(const EventSystem::Payload& arg);
    void OnFetch(const EventSystem::Payload& arg);
    void OnFetchFailed(const EventSystem::Payload& arg);
    void OnChestUnlocked(const EventSystem::Payload& arg);
    void OnClaimClick(const EventSystem::Payload& arg);
    void Callback_On_Data_Changed_From_Server(const EventSystem::Payload& arg);
    void OnHalted(const EventSystem::Payload& arg);
    bool HasEventTimeDataChanged(const EventTimerData& data) const;
    void HandleStateUpdateForAnalytics();
    void ApplySchedule(const EventTimerData& data);

    bool remoteScheduleApplied_ = false;
    bool localDefaultInstalled_ = false;
    bool waitingForPlayerData_ = true;
};

}  // namespace Quillon
