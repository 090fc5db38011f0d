/*
 * Runs a timed event in which won levels fill a counter and a full counter earns one chest. A
 * fetched schedule passes through InitTimedEvent to the LiteTimer and to ApplySchedule; after that
 * the timer's callbacks and the player's wins move the event along. The counter, the completed and
 * claimed flags and the start instant they belong to are kept in player prefs, while
 * timedEventState is worked out from the timer's counts and the player's level. Payment goes
 * through GiveReward, whose claimed flag stops a second one, and it has to come before
 * ResetTimedEventCachedData, which erases the record that a chest was earned.
 */
#include "features/timed_event/TimedEventManager.h"

#include <exception>

#include "economy/VirtualItem.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestRewardScreen.h"
#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
// The start instant of the event that the stored progress belongs to.
constexpr std::string_view kProgressStartKey = "timed_event_progress_start";

int WinsNeeded() {
    return QuillonConfig::MAX_LEVELS_PLAYER_SHOULD_COMPLETE_FOR_TIMED_EVENT;
}

// The instant is kept as text and parsed to 64 bits. std::stoll throws on text without a number
// and on one out of range; both count as no stored start, and ApplySchedule then keeps the
// progress and writes a new start.
std::optional<std::int64_t> StoredProgressStart() {
    if (!PlayerPrefWrapper::HasKey(kProgressStartKey)) return std::nullopt;
    try {
        return std::stoll(PlayerPrefWrapper::GetPlayerPrefsString(kProgressStartKey, ""));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Held between 0 and the goal whatever the prefs contain: with a goal of 10, a stored 12 reads as
// 10 and a stored -3 as 0.
std::int32_t TimedEventManager::LevelsCompleted() {
    return std::clamp(PlayerPrefWrapper::GetPlayerPrefsInt(Key::levels_completed_for_the_timed_event, 0), 0,
                      WinsNeeded());
}

bool TimedEventManager::IsCompleted() {
    return PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_player_completed_the_timed_event, false);
}

bool TimedEventManager::IsClaimed() {
    return PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_player_claimed_timed_event_rewards, false);
}

bool TimedEventManager::CheckPlayerEligibilityForTheEvent() {
    return GlobalVariables::HighestUnlockedLevel >= QuillonConfig::MINIMUM_LEVEL_FOR_TIMED_EVENT;
}

// Falls back in steps: the asked index, then defalutIndex, then the first set, and null only when
// there are no sets. With 3 sets and defalutIndex 1, index 7 gives sets[1]. The pointer leads into
// timedEventData, so it must not be kept across a change of that list.
const EventPopupData* TimedEventManager::ArtAt(std::int64_t index) const {
    const auto& sets = timedEventData.eventPopUpData;
    if (index >= 0 && static_cast<std::size_t>(index) < sets.size()) return &sets[static_cast<std::size_t>(index)];
    if (defalutIndex >= 0 && static_cast<std::size_t>(defalutIndex) < sets.size())
        return &sets[static_cast<std::size_t>(defalutIndex)];
    return sets.empty() ? nullptr : &sets.front();
}

// An empty sprite name gives an empty address rather than a bare folder; "banner" gives
// "art/banner".
std::string TimedEventManager::ArtAddress(const std::string& sprite) {
    return sprite.empty() ? std::string{} : "art/" + sprite;
}

const EventPopupData* TimedEventManager::CurrentArt() const {
    return ArtAt(artAssetsIndex);
}

void TimedEventManager::Awake() {
    instance = this;
    // A timer assigned beforehand is kept. If the object has none either, eventTimer stays null,
    // which is why its users here test it first.
    if (!eventTimer) eventTimer = GetObject().Get<LiteTimer>();
    // A schedule already taken from the remote config must not be replaced by the default one.
    // With the timer not yet initialized, the update below gives NotAvailable and leaves stored
    // progress alone.
    if (!remoteScheduleApplied_) {
        eventTimerData = EventTimerData{};
        UpdateTimedEventState();
        localDefaultInstalled_ = true;
    }
}

