#pragma once

// One card of the lucky bonus's ladder: shows its rung, grants it when claimed and, on the chest card,
// lists the chest's contents in the window's tooltip.

#include <string>
#include <vector>

#include "economy/resources/RewardType.h"
#include "engine/scene/Object.h"
#include "features/lucky_bonus/LuckyBonusRewardData.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Quillon {

class LuckyBonusRewardItem : public engine::Component {
public:
    struct ChestRewardData {
        RewardType rewardType = RewardType::Coin;
        int value = 0;
    };

    engine::Ref<engine::ui::Image> bgPanelImage;
    engine::Ref<engine::ui::Image> rewardImg;
    engine::Ref<engine::ui::Image> completeImg;
    engine::Ref<engine::Object> infoImg;
    engine::Ref<engine::ui::Label> rewardCountText;
    std::string chestBgSprite;
    std::string bgSprite;

    int rewardCount = 0;
    LuckyBonusRewardDataStruct luckyBonusRewardDataStruct;
    std::string RewardTypeSprite;
    RewardType rewardType = RewardType::Chest;

    void SetView(RewardType type, int count, const LuckyBonusRewardDataStruct& row, bool isChest, bool isCompleted);
    void ClaimReward();
    engine::Vec2 GetRewardPosition() const;
    void OnClickReward();
    std::vector<ChestRewardData> ChestRewards() const;

    void CollectChestReward();
    static void UpdatePowerupSourceAnalytics(RewardType type, int amount);
    void OnRewardCollected();
};

}  // namespace Quillon
