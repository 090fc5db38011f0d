/*
 * Runs the remote configuration from fetch to applied values through two bus events. The backend
 * event starts an asynchronous fetch; a successful fetch is activated, and the end of the
 * activation triggers the data event. This component listens to that same event and then copies
 * its values into GlobalVariables, QuillonConfig and its own interstitial record. Values are read
 * after activation because GetValue serves the active set. Both asynchronous callbacks check the
 * component's lifetime first, since it may be destroyed while they are pending.
 */
#include "services/remote_config/RemoteConfigManager.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using engine::sdk::FetchFailureReason;
using engine::sdk::FetchTaskOutcome;
using engine::sdk::LastFetchStatus;
using engine::sdk::RemoteConfig;
using EventSystem::Callback;
using EventSystem::QuillEventHandler;

namespace {

constexpr std::string_view kName = "RemoteConfigManager";
// The largest coin reward a level gives, far above any shipped one: the factor must keep its product in range.
constexpr std::int64_t kLargestCoinReward = 1'000'000;
// 366 days, so a leap year still fits: 31,622,400 seconds.
constexpr double kLongestDurationSeconds = 366.0 * 86400.0;

}  // namespace

// A value outside the rows has an empty name, which the text overload answers with a default
// value, without asking the service.
engine::sdk::RemoteValue RemoteConfigManager::GetDataUsingFetchKey(RemoteConfigKey key) {
    return GetDataUsingFetchKey(RemoteConfigKeyName(key));
}

engine::sdk::RemoteValue RemoteConfigManager::GetDataUsingFetchKey(std::string_view key) {
    if (key.empty()) return {};
    return RemoteConfig::Current().GetValue(key);
}

// Guards the record before it reaches the shared state; a refusal makes the caller keep the record
// it already has.
bool RemoteConfigManager::IsUsable(const RVRewardMultiplierData& data) {
    if (data.rewardMultiplier < 1) return false;
    // Dividing the limit avoids computing a product that could overflow. 2147483647 / 1000000 is
    // 2147 in whole numbers, so a factor of 2147 passes (2,147,000,000 at most) and 2148 is
    // refused.
    if (data.rewardMultiplier > std::numeric_limits<std::int32_t>::max() / kLargestCoinReward) return false;
    // The finite test rejects NaN and infinity; a duration of 0 is accepted.
    return std::isfinite(data.duration) && data.duration >= 0 && data.duration <= kLongestDurationSeconds;
}

// The listeners live from enable to disable, so a disabled manager neither starts a fetch on the
// backend event nor applies values on the data event.
void RemoteConfigManager::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_BACKEND_INITIALIZED,
                                   Callback(this, &RemoteConfigManager::CallBack_BackendInitialzed), 5);
    QuillEventHandler::AddListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                   Callback(this, &RemoteConfigManager::CallBack_FetchDataRemoteConfig), 5);
}

// Mirrors OnEnable: the same event and method pairs must be named here, or a listener would stay
// registered after the component is disabled.
void RemoteConfigManager::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_BACKEND_INITIALIZED,
                                      Callback(this, &RemoteConfigManager::CallBack_BackendInitialzed));
    QuillEventHandler::RemoveListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                      Callback(this, &RemoteConfigManager::CallBack_FetchDataRemoteConfig));
}

void RemoteConfigManager::CallBack_BackendInitialzed(const EventSystem::Payload& /*args*/) {
    FetchDataAsync();
}

void RemoteConfigManager::CallBack_FetchDataRemoteConfig(const EventSystem::Payload& /*args*/) {
    FetchAndInitalize();
}

void RemoteConfigManager::FetchDataAsync() {
    QuillonUtils::Log("Fetching data...");
    // The lifetime object is shared with the callback and outlives the component if need be, so
    // its flag can be tested before `this` is touched.
    auto alive = GetLifetime();
    RemoteConfig::Current().FetchAsync([this, alive](FetchTaskOutcome outcome) {
        if (alive->alive) FetchComplete(outcome);
    });
}