// Several of these events are also raised by this class, so part of its own flow runs through
// these listeners: the unlocked chest, the halt and the changed schedule. An entry added here
// needs its match in OnDisable, or a disabled manager would go on being called.
void TimedEventManager::OnEnable() {
    instance = this;
    QuillEventHandler::AddListener(EventID::EVENT_ON_PLAYER_WON,
                                   {this, &TimedEventManager::Callback_On_Player_Won_Level}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG, {this, &TimedEventManager::OnFetch}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG_FAILED,
                                   {this, &TimedEventManager::OnFetchFailed}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_CHEST_UNLOCKED,
                                   {this, &TimedEventManager::OnChestUnlocked}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_CLAIM_CLICK, {this, &TimedEventManager::OnClaimClick},
                                   5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_DATA_CHANGED_FROM_SERVER,
                                   {this, &TimedEventManager::Callback_On_Data_Changed_From_Server}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMED_EVENT_HAULTED, {this, &TimedEventManager::OnHalted}, 5);
}

void TimedEventManager::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_PLAYER_WON,
                                      {this, &TimedEventManager::Callback_On_Player_Won_Level});
    QuillEventHandler::RemoveListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG, {this, &TimedEventManager::OnFetch});
    QuillEventHandler::RemoveListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG_FAILED,
                                      {this, &TimedEventManager::OnFetchFailed});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMED_EVENT_CHEST_UNLOCKED,
                                      {this, &TimedEventManager::OnChestUnlocked});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMED_EVENT_CLAIM_CLICK,
                                      {this, &TimedEventManager::OnClaimClick});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMED_EVENT_DATA_CHANGED_FROM_SERVER,
                                      {this, &TimedEventManager::Callback_On_Data_Changed_From_Server});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMED_EVENT_HAULTED, {this, &TimedEventManager::OnHalted});
}

void TimedEventManager::OnDestroy() {
    // Another manager may have taken the slot in its Awake or OnEnable; only the current holder
    // empties it.
    if (instance.Get() == this) instance.Reset();
}

// Polls until the player data is there, does its work once and then returns at the first test. The
// state has to be worked out again because the one from Awake may rest on a level read before the
// save was loaded.
void TimedEventManager::Update() {
    if (!waitingForPlayerData_) return;
    const bool loaded = PlayerDataManager::IsPlayerDataLoaded() ||
                        (PlayerDataManager::OnDataInitialized && PlayerDataManager::OnDataInitialized());
    if (!loaded) return;
    waitingForPlayerData_ = false;
    UpdateTimedEventState();
    artAssetsIndex = PlayerPrefWrapper::GetPlayerPrefsInt(Key::timed_event_art_assets_index, 0);
}

void TimedEventManager::OnFetch(const EventSystem::Payload&) {
    InitTimedEvent();
}

void TimedEventManager::OnFetchFailed(const EventSystem::Payload&) {
    // The values kept from the last fetch still stand; with none at all, the schedule in use stays and
    // nothing is halted, so a failed fetch never costs the player progress.
    const auto value = RemoteConfigManager::GetDataUsingFetchKey(RemoteConfigKey::Release_Timed_Event_Data_1_0_8);
    // InitTimedEvent would read an empty text as a default record and apply it, so the empty case
    // has to end here.
    if (!value.HasValue() || value.StringValue().empty()) {
        QuillonUtils::LogWarning("timed event: the fetch failed and no schedule is kept; the current one stays");
        return;
    }
    InitTimedEvent();
}

