/*
 * Keeps a review record that starts from built-in defaults and is replaced whole when the remote
 * configuration announces new data. The eligibility check compares that record with the currently
 * selected level and starts nothing itself. Both public start methods run the same routine, which
 * asks the store for a review, waits a frame at a time for the answer and then launches it,
 * logging an error from either step.
 */
#include "services/store/StoreReviewManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/sdk/StoreServices.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "services/remote_config/RemoteConfigManager.h"
#include "services/remote_config/RemoteRecordFields.h"

namespace Quillon {

using engine::sdk::ReviewErrorCode;
using engine::sdk::ReviewInfo;
using engine::sdk::StoreReview;

std::optional<StoreReviewManager::StoreReviewData> StoreReviewManager::StoreReviewData::FromJson(
    std::string_view text) {
    // With exceptions turned off, bad text comes back as a discarded value. An array or a bare
    // number does parse, so the object check turns it away.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    StoreReviewData data;
    using RemoteRecordFields::ReadBool;
    using RemoteRecordFields::ReadInt;
    // The fields go into a local record, so one that cannot be read rejects the whole text and
    // nothing is half applied.
    if (!ReadInt(json, "rateUsPromptInterval", data.rateUsPromptInterval) ||
        !ReadInt(json, "showRateUsPromptAt", data.showRateUsPromptAt) ||
        !ReadBool(json, "canShowRateUsPrompt_Android", data.canShowRateUsPrompt_Android) ||
        !ReadBool(json, "canShowRateUsPrompt_IOS", data.canShowRateUsPrompt_IOS))
        return std::nullopt;
    return data;
}

StoreReviewManager::~StoreReviewManager() {
    // Another component may have taken over the pointer in its own Awake, so only the current
    // holder clears it.
    if (instance == this) instance = nullptr;
}

void StoreReviewManager::Awake() {
    instance = this;
}

void StoreReviewManager::OnEnable() {
    EventSystem::QuillEventHandler::AddListener(
        EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
        EventSystem::Callback(this, &StoreReviewManager::Callback_On_RemoteConfig_Fetched), 5);
}

void StoreReviewManager::OnDisable() {
    EventSystem::QuillEventHandler::RemoveListener(
        EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
        EventSystem::Callback(this, &StoreReviewManager::Callback_On_RemoteConfig_Fetched));
}

void StoreReviewManager::Callback_On_RemoteConfig_Fetched(const EventSystem::Payload& /*args*/) {
    const auto text =
        RemoteConfigManager::GetDataUsingFetchKey(RemoteConfigKey::Release_StoreReviewData_0_0_9).StringValue();
    // Empty text keeps the current record without the warning a malformed one gets.
    if (text.empty()) return;
    if (auto data = StoreReviewData::FromJson(text))
        storeReviewManagerData = *data;
    else
        QuillonUtils::LogWarning("StoreReviewManager: the remote review record is malformed; kept");
}

bool StoreReviewManager::IsEligible(int levelIndex, const StoreReviewData& data) {
    if (levelIndex < data.showRateUsPromptAt) return false;
    // An interval of 0 divides nothing: the remainder is the level itself.
    const int remainder = data.rateUsPromptInterval == 0 ? levelIndex : levelIndex % data.rateUsPromptInterval;
    // With an interval of 10, level 25 leaves 5 and qualifies while level 20 leaves 0. An interval
    // from 1 to 5 can never leave 5, so no level qualifies; with 0 only level 5 can match, and
    // only if the start is 5 or lower.
    return remainder == 5;
}

bool StoreReviewManager::CheckForRateUsPromptEligibility() const {
    return IsEligible(GlobalVariables::CurrentSelectedLevelIndex, storeReviewManagerData);
}

void StoreReviewManager::ShowRateUsPrompt() {
    StartRoutine(ReviewFlow());
}

void StoreReviewManager::RequestStoreReview() {
    StartRoutine(ReviewFlow());
}

engine::Routine StoreReviewManager::ReviewFlow() {
    // Reset before the switch is read, so a flow that is turned off reports 0 and not the previous
    // run's steps.
    flowSteps_ = 0;
    if (!storeReviewManagerData.canShowRateUsPrompt_Android) co_return;
    auto state = std::make_shared<std::optional<std::pair<ReviewErrorCode, ReviewInfo>>>();
    StoreReview::Current().RequestReviewFlow(
        [state](ReviewErrorCode code, ReviewInfo info) { *state = std::make_pair(code, std::move(info)); });
    while (!*state)
        co_await engine::NextFrame{};
    // Counts the answer and not its success: a refused request also ends at 1.
    flowSteps_ = 1;
    if ((*state)->first != ReviewErrorCode::NoError) {
        QuillonUtils::LogError(std::string(" == Error with store review request flow: ") +
                               std::string(engine::sdk::ReviewErrorCodeName((*state)->first)));
        co_return;
    }
    QuillonUtils::Log(fmt::format(" == NO ERROR WITH REVIEW REQUESTING.. {}", (*state)->second.token));
    auto launched = std::make_shared<std::optional<ReviewErrorCode>>();
    StoreReview::Current().LaunchReviewFlow((*state)->second, [launched](ReviewErrorCode code) { *launched = code; });
    while (!*launched)
        co_await engine::NextFrame{};
    flowSteps_ = 2;
    if (**launched != ReviewErrorCode::NoError)
        QuillonUtils::LogError(std::string(" == Error with store review launch flow: ") +
                               std::string(engine::sdk::ReviewErrorCodeName(**launched)));
    else
        QuillonUtils::Log(fmt::format(" == NO ERROR WITH REVIEW LAUNCH FLOW.. {}", (*state)->second.token));
}

}  // namespace Quillon
