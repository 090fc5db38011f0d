// The facade's events of the home screens, economy, settings and meta-game features.

#include <cstdlib>

#include "economy/home/TabType.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Quillon {

namespace {

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

// Gives the plain tab names; RecordSettingsClick replaces two of them with names of its own.
std::string_view TabName(TabType tab) {
    switch (tab) {
        case TabType::Rooms: return "Rooms";
        case TabType::CustomizePlace: return "CustomizePlace";
        case TabType::Home: return "Home";
        case TabType::DailyPuzzle: return "DailyPuzzle";
        case TabType::Collections: return "Collections";
    }
    // Reached only by a value outside the five tabs, which then yields an empty name.
    return "";
}

// Changes only the ASCII letters A to Z, so the result does not depend on the device's locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Preference keys, each holding the start text of the last event reported. They are separate so
// that a start and a completion can both be reported for the same event.
constexpr std::string_view kTimedEventStartedKey = "inapp_event_started";
constexpr std::string_view kTimedEventCompletedKey = "inapp_event_completed";

// Without a reading hook the result is empty, just as when the hook itself has no schedule to
// give. Callers need to test for one case only.
std::optional<AllAnalyticsManager::TimedEventTimerData> TimedEventData() {
    auto& read = AllAnalyticsManager::readings.timedEventTimerData;
    return read ? read() : std::nullopt;
}

}  // namespace

// --- Home, economy and settings ---

void AllAnalyticsManager::RecordDashboardOpen(std::string_view analyticsKey) {
    Send(analyticsKey);
}

void AllAnalyticsManager::RecordCollectionOpen() {
    QuillParameterBlock block(1);
    // The tab is read from the facade, so currentCollectionTab has to be up to date before this
    // call.
    block.Set("tab", CollectionTabTypeName(currentCollectionTab));
    Send(COLLECTION_OPEN, block);
}

void AllAnalyticsManager::RecordOnBankClick() {
    Send(COIN_RESERVE_CLICK);
}

void AllAnalyticsManager::RecordOnStoreClick(std::string_view analyticsKey) {
    Send(analyticsKey);
}

void AllAnalyticsManager::RecordOutResourcesPopUp(std::string_view analyticsKey, std::string_view actionValue) {
    QuillParameterBlock block(2);
    block.Set("action", actionValue);
    block.Set("level", Text(GlobalVariables::HighestUnlockedLevel));
    Send(analyticsKey, block);
}

// The "level" parameter has two meanings. In normal mode it is the highest unlocked level; for any
// other placement it is the numeric value of the enum, so renumbering OutOfCoinsAnalyticsPlacement
// would change the data sent.
void AllAnalyticsManager::RecordOutOfCoins(OutOfCoinsAnalyticsPlacement outOfCoinsAnalyticsPlacement) {
    QuillParameterBlock block(1);
    block.Set("level", outOfCoinsAnalyticsPlacement == OutOfCoinsAnalyticsPlacement::NormalMode
                           ? Text(GlobalVariables::HighestUnlockedLevel)
                           : Text(static_cast<int>(outOfCoinsAnalyticsPlacement)));
    Send(OUT_OF_COINS, block);
}

void AllAnalyticsManager::RecordTripleRewardButtonClick(bool isAdAvailable) {
    // The level is widened first, so the subtraction is done in 64 bits.
    std::int64_t difference =
        static_cast<std::int64_t>(GlobalVariables::CurrentSelectedLevelIndex) - GetTripleRewardTimerResetLevel();
    QuillParameterBlock block(2);
    block.Set("isAdAvailable", isAdAvailable ? "yes" : "no");
    // Only the distance is sent, not its direction: level 12 with a reset level of 15 gives -3 and
    // is sent as "3", the same as level 18 would be.
    block.Set("level_difference", Text(difference < 0 ? -difference : difference));
    Send(TRIPLE_REWARD_CLICK, block);
}

void AllAnalyticsManager::RecordMinistorePopup() {
    QuillParameterBlock block(1);
    // Uses the level currently selected, whereas the out-of-resources popup reports the highest
    // one unlocked.
    block.Set("level", Text(GlobalVariables::CurrentSelectedLevelIndex));
    Send(MINI_STORE, block);
}