// The text is parsed before anything is assigned, so malformed data leaves the running timer and
// schedule as they were. The stage variable only tells the log which half failed.
void TimedEventManager::InitTimedEvent() {
    const char* stage = "reading";
    try {
        const auto value = RemoteConfigManager::GetDataUsingFetchKey(RemoteConfigKey::Release_Timed_Event_Data_1_0_8);
        const std::string& text = value.StringValue();
        EventTimerData record = text.empty() ? EventTimerData{} : engine::FromJson<EventTimerData>(text);
        stage = "applying";
        canRunTimedEvent = record.canRun;
        if (canRunTimedEvent) {
            // The timer is set before ApplySchedule, which works out the state from the timer's
            // counts and would otherwise see those of the old schedule. If the end has already
            // passed, InitializeTimer calls HandleTimerEvents at once, before it returns.
            if (eventTimer)
                eventTimer->InitializeTimer(record.startEpoch, record.endEpoch,
                                            [this](TimerType type) { HandleTimerEvents(type); });
        } else {
            QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_HAULTED);
        }
        if (!remoteScheduleApplied_ || HasEventTimeDataChanged(record) || localDefaultInstalled_) ApplySchedule(record);
        remoteScheduleApplied_ = true;
    } catch (const std::exception& error) {
        QuillonUtils::LogError(std::string("Exception with Fetching timedevent data: ") + error.what() +
                               " stack : " + stage + " the schedule");
    }
}

bool TimedEventManager::HasEventTimeDataChanged(const EventTimerData& data) const {
    return data.canRun != eventTimerData.canRun || data.endEpoch != eventTimerData.endEpoch ||
           data.startEpoch != eventTimerData.startEpoch || data.index != eventTimerData.index;
}

void TimedEventManager::ApplySchedule(const EventTimerData& data) {
    // Progress belongs to the event with its start: another start is another event. What the finished
    // one earned is paid before its progress goes.
    if (data.canRun) {
        const auto stored = StoredProgressStart();
        // With 1000 stored, a schedule starting at 2000 pays and clears, while one starting at
        // 1000 with a later end keeps the progress. With nothing stored there is nothing to
        // compare, and the progress stays.
        if (stored && *stored != data.startEpoch) {
            if (IsCompleted() && !IsClaimed()) GiveReward();
            ResetTimedEventCachedData();
        }
        // Written only after the comparison, which needs the old start.
        PlayerPrefWrapper::SetPlayerPrefsAsString(kProgressStartKey, std::to_string(data.startEpoch));
    }
    eventTimerData = data;
    const auto sets = static_cast<std::int64_t>(timedEventData.eventPopUpData.size());
    // With 3 sets, an index of 5 becomes defalutIndex. The corrected record, not the received one,
    // goes out with the event below, so listeners get the replaced index.
    if (eventTimerData.index < 0 || eventTimerData.index >= sets) eventTimerData.index = defalutIndex;
    UpdateTimedEventState();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_DATA_CHANGED_FROM_SERVER, eventTimerData);
}

// More than a read: once the event is over it also pays an unopened chest and clears the progress.
// Repeated calls pay nothing more, because the clearing removes the completed flag.
TimedEventState TimedEventManager::GetTheEventState() {
    const std::int32_t toEnd = eventTimer ? eventTimer->pRemainingTime() : 0;
    const std::int32_t toStart = eventTimer ? eventTimer->pRemainingTimeToStart() : 0;
    // For a player of sufficient level, 300 seconds to the end gives EventActive, and 0 to the end
    // with 90 to the start gives EventNotActive. Below that level both give Locked.
    if (toEnd > 0 || toStart > 0) {
        if (!CheckPlayerEligibilityForTheEvent()) return TimedEventState::Locked;
        return toEnd >= 1 ? TimedEventState::EventActive : TimedEventState::EventNotActive;
    }
    // An uninitialized timer also has both counts at 0, but that means no schedule has arrived
    // yet. Without this test, progress would be wiped at every launch before the fetch.
    if (eventTimer && eventTimer->pIsTimerInitialized()) {
        // The event is over: a finished chest that was never opened is paid before the progress goes.
        if (IsCompleted() && !IsClaimed()) GiveReward();
        ResetTimedEventCachedData();
    }
    return TimedEventState::NotAvailable;
}

void TimedEventManager::UpdateTimedEventState() {
    // Remembered first, since GetTheEventState can pay a chest and so run this method again inside
    // itself.
    const TimedEventState old = timedEventState;
    timedEventState = GetTheEventState();
    HandleStateUpdateForAnalytics();
    if (timedEventState != old)
        QuillEventHandler::TriggerEvent(EventID::EVENT_TIMED_EVENT_STATE_CHANGED, timedEventState);
}

