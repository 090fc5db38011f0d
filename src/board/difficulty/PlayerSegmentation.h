#pragma once

// The player's segment, payer or non-payer, which selects the remote difficulty data, the limits of video
// continues and the segment label of every analytics event. Below a threshold level the player is a payer,
// from it on a non-payer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

struct PlayerSegmentationData {
    std::int32_t RV_UNLOCK_IOS_PAYER = 6;
    std::int32_t RV_UNLOCK_IOS_NON_PAYER = 6;
    std::int32_t RV_UNLOCK_ANDROID_PAYER = 6;
    std::int32_t RV_UNLOCK_ANDROID_NON_PAYER = 6;
    std::int32_t RV_PLAYON_LIMIT_IOS_PAYER = 2;
    std::int32_t RV_PLAYON_LIMIT_IOS_NON_PAYER = 5;
    std::int32_t RV_PLAYON_LIMIT_ANDROID_PAYER = 3;
    std::int32_t RV_PLAYON_LIMIT_ANDROID_NON_PAYER = 5;
    std::int32_t DETERMINANT_LEVEL_IOS_PAYER = 80;
    std::int32_t DETERMINANT_LEVEL_ANDROID_PAYER = 8;

    // Nothing when the text is not a JSON object or a member is not a whole number; members the text
    // lacks keep their defaults.
    static std::optional<PlayerSegmentationData> FromJson(std::string_view text);
};

class PlayerSegmentation : public engine::Component {
public:
    enum class PlayerType : std::int32_t { IOS_PAYER = 0, IOS_NON_PAYER = 1, ANDROID_PAYER = 2, ANDROID_NON_PAYER = 3 };

    static inline engine::Ref<PlayerSegmentation> instance;

    PlayerSegmentation();

    void DeterminePayerOrNonPayer();

    PlayerType playerType = PlayerType::IOS_PAYER;
    std::string PlayerTypeForAnalytics = "null";
    PlayerSegmentationData playerSegmentationData;

    // The segment in use, payer until a segmentation exists.
    static PlayerType CurrentPlayerType();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Callback_On_RemoteConfig_Fetch_Data(const EventSystem::Payload& arg);
    void Callback_Level_Started(const EventSystem::Payload& arg);
};

}  // namespace Quillon
