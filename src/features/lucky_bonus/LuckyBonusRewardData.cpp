/*
 * Builds the fixed ladder and offers two readings of a row: GetRewardTypeValue yields one reward,
 * ChestContents yields all of them. The window picks between them by isRepresentedAsChest.
 */
#include "features/lucky_bonus/LuckyBonusRewardData.h"

namespace Quillon {

std::vector<LuckyBonusRewardDataStruct> LuckyBonusRewardData::Ladder() {
    // Each rewardIndex equals the row's position, because the window compares it with the saved
    // rung to mark cards completed.
    return {
        {.rewardIndex = 0, .shufflePowerup = 1},
        {.rewardIndex = 1, .undoPowerup = 1},
        {.rewardIndex = 2, .isRepresentedAsChest = 1, .coin = 100, .return3Powerup = 1, .undoPowerup = 1},
        {.rewardIndex = 3, .coin = 50},
        {.rewardIndex = 4, .return3Powerup = 1},
    };
}

LuckyBonusRewardData::LuckyBonusRewardData() : luckyBonusDataStructs(Ladder()) {}

std::pair<RewardType, int> GetRewardTypeValue(const LuckyBonusRewardDataStruct& row) {
    // The first positive amount wins, so row 3 gives (Coin, 50), while the chest row read this way
    // would give its coins and lose the rest.
    if (row.coin > 0) return {RewardType::Coin, row.coin};
    if (row.buildCurrency > 0) return {RewardType::BuildCurrency, row.buildCurrency};
    if (row.lifeInfinite > 0) return {RewardType::Lifeinfinity, row.lifeInfinite};
    if (row.return3Powerup > 0) return {RewardType::Return3Powerups, row.return3Powerup};
    if (row.shufflePowerup > 0) return {RewardType::ShufflePowerups, row.shufflePowerup};
    if (row.undoPowerup > 0) return {RewardType::UndoPowerups, row.undoPowerup};
    return {RewardType::Chest, 0};
}

std::vector<std::pair<RewardType, int>> ChestContents(const LuckyBonusRewardDataStruct& row) {
    std::vector<std::pair<RewardType, int>> contents;
    // The list order is the grant order; row 2 yields Coin 100, Return3Powerups 1, UndoPowerups 1.
    for (auto [type, amount] :
         {std::pair{RewardType::BuildCurrency, row.buildCurrency}, std::pair{RewardType::Coin, row.coin},
          std::pair{RewardType::Lifeinfinity, row.lifeInfinite},
          std::pair{RewardType::Return3Powerups, row.return3Powerup},
          std::pair{RewardType::ShufflePowerups, row.shufflePowerup},
          std::pair{RewardType::UndoPowerups, row.undoPowerup}})
        if (amount > 0) contents.emplace_back(type, amount);
    return contents;
}

}  // namespace Quillon