// Reports "level" during gameplay, whatever tab was last open. Elsewhere it reports the tab, with
// Home sent as "dashboard" and CustomizePlace as "lumo_place"; the other tabs keep the text of
// TabName, such as "Rooms".
void AllAnalyticsManager::RecordSettingsClick() {
    std::string openFrom = "level";
    if (GlobalVariables::CurrentState != States::Gameplay) {
        openFrom = TabName(GlobalVariables::currentTab);
        if (GlobalVariables::currentTab == TabType::Home)
            openFrom = "dashboard";
        else if (GlobalVariables::currentTab == TabType::CustomizePlace)
            openFrom = "lumo_place";
    }
    QuillParameterBlock block(1);
    block.Set("open_from", openFrom);
    Send(SETTING_CLICK, block);
}

// Music, sound and vibration are switches and send their new state. The other listed options are
// plain clicks, for which setTo is ignored.
void AllAnalyticsManager::RecordOptionsActions(GameOptions options, bool setTo) {
    std::string_view key;
    bool hasSetTo = false;
    switch (options) {
        case GameOptions::Music: key = MUSIC, hasSetTo = true; break;
        case GameOptions::Sound: key = SOUND, hasSetTo = true; break;
        case GameOptions::Vibration: key = VIBRATION, hasSetTo = true; break;
        case GameOptions::Support: key = SUPPORT_CLICK; break;
        case GameOptions::SocialSignIn: key = SOCIAL_SIGN_IN_CLICK; break;
        case GameOptions::PrivacyPolicy: key = PRIVACY_POLICY_CLICK; break;
        case GameOptions::Home: key = HOME_CLICK; break;
        // An option without an event name sends nothing. A new option needs its own case above to
        // be reported.
        default: return;
    }
    if (!hasSetTo) {
        Send(key);
        return;
    }
    QuillParameterBlock block(1);
    block.Set("set_to", setTo ? "on" : "off");
    Send(key, block);
}

// Channels "3" and "4" share one id, so the event does not tell them apart. An unlisted channel is
// still reported, with an empty id.
void AllAnalyticsManager::RecordNotification(std::string_view channelId) {
    std::string id;
    if (channelId == "1")
        id = "life_refill";
    else if (channelId == "2")
        id = "golden_tile";
    else if (channelId == "3" || channelId == "4")
        id = "24hr_reminder";
    QuillParameterBlock block(1);
    block.Set("id", id);
    // The id goes into the backend array as well, while the event itself stays off the backend.
    if (auto dispatcher = AnalyticsManager::instance)
        dispatcher->RecordAnalyticsWithUserProperties(NOTIFICAION_CLICK, &block.value, &block.parameters, nullptr,
                                                      false);
}

void AllAnalyticsManager::TestAnalyticsEvent() {
    Send(TEST_ANALYTICS_EVENT);
}

// --- Meta-game features ---

void AllAnalyticsManager::RecordRoomCompleted(std::int32_t roomId) {
    QuillParameterBlock block(1);
    block.Set("id", Text(roomId));
    Send(ROOM_COMPLETED, block);
    // The profile is refreshed once the event has gone out, and the attribution service is then
    // told separately.
    RefreshProfile();
    RecordRoomCompleted_Attribution(roomId);
}

// Sends to the attribution service only. The room id travels as decimal text, so room 7 is sent as
// "7".
void AllAnalyticsManager::RecordRoomCompleted_Attribution(std::int32_t roomID) {
    if (auto dispatcher = AnalyticsManager::instance)
        dispatcher->RecordAttributionEvent(Quillon_AttributionEvents::ROOM_COMPLETED,
                                           {{std::string(Quillon_AttributionEvents::ID), Text(roomID)}});
}

void AllAnalyticsManager::RecordRoomCleanupClick() {
    Send(ROOM_CLEANUP_CLICK);
}

void AllAnalyticsManager::RecordLumoPassOpen() {
    Send(LUMO_PASS_CLICK);
}

void AllAnalyticsManager::RecordLumoPassActions(std::string_view actionValue) {
    QuillParameterBlock block(2);
    // Lower-cased here, while RecordFortunePath sends its action just as the caller wrote it.
    block.Set("action", Lower(actionValue));
    block.Set("level", Text(GlobalVariables::HighestUnlockedLevel));
    Send(LUMO_PASS, block);
}

