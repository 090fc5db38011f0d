/*
 * Supplies the picture path for each reward type and publishes itself as the shared instance when
 * it awakes.
 */
#include "economy/collections/SpriteManager.h"

namespace Quillon {

RewardResourcesData SpriteManager::DefaultRewardResources() {
    // Builds the path from the bare name: "coins" becomes "art/icons/coins.svg".
    auto icon = [](const char* name) { return std::string("art/icons/") + name + ".svg"; };
    return {{
        {RewardType::Chest, "art/chests/level_closed.svg"},
        {RewardType::Coin, icon("coins")},
        {RewardType::Lifeinfinity, icon("life")},
        {RewardType::BuildCurrency, icon("lotus")},
        {RewardType::Return3Powerups, icon("super_undo")},
        {RewardType::UndoPowerups, icon("undo")},
        {RewardType::ShufflePowerups, icon("mixer")},
        {RewardType::LifeUnlimitedForMin, icon("life_unlimited")},
        {RewardType::GoldenTile, icon("golden_tile")},
        {RewardType::Theme, icon("theme")},
        {RewardType::Tile, icon("tile")},
    }};
}

void SpriteManager::Awake() {
    // The first manager to awake keeps the slot; a later one does not replace it.
    if (!Instance) Instance = this;
    // A table filled in beforehand is kept whole, without merging in defaults.
    if (rewardResourcesData.rewardresourceList.empty()) rewardResourcesData = DefaultRewardResources();
}

void SpriteManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

}  // namespace Quillon
