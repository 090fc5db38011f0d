/*
 * Turns a game event into calls on the analytics services, in two shapes built from one snapshot
 * of player and session values: an ordered parameter list for the backend and a property object
 * for the product analytics. Each recording path reads the snapshot before it sends and raises the
 * shared event counter afterwards, so an event carries the number it had before counting. A
 * separate path sends the user profile, which waits at start-up until the product analytics are
 * ready and can be refreshed only after that first send. The readiness flags belong to the
 * start-up code and are checked here at the moment of use.
 */
#include "services/analytics/AnalyticsManager.h"

#include <limits>

#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/core/Log.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/DeviceIdentity.h"
#include "engine/sdk/MobileBackend.h"
#include "engine/sdk/ProductAnalytics.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "services/session/SessionTracker.h"
#include "services/startup/ThirdPartyInitializer.h"

namespace Quillon {

namespace {

using engine::sdk::ParameterArray;
using engine::sdk::Properties;

// An item missing from the store inventory counts as 0 without asking for its balance, and a
// negative balance is reported as 0, so the analytics never receive a negative amount.
std::int32_t Balance(const std::string& itemId) {
    if (!PlayerResourceManager::StoreInventory.contains(itemId)) return 0;
    int balance = PlayerResourceManager::GetBalance(itemId);
    return balance < 0 ? 0 : balance;
}

std::int32_t CurrentLives() {
    // Kept between events: the look-up walks the live managers.
    static engine::Ref<LivesManager> lives;
    // The look-up is repeated while the kept reference is empty, so an event sent before a lives
    // manager exists reports 0 without fixing that answer for later events.
    if (!lives) lives = LivesManager::Instance();
    return lives ? lives->getCurrentLives() : 0;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, and a value below the 32-bit range
// becomes its minimum.
std::int32_t SaturatedInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Callers test this before they build a log line, which spares the string and JSON work while
// logging is off.
bool DevelopmentLog() {
    return engine::Log::IsEnabled();
}

}  // namespace

// The component that woke last is the published one.
void AnalyticsManager::Awake() {
    instance = this;
}

void AnalyticsManager::OnDestroy() {
    // Clears the reference only if it still points here, so destroying a replaced dispatcher
    // leaves its successor published.
    if (instance.Get() == this) instance.Reset();
}

void AnalyticsManager::Start() {
    StartRoutine(WaitAndSetUserProperties());
}

// Suspends until the start-up code marks the analytics ready; if that never happens, no profile is
// sent and later refreshes stay blocked. The user is identified before the waits that follow, so
// the identity precedes the profile.
engine::Routine AnalyticsManager::WaitAndSetUserProperties() {
    co_await engine::Until([] { return ThirdPartyInitializer::isAnalyticsReady; });
    auto& analytics = engine::sdk::ProductAnalytics::Current();
    if (analytics.IsInitialised()) analytics.Identify(engine::sdk::DeviceIdentity::UniqueIdentifier());
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    SetUserProperties();
}

// Takes the snapshot without changing any state. The counter is the number of the event about to
// be sent: the first event after construction carries 1, and the counter moves to 2 once it is
// sent.
AnalyticsManager::CommonValues AnalyticsManager::ReadCommonValues() const {
    CommonValues values;
    values.deviceId = engine::sdk::DeviceIdentity::UniqueIdentifier();
    values.counter = counter;
    values.coin = Balance(PlayerResourceManager::COINS_ITEM_ID);
    values.life = CurrentLives();
    values.sessionId = SessionTracker::SessionId;
    values.sessionDuration = QuillonUtils::GetEpochTime() - SessionTracker::SessionStartTime;
    values.daySinceInstall = GlobalVariables::DaysSinceInstall();
    // The highest unlocked level is still to be played, so one less is completed: 12 unlocked
    // gives 11. The subtraction is done in 64 bits so that it cannot overflow at the lower end of
    // the range.
    values.completedLevel = SaturatedInt32(static_cast<std::int64_t>(GlobalVariables::HighestUnlockedLevel) - 1);
    // Calling an empty std::function would throw, so without an installed reader the segment stays
    // an empty string.
    if (playerSegmentForAnalytics) values.playerSegment = playerSegmentForAnalytics();
    return values;
}

namespace {

// Numbers are widened to 64 bits so that the list holds a single integer type. The names must
// match those in SetCommon, or the same value would appear under different names in the two
// services.
void AppendCommon(const AnalyticsManager::CommonValues& values, ParameterArray& list) {
    list.push_back({"deviceId", values.deviceId});
    list.push_back({"counter", static_cast<std::int64_t>(values.counter)});
    list.push_back({"coin", static_cast<std::int64_t>(values.coin)});
    list.push_back({"life", static_cast<std::int64_t>(values.life)});
    list.push_back({"session_id", values.sessionId});
    list.push_back({"session_duration", values.sessionDuration});
    list.push_back({"day_since_install", static_cast<std::int64_t>(values.daySinceInstall)});
    list.push_back({"completed_level", static_cast<std::int64_t>(values.completedLevel)});
    list.push_back({"player_segment", values.playerSegment});
}

void SetCommon(const AnalyticsManager::CommonValues& values, Properties& object) {
    object.Set("deviceId", values.deviceId);
    object.Set("counter", values.counter);
    object.Set("coin", values.coin);
    object.Set("life", values.life);
    object.Set("session_id", values.sessionId);
    object.Set("session_duration", values.sessionDuration);
    object.Set("day_since_install", values.daySinceInstall);
    object.Set("completed_level", values.completedLevel);
    object.Set("player_segment", values.playerSegment);
}

}  // namespace

void AnalyticsManager::RecordAnalyticsWithUserProperties(std::string_view key, const Properties* inValue,
                                                         const ParameterArray* inParameters,
                                                         const std::map<std::string, std::string>* /*inProperties*/,
                                                         bool sendBackend) {
    // Works on a copy, so the caller's object is left as it was; a null pointer stands for an
    // event without values of its own.
    Properties object = inValue ? *inValue : Properties{};
    CommonValues values = ReadCommonValues();
    // Remembered before sending, so that a later profile refresh can name this event. Backend-only
    // and attribution events do not change it.
    lastTriggeredEvent = key;
    ParameterArray list;
    // Nine common parameters plus the caller's own, reserved up front so that the list does not
    // regrow while it is filled.
    list.reserve(9 + (inParameters ? inParameters->size() : 0));
    AppendCommon(values, list);
    if (inParameters) list.insert(list.end(), inParameters->begin(), inParameters->end());
    SetCommon(values, object);
    if (DevelopmentLog()) engine::Log::Info("[Analytics] " + std::string(key) + " " + object.ToJson());
    RecordAnalyticsEvent(key, object, list, sendBackend);
}

// Adds nothing to what it is given, so a direct caller must supply the common parameters itself.
// An event that goes to both services still counts once.
void AnalyticsManager::RecordAnalyticsEvent(std::string_view key, const Properties& inValue,
                                            const ParameterArray& inParameters, bool sendBackend) {
    if (sendBackend && ThirdPartyInitializer::isBackendReady) {
        if (DevelopmentLog()) engine::Log::Info("[Analytics] backend " + std::string(key));
        engine::sdk::MobileBackend::Current().LogEvent(key, inParameters);
    }
    engine::sdk::ProductAnalytics::Current().Track(key, inValue);
    // Stops at the largest 32-bit value, because a signed overflow would be undefined behaviour.
    if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

void AnalyticsManager::RecordBackendAnalyticsWithUserProperties(std::string_view key,
                                                                const ParameterArray* inParameters,
                                                                const Properties* inValue) {
    // Leaves before the counter is touched, so a dropped event makes no gap in the numbering.
    if (!ThirdPartyInitializer::isBackendReady) return;
    Properties object = inValue ? *inValue : Properties{};
    ParameterArray array = inParameters ? *inParameters : ParameterArray{};
    // Only the array is sent; the object is filled for the log line below.
    UpdateUserProperties(object, array);
    engine::sdk::MobileBackend::Current().LogEvent(key, array);
    if (DevelopmentLog()) engine::Log::Info("[Analytics] backend only " + std::string(key) + " " + object.ToJson());
    if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

// The common values must come first, so a new list is built from them, the caller's parameters are
// copied behind, and the result replaces the caller's array.
void AnalyticsManager::UpdateUserProperties(Properties& inValue, ParameterArray& inParameters) {
    CommonValues values = ReadCommonValues();
    ParameterArray list;
    list.reserve(9 + inParameters.size());
    AppendCommon(values, list);
    list.insert(list.end(), inParameters.begin(), inParameters.end());
    inParameters = std::move(list);
    SetCommon(values, inValue);
}

void AnalyticsManager::UpdateUserProperties() {
    // The flag is raised by the first SetUserProperties call, so refreshes requested during
    // start-up are ignored and the delayed start-up send covers them.
    if (userPropertiesReadyToSet) SetUserProperties();
}

void AnalyticsManager::SetUserProperties() {
    SetAnalyticsDistinctId();
    const std::string& deviceId = engine::sdk::DeviceIdentity::UniqueIdentifier();
    std::string installTime =
        PlayerPrefWrapper::GetPlayerPrefsString(PlayerPrefWrapper::PlayerPrefKeys::install_time, "");
    // Written once, when no install time is stored yet; later runs find the key and report the
    // same time again.
    if (!PlayerPrefWrapper::HasKey(PlayerPrefWrapper::PlayerPrefKeys::install_time)) {
        installTime = std::to_string(QuillonUtils::GetEpochTime());
        PlayerPrefWrapper::SetPlayerPrefsAsString(PlayerPrefWrapper::PlayerPrefKeys::install_time, installTime);
    }
    Properties profile;
    profile.Set("deviceId", deviceId);
    profile.Set("distinct_id", deviceId);
    profile.Set("install_time", installTime);
    profile.Set("total_days_since_install", GlobalVariables::GetDaysSinceInstall());
    profile.Set("total_sessions_started", SessionTracker::SessionNumber);
    // Sent as text, unlike the other numbers in this profile, so a change of type here would alter
    // what the service receives.
    profile.Set("current_level_unlocked", std::to_string(GlobalVariables::HighestUnlockedLevel));
    profile.Set("total_rooms_completed",
                PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::total_rooms_completed, 0));
    profile.Set("current_resource_coin", Balance(PlayerResourceManager::COINS_ITEM_ID));
    profile.Set("current_resource_life", CurrentLives());
    profile.Set("current_blue_leaf", Balance(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID));
    profile.Set("current_powerup_mixer", Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID));
    profile.Set("current_powerup_undo", Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID));
    profile.Set("current_powerup_super_undo", Balance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID));
    profile.Set("last_triggered_event", lastTriggeredEvent);
    if (DevelopmentLog()) engine::Log::Info("[Analytics] profile " + profile.ToJson());
    // From here on UpdateUserProperties() without arguments passes its gate.
    userPropertiesReadyToSet = true;
    engine::sdk::ProductAnalytics::Current().PeopleSet(profile);
}

// Identifies again only when the service holds a different id, so repeated profile refreshes cause
// no needless identify calls.
void AnalyticsManager::SetAnalyticsDistinctId() {
    auto& analytics = engine::sdk::ProductAnalytics::Current();
    const std::string& deviceId = engine::sdk::DeviceIdentity::UniqueIdentifier();
    if (analytics.DistinctId() != deviceId) analytics.Identify(deviceId);
}

// Goes out without common parameters, and leaves the event counter unchanged.
void AnalyticsManager::RecordAttributionEvent(std::string_view key,
                                              const std::map<std::string, std::string>& properties) {
    engine::sdk::Attribution::Current().SendEvent(key, properties);
    if (DevelopmentLog()) engine::Log::Info("[Analytics] attribution " + std::string(key));
}

void AnalyticsManager::OnApplicationFocus(bool focused) {
    // Gaining focus needs no work; losing it flushes, since the app may not run again to send what
    // is still queued.
    if (focused) return;
    if (DevelopmentLog()) engine::Log::Info("[Analytics] flush");
    engine::sdk::ProductAnalytics::Current().Flush();
}

}  // namespace Quillon