void AllAnalyticsManager::RecordLumoPassClaim(RewardType reward) {
    QuillParameterBlock block(2);
    block.Set("item", RewardTypeName(reward));
    // The trophy count is read at the moment of the call, so collectedTrophies must be current
    // before a claim is recorded.
    block.Set("lumo_trophy", Text(collectedTrophies));
    Send(LUMO_PASS_CLAIM, block);
}

void AllAnalyticsManager::RecordLumoPassLotusSunk(std::string_view action) {
    QuillParameterBlock block(2);
    block.Set("action", action);
    block.Set("lotus_sunk_counter", Text(GlobalVariables::lotusSunkCounter));
    Send(LUMO_PLACE_LOTUS_SUNK, block);
    // Cleared after every call, whatever the action was. Code that needs the flag has to read it
    // before recording this event.
    GlobalVariables::isClickedonCustomisePlace = false;
}

void AllAnalyticsManager::RecordLumoPassColorCount() {
    QuillParameterBlock block(1);
    block.Set("color_counter", Text(GlobalVariables::colorCount));
    Send(LUMO_PLACE_COLOR, block);
}

void AllAnalyticsManager::RecordGoldenTileCompletion(RewardType rewardType) {
    QuillParameterBlock block(2);
    // BuildCurrency is reported as "BlueLeaf" rather than by its type name. The other rewards use
    // RewardTypeName.
    block.Set("item",
              rewardType == RewardType::BuildCurrency ? std::string_view("BlueLeaf") : RewardTypeName(rewardType));
    // The total comes from the facade's own field, not from an argument, so it must already
    // include the tiles just collected.
    block.Set("tiles", Text(m_totalCollectedGoldenTiles));
    Send(GOLDEN_TILE_COMPLETION, block);
    RefreshProfile();
}

// Takes both numbers from the caller and, unlike the completion event, does not refresh the
// profile.
void AllAnalyticsManager::RecordGoldenTileProgress(std::int32_t collectedTiles, std::int32_t requiredTiles) {
    QuillParameterBlock block(2);
    block.Set("tiles", Text(collectedTiles));
    block.Set("target", Text(requiredTiles));
    Send(GOLDEN_TILE_PROGRESS, block);
}

void AllAnalyticsManager::RecordFortunePathClick() {
    Send(FORTUNE_PATH_CLICK);
}

void AllAnalyticsManager::RecordFortunePath(std::string_view actionValue) {
    QuillParameterBlock block(2);
    block.Set("action", actionValue);
    block.Set("level", Text(GlobalVariables::HighestUnlockedLevel));
    Send(FORTUNE_PATH, block);
}

// The item is always "chest", and the level is the selected one, while RecordFortunePath sends the
// highest unlocked level.
void AllAnalyticsManager::RecordFortunePathClaim() {
    QuillParameterBlock block(2);
    block.Set("item", "chest");
    block.Set("level", Text(GlobalVariables::CurrentSelectedLevelIndex));
    Send(FORTUNE_PATH_CLAIM, block);
}

void AllAnalyticsManager::RecordLuckyBonusClick(std::int32_t highestUnlockedLevel) {
    QuillParameterBlock block(1);
    block.Set("level", Text(highestUnlockedLevel));
    Send(LUCKY_BONUS_CLICK, block);
}

void AllAnalyticsManager::RecordLuckyBonusStarted(std::int32_t sublevel) {
    QuillParameterBlock block(1);
    block.Set("sub_level", Text(sublevel));
    Send(LUCKY_BONUS_STARTED, block);
}

void AllAnalyticsManager::RecordLuckyBonusComplete(std::int32_t sublevel, bool win) {
    QuillParameterBlock block(2);
    block.Set("sub_level", Text(sublevel));
    // The result is sent as "1" or "0". Other events here spell their flags "yes" and "no" or "on"
    // and "off", so the formats are not interchangeable.
    block.Set("win", win ? "1" : "0");
    Send(LUCKY_BONUS_COMPLETED, block);
}

