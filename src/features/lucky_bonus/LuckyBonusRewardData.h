#pragma once

// The lucky bonus's ladder of five rewards. The rows are the game's own and are not content.

#include <cstdint>
#include <utility>
#include <vector>

#include "economy/resources/RewardType.h"
#include "engine/scene/Object.h"

namespace Quillon {

struct LuckyBonusRewardDataStruct {
    std::int32_t rewardIndex = 0;
    std::int32_t isRepresentedAsChest = 0;
    std::int32_t coin = 0;
    std::int32_t lifeInfinite = 0;
    std::int32_t buildCurrency = 0;
    std::int32_t return3Powerup = 0;
    std::int32_t undoPowerup = 0;
    std::int32_t shufflePowerup = 0;
};

class LuckyBonusRewardData : public engine::Component {
public:
    std::vector<LuckyBonusRewardDataStruct> luckyBonusDataStructs;

    LuckyBonusRewardData();
    const std::vector<LuckyBonusRewardDataStruct>& GetLuckyBonusRewardList() const { return luckyBonusDataStructs; }

    // The ladder's rows, in order.
    static std::vector<LuckyBonusRewardDataStruct> Ladder();
};

// The single reward of a rung that is not a chest, by priority; (Chest, 0) when it pays nothing.
std::pair<RewardType, int> GetRewardTypeValue(const LuckyBonusRewardDataStruct& row);
// A chest rung's contents, one entry per positive amount, in the order they are granted.
std::vector<std::pair<RewardType, int>> ChestContents(const LuckyBonusRewardDataStruct& row);

}  // namespace Quillon