// The task outcome is only logged. What happens next depends on the service's last fetch status,
// so a canceled task can still lead to activation if that status is Success.
void RemoteConfigManager::FetchComplete(FetchTaskOutcome outcome) {
    switch (outcome) {
        case FetchTaskOutcome::Canceled: QuillonUtils::Log("Fetch canceled."); break;
        case FetchTaskOutcome::Faulted: QuillonUtils::Log("Fetch encountered an error."); break;
        case FetchTaskOutcome::Completed: QuillonUtils::Log("Fetch completed successfully!"); break;
    }
    auto& remote = RemoteConfig::Current();
    const auto info = remote.Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            auto alive = GetLifetime();
            // The fetch time is copied into the callback because `info` is a local that is gone
            // when activation ends. Whether the activation changed anything is ignored: the event
            // goes out either way.
            remote.ActivateAsync([alive, fetchTime = info.fetchTimeMs](bool /*changed*/) {
                if (!alive->alive) return;
                QuillonUtils::Log(fmt::format("Remote data loaded and ready (last fetch time {}).", fetchTime));
                // Also reaches this component's own listener, which runs FetchAndInitalize, so the
                // values are applied after they became active.
                QuillEventHandler::TriggerEvent(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG);
            });
            break;
        }
        case LastFetchStatus::Failure:
            // Throttling and a general error raise the same failure event and differ only in the
            // log. Another failure reason raises no event and logs nothing here.
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                QuillEventHandler::TriggerEvent(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG_FAILED);
                QuillonUtils::Log(fmt::format("Fetch throttled until {}", info.throttledEndTimeMs));
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                QuillEventHandler::TriggerEvent(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG_FAILED);
                QuillonUtils::Log("Fetch failed for unknown reason");
            }
            break;
        // A pending status raises neither event.
        case LastFetchStatus::Pending: QuillonUtils::Log("Latest Fetch call still pending."); break;
    }
}

void RemoteConfigManager::FetchAndInitalize() {
    // Each step keeps its current value on a bad remote one, so the others still run.
    InitShowMiniStore();
    FetchShuffleDiffThreshold();
    FetchRewardMultiplierVariables();
    Fetch_InterstitialStartLevel();
}

void RemoteConfigManager::InitShowMiniStore() {
    auto value = GetDataUsingFetchKey(RemoteConfigKey::ShowMiniStore);
    // Two separate cases: no remote value leaves the switch alone silently, while a value that
    // does not read as a boolean leaves it alone with a warning.
    if (value.HasValue()) {
        if (auto flag = value.BooleanValue())
            GlobalVariables::showMiniStore = *flag;
        else
            QuillonUtils::LogWarning("ShowMiniStore: the remote value is not a boolean; kept");
    }
    QuillonUtils::Log(fmt::format("ShowMiniStore: {}", GlobalVariables::showMiniStore));
}

void RemoteConfigManager::FetchShuffleDiffThreshold() {
    auto value = GetDataUsingFetchKey(RemoteConfigKey::ShufflePowerupDifficultyThreshold);
    if (value.HasValue()) {
        if (auto number = value.LongValue())
            QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD = static_cast<std::int32_t>(*number);
        else
            QuillonUtils::LogWarning(
                fmt::format("{}: -- ShuffleDiffDropValue: the remote value is not a whole number; kept", kName));
    }
    // Logged in every case, so the line shows the threshold in force, whether remote or kept.
    QuillonUtils::Log(
        fmt::format("{}: -- ShuffleDiffDropValue:  {}", kName, QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD));
}

void RemoteConfigManager::FetchRewardMultiplierVariables() {
    const auto text = GetDataUsingFetchKey(RemoteConfigKey::Release_Reward_Multiplier_Data).StringValue();
    RVRewardMultiplierData data;
    // Empty text skips parsing, and the default-constructed record is then stored and cached. Only
    // text that fails to parse or fails IsUsable returns early and keeps the current record.
    if (!text.empty()) {
        auto parsed = RVRewardMultiplierData::FromJson(text);
        if (!parsed || !IsUsable(*parsed)) {
            QuillonUtils::LogWarning(fmt::format("{}: the remote reward multiplier record is refused; kept", kName));
            return;
        }
        data = *parsed;
    }
    // The live record and its cached copy are written together from the same data, after the
    // checks, so a refused record reaches neither.
    GlobalVariables::rvRewardTimerData = data;
    GlobalVariables::CacheRvRewardMultiplierData(data);
    QuillonUtils::Log(fmt::format("{}: reward multiplier {} from level {} for {} s", kName, data.rewardMultiplier,
                                  data.minimumLevelForRewardMultiplier, data.duration));
}

void RemoteConfigManager::Fetch_InterstitialStartLevel() {
    const auto text = GetDataUsingFetchKey(RemoteConfigKey::Release_InterstitialStartLevel).StringValue();
    // No text means no change: unlike the multiplier record, nothing is reset to defaults here.
    if (text.empty()) return;
    auto record = InterstitalStartLevel::FromJson(text);
    if (!record) {
        QuillonUtils::LogWarning("---Interstitial Start Level: the remote record is malformed; kept");
        return;
    }
    // The whole record stays on the component, while its ISL1 is copied to the global; both change
    // together or not at all.
    interstitalStartLevel = *record;
    GlobalVariables::Interstitial_Start_Level = record->ISL1;
    QuillonUtils::Log(fmt::format("---Interstitial Start Level: {}", record->ISL1));
}

}  // namespace Quillon