void TimedEventManager::HandleStateUpdateForAnalytics() {
    // Players below the event's level are not recorded, and neither is the wait before the start.
    if (!CheckPlayerEligibilityForTheEvent()) return;
    auto analytics = AllAnalyticsManager::instance;
    if (!analytics) return;
    if (timedEventState == TimedEventState::NotAvailable) analytics->RecordTimedEventComplete();
    if (timedEventState == TimedEventState::EventActive) analytics->RecordTimedEventStarted();
}

void TimedEventManager::HandleTimerEvents(TimerType type) {
    switch (type) {
        case TimerType::TimedEventStartTimer: Callback_On_Timer_Restarted(TimerType::TimedEventStartTimer); break;
        case TimerType::TimedEventEndTimer: Callback_On_Timer_Restarted(TimerType::TimedEventEndTimer); break;
        case TimerType::TimedEventHalted:
            // The end had passed already, perhaps while the game was closed: pay a finished chest first.
            if (IsCompleted() && !IsClaimed()) GiveReward();
            QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_HAULTED);
            UpdateTimedEventState();
            break;
        default: break;
    }
}

void TimedEventManager::Callback_On_Timer_Restarted(TimerType type) {
    if (type == TimerType::TimedEventStartTimer) {
        timedEventState = TimedEventState::EventActive;
        QuillEventHandler::TriggerEvent(EventID::EVENT_TIMED_EVENT_STATE_CHANGED, timedEventState);
        return;
    }
    if (type != TimerType::TimedEventEndTimer) return;
    if (IsCompleted() && !IsClaimed()) GiveReward();
    QuillonUtils::DelayedCallback(this, kProgressClearDelay, [this] { ResetTimedEventCachedData(); });
    // Both counts are 0 at this point, so the state becomes NotAvailable.
    UpdateTimedEventState();
    QuillEventHandler::TriggerEvent(EventID::EVENT_TIMED_EVENT_STATE_CHANGED, timedEventState);
}

void TimedEventManager::Callback_On_Player_Won_Level(const EventSystem::Payload&) {
    // The win that finds the level reached only unlocks the event and is not counted; the next one
    // can be.
    if (CheckPlayerEligibilityForTheEvent() && timedEventState == TimedEventState::Locked) {
        UpdateTimedEventState();
        return;
    }
    if (timedEventState == TimedEventState::EventActive && GlobalVariables::SelectedGameType == GameType::LevelMatch)
        UpdatePlayerProgression();
}

void TimedEventManager::UpdatePlayerProgression() {
    std::int32_t count = PlayerPrefWrapper::GetPlayerPrefsInt(Key::levels_completed_for_the_timed_event, 0);
    // With a goal of 10, a stored 3 becomes 4 and a stored 9 becomes 10, which sets the completed
    // flag. Further wins stay at 10, and a negative count starts again at 1.
    count = count < 0 ? 1 : (count >= WinsNeeded() ? WinsNeeded() : count + 1);
    isPlayerProgressed = true;
    if (count >= WinsNeeded()) {
        // Stays true only for a win that leaves the goal still ahead.
        isPlayerProgressed = false;
        PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_player_completed_the_timed_event, true);
        count = WinsNeeded();
    }
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::levels_completed_for_the_timed_event, count);
    // Without a start beside it, a later ApplySchedule could not tell that the progress belongs to
    // another event.
    if (!PlayerPrefWrapper::HasKey(kProgressStartKey))
        PlayerPrefWrapper::SetPlayerPrefsAsString(kProgressStartKey, std::to_string(eventTimerData.startEpoch));
}

void TimedEventManager::OnClaimClick(const EventSystem::Payload&) {
    TriggerEventRewardChest();
}

// Completion is tested here, before the event that leads to UnlockTimedEventChest.
void TimedEventManager::TriggerEventRewardChest() {
    if (IsCompleted() && !IsClaimed()) QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_CHEST_UNLOCKED);
}

void TimedEventManager::OnChestUnlocked(const EventSystem::Payload&) {
    UnlockTimedEventChest();
}

