/*
 * Keeps one segment and its analytics label in step with the highest unlocked level and a remotely
 * fetched threshold. A finished fetch replaces the stored settings and then re-evaluates the
 * segment; a level start re-evaluates it against the settings already held. Both paths end in
 * DeterminePayerOrNonPayer, and the static CurrentPlayerType exposes the result. The listeners are
 * added in OnEnable and removed in OnDisable, so both events need the component enabled.
 */
#include "board/difficulty/PlayerSegmentation.h"

#include <nlohmann/json.hpp>

#include "board/bridge/BoardServices.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;

std::optional<PlayerSegmentationData> PlayerSegmentationData::FromJson(std::string_view text) {
    // With the last argument false, the parser reports bad text as a discarded value instead of
    // throwing. The next check then covers both broken JSON and valid JSON of another kind, such
    // as an array.
    const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    PlayerSegmentationData data;
    const std::pair<const char*, std::int32_t*> fields[] = {
        {"RV_UNLOCK_IOS_PAYER", &data.RV_UNLOCK_IOS_PAYER},
        {"RV_UNLOCK_IOS_NON_PAYER", &data.RV_UNLOCK_IOS_NON_PAYER},
        {"RV_UNLOCK_ANDROID_PAYER", &data.RV_UNLOCK_ANDROID_PAYER},
        {"RV_UNLOCK_ANDROID_NON_PAYER", &data.RV_UNLOCK_ANDROID_NON_PAYER},
        {"RV_PLAYON_LIMIT_IOS_PAYER", &data.RV_PLAYON_LIMIT_IOS_PAYER},
        {"RV_PLAYON_LIMIT_IOS_NON_PAYER", &data.RV_PLAYON_LIMIT_IOS_NON_PAYER},
        {"RV_PLAYON_LIMIT_ANDROID_PAYER", &data.RV_PLAYON_LIMIT_ANDROID_PAYER},
        {"RV_PLAYON_LIMIT_ANDROID_NON_PAYER", &data.RV_PLAYON_LIMIT_ANDROID_NON_PAYER},
        {"DETERMINANT_LEVEL_IOS_PAYER", &data.DETERMINANT_LEVEL_IOS_PAYER},
        {"DETERMINANT_LEVEL_ANDROID_PAYER", &data.DETERMINANT_LEVEL_ANDROID_PAYER},
    };
    // One bad member rejects the whole text, including members already written to the local copy.
    // A lone DETERMINANT_LEVEL_ANDROID_PAYER of 12 yields 12 there and defaults elsewhere, while
    // 12.0 counts as floating point and fails.
    for (const auto& [name, field] : fields) {
        const auto found = json.find(name);
        if (found == json.end()) continue;
        if (!found->is_number_integer()) return std::nullopt;
        const auto value = found->get<std::int64_t>();
        // Reading 64 bits first lets a value such as 3000000000 be refused here instead of being
        // changed by the narrowing cast.
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        *field = static_cast<std::int32_t>(value);
    }
    return data;
}

PlayerSegmentation::PlayerSegmentation() {
    instance = this;
}

PlayerSegmentation::PlayerType PlayerSegmentation::CurrentPlayerType() {
    return instance ? instance->playerType : PlayerType::ANDROID_PAYER;
}

void PlayerSegmentation::Start() {
    playerType = PlayerType::ANDROID_PAYER;
}

void PlayerSegmentation::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                   Callback(this, &PlayerSegmentation::Callback_On_RemoteConfig_Fetch_Data), 20);
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED,
                                   Callback(this, &PlayerSegmentation::Callback_Level_Started), 5);
}

void PlayerSegmentation::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                      Callback(this, &PlayerSegmentation::Callback_On_RemoteConfig_Fetch_Data));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED,
                                      Callback(this, &PlayerSegmentation::Callback_Level_Started));
}

void PlayerSegmentation::DeterminePayerOrNonPayer() {
    // With the default threshold of 8, level 7 gives a payer and level 8 a non-payer. Type and
    // label must change together.
    if (GlobalVariables::HighestUnlockedLevel < playerSegmentationData.DETERMINANT_LEVEL_ANDROID_PAYER) {
        playerType = PlayerType::ANDROID_PAYER;
        PlayerTypeForAnalytics = "payer";
    } else {
        playerType = PlayerType::ANDROID_NON_PAYER;
        PlayerTypeForAnalytics = "non_payer";
    }
}

void PlayerSegmentation::Callback_On_RemoteConfig_Fetch_Data(const EventSystem::Payload& /*arg*/) {
    const auto text = BoardServices::GetDataUsingFetchKey("Release_PlayerSegmentation");
    if (!text.empty()) {
        if (auto data = PlayerSegmentationData::FromJson(text)) {
            // Replaces the settings as a whole: a member absent from the new text returns to its
            // default, not to the value of an earlier fetch.
            playerSegmentationData = *data;
        } else {
            QuillonUtils::LogError(
                "Release_PlayerSegmentation: the remote text is not usable; the data stays as it was");
        }
    }
    // Runs even after an empty or rejected text, so the segment still follows the current level.
    DeterminePayerOrNonPayer();
}

void PlayerSegmentation::Callback_Level_Started(const EventSystem::Payload& /*arg*/) {
    DeterminePayerOrNonPayer();
}

}  // namespace Quillon