void AllAnalyticsManager::RecordLuckyBonusRewardClaimed(std::int32_t sublevel, std::string_view action) {
    QuillParameterBlock block(2);
    block.Set("sub_level", Text(sublevel));
    block.Set("action", action);
    Send(LUCKY_BONUS_CLAIM, block);
}

// Without a schedule the current time stands in for the start, so the result is never tied to an
// event in that case.
std::string AllAnalyticsManager::GetTimedEventStartTime(const std::optional<TimedEventTimerData>& eventTimerData) {
    if (eventTimerData) return QuillonUtils::GetTimeAsDateTime(eventTimerData->startEpoch).ToText();
    return QuillonUtils::GetTimeAsDateTime(QuillonUtils::GetEpochTime()).ToText();
}

// The title is empty when there is no schedule or no title hook; the hook is asked only with the
// index of a known event.
std::string AllAnalyticsManager::GetTimedEventTitle(const std::optional<TimedEventTimerData>& eventTimerData) {
    if (!eventTimerData || !readings.timedEventTitle) return {};
    return readings.timedEventTitle(eventTimerData->index);
}

std::string AllAnalyticsManager::GetTimedEventState(TimedEventState timedEventState) {
    switch (timedEventState) {
        case TimedEventState::EventActive: return "active";
        case TimedEventState::EventNotActive: return "inactive";
        // Every state other than active and not active is reported as "locked", including any
        // added to the enum later.
        default: return "locked";
    }
}

void AllAnalyticsManager::RecordTimedEventIconClick(TimedEventState timedEventState) {
    // Read once and used for both title and start, so the two describe the same event even if the
    // schedule changes in between.
    auto data = TimedEventData();
    QuillParameterBlock block(3);
    block.Set("event_title", GetTimedEventTitle(data));
    block.Set("action", GetTimedEventState(timedEventState));
    block.Set("event_start", GetTimedEventStartTime(data));
    Send(INAPP_EVENT_ICON_CLICKED, block);
}

namespace {

// True once for each event start: the start text is kept under `key` across runs.
bool FirstTimeForEvent(std::string_view key, const std::string& startText) {
    // With no store nothing can be remembered, so every call counts as the first and the event is
    // sent.
    if (!engine::PreferenceStore::HasShared()) return true;
    auto& store = engine::PreferenceStore::Shared();
    // Only the latest start is kept. With start A stored, A gives false, while B replaces it and
    // gives true; if A came back after B, it would count as new again.
    if (store.HasKey(key) && store.GetString(key) == startText) return false;
    store.SetString(key, startText);
    try {
        store.Save();
    } catch (const std::exception&) {
        // The change stays pending and goes with the next save.
    }
    return true;
}

}  // namespace

void AllAnalyticsManager::RecordTimedEventStarted() {
    auto data = TimedEventData();
    std::string start = GetTimedEventStartTime(data);
    std::string title = GetTimedEventTitle(data);
    // This test also marks the start as reported, so it must run only when the event is about to
    // be sent. A second call with the same start ends here.
    if (!FirstTimeForEvent(kTimedEventStartedKey, start)) return;
    QuillParameterBlock block(2);
    block.Set("event_title", title);
    block.Set("event_start", start);
    Send(INAPP_EVENT_STARTED, block);
}

void AllAnalyticsManager::RecordTimedEventComplete() {
    // No schedule, no event that could have completed.
    auto data = TimedEventData();
    if (!data) return;
    std::string start = GetTimedEventStartTime(data);
    std::string title = GetTimedEventTitle(data);
    // Uses its own key, so having reported the start of this event does not hold back its
    // completion.
    if (!FirstTimeForEvent(kTimedEventCompletedKey, start)) return;
    QuillParameterBlock block(2);
    block.Set("event_title", title);
    block.Set("event_start", start);
    Send(INAPP_EVENT_COMPLETED, block);
}

// Has no first-time test, so each click is reported. Without a schedule it still goes out, with an
// empty title and the current time as the start.
void AllAnalyticsManager::RecordTimedEventRewardClick() {
    auto data = TimedEventData();
    QuillParameterBlock block(2);
    block.Set("event_title", GetTimedEventTitle(data));
    block.Set("event_start", GetTimedEventStartTime(data));
    Send(INAPP_EVENT_REWARD_CLICKED, block);
}

}  // namespace Quillon