void TimedEventManager::UnlockTimedEventChest() {
    // A second unlock (a double tap) finds the chest paid and opens nothing.
    if (IsClaimed()) return;
    // The same table entry that GiveReward pays from; the two must stay alike, or the screen would
    // show something other than what was given.
    const ChestRewardData contents = timedEventChestRewardsData.GetGenericChestRewards(0);
    auto rewards = ChestManager::TableRewards(contents);
    // Paid at once, so that a chest screen that cannot open loses nothing; the screen only shows it.
    GiveReward();
    auto screens = ScreenManager::Instance;
    if (!screens) return;
    // The rewards are captured by value because the callback may run after this method has
    // returned. The empty function passed on has nothing left to do, as the chest is already paid.
    screens->ChangeScreen(Window::ChestRewardScreen, ScreenType::Additive, false, [rewards] {
        if (auto screen = ChestRewardScreen::Instance)
            screen->ShowChestReward(
                rewards, [] {}, ChestType::TimedEventChest);
    });
}

void TimedEventManager::GiveReward() {
    if (IsClaimed()) return;
    // Must be set before the update below: when the timer has run out, GetTheEventState calls
    // GiveReward for a completed, unclaimed chest, and an unset flag would send the two round in
    // circles.
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_player_claimed_timed_event_rewards, true);
    UpdateTimedEventState();
    const ChestRewardData contents = timedEventChestRewardsData.GetGenericChestRewards(0);
    if (auto resources = PlayerResourceManager::Instance) resources->AddCoins(contents.coins);
    PlayerResourceManager::Give(StoreItems::RETUR3_POWERUP_ITEM_ID, contents.returnPowerups);
    PlayerResourceManager::Give(StoreItems::SHUFFLE_POWERUP_ITEM_ID, contents.shuflePowerups);
    PlayerResourceManager::Give(StoreItems::UNDO_POWERUP_ITEM_ID, contents.undoPowerups);
    if (auto lives = LivesManager::Instance()) lives->getUnlimitedLivesFor_Min(contents.unlimtedLife);
    // Raised last, after the rewards have been handed over.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMED_EVENT_REWARDS_CLAIMED);
}

// Clears the two flags and the counter but leaves the stored start, the timer and timedEventState
// as they are, so callers refresh the state themselves where they need it.
void TimedEventManager::ResetTimedEventCachedData() {
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_player_completed_the_timed_event, false);
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::levels_completed_for_the_timed_event, 0);
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_player_claimed_timed_event_rewards, false);
}

void TimedEventManager::OnHalted(const EventSystem::Payload&) {
    ResetTimedEventCachedData();
}

void TimedEventManager::Callback_On_Data_Changed_From_Server(const EventSystem::Payload& arg) {
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing, so whoever raises this event has to pass an EventTimerData.
    const auto* data = std::any_cast<EventTimerData>(&arg);
    if (!data) return;
    artAssetsIndex = data->index;
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::timed_event_art_assets_index, artAssetsIndex);
}

std::string TimedEventManager::GetEventStartOrEndTimer() const {
    if (!eventTimer) return QuillonUtils::GetFormattedSeconds(0);
    // Only EventActive counts down to the end. The count to the start is -1 once the timer was
    // started after its end.
    const std::int32_t seconds = timedEventState == TimedEventState::EventActive ? eventTimer->pRemainingTime()
                                                                                 : eventTimer->pRemainingTimeToStart();
    return QuillonUtils::GetFormattedSeconds(seconds);
}

TimedEventManager::EventType TimedEventManager::GetEventType() const {
    // The remainder of a negative odd number is -1 in C++, so 2 is added before the second
    // division: -3 gives -1, then 1, Generic; 4 gives 0, Festive.
    return ((eventTimerData.index % 2) + 2) % 2 == 0 ? EventType::Festive : EventType::Generic;
}

// Looks at the counts alone, so it is also true for a player whose level still locks the event,
// and unlike GetTheEventState it pays and clears nothing.
bool TimedEventManager::IsEventAvailable() const {
    return eventTimer && (eventTimer->pRemainingTime() > 0 || eventTimer->pRemainingTimeToStart() > 0);
}

}  // namespace Quillon
