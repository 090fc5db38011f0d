/*
 * Keeps what SetView was given, so that a later claim, tooltip or flight needs nothing from the
 * window again. ClaimReward grants either the single reward or the chest's contents through
 * RewardHandler, then shows the card as completed. SetView must run before the other methods,
 * since the type and row they branch on come from it.
 */
#include "features/lucky_bonus/LuckyBonusRewardItem.h"

#include <fmt/format.h>

#include "board/level/PowerUpType.h"
#include "economy/collections/SpriteManager.h"
#include "economy/resources/RewardHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/lucky_bonus/LuckyBonusScreen.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

namespace Quillon {

namespace {
std::string RewardSprite(RewardType type) {
    // The default resources stand in while no SpriteManager instance exists.
    if (auto sprites = SpriteManager::Instance) return sprites->rewardResourcesData.GetSprite(type);
    return SpriteManager::DefaultRewardResources().GetSprite(type);
}
}  // namespace

void LuckyBonusRewardItem::SetView(RewardType type, int count, const LuckyBonusRewardDataStruct& row, bool isChest,
                                   bool isCompleted) {
    rewardType = type;
    rewardCount = count;
    luckyBonusRewardDataStruct = row;
    if (bgPanelImage) bgPanelImage->picture = isChest ? chestBgSprite : bgSprite;
    // Kept as a field because the window shows the same picture when the rung is won.
    RewardTypeSprite = RewardSprite(type);
    if (rewardImg) rewardImg->picture = RewardTypeSprite;
    if (completeImg) completeImg->GetObject().SetActive(isCompleted);
    if (infoImg) infoImg->SetActive(isChest);
    if (rewardCountText) rewardCountText->SetText(fmt::format("x{}", rewardCount));
}

void LuckyBonusRewardItem::ClaimReward() {
    if (rewardType != RewardType::Chest) {
        RewardHandler::AddRewardOfType(rewardType, rewardCount);
        UpdatePowerupSourceAnalytics(rewardType, rewardCount);
    } else {
        CollectChestReward();
    }
    // Marks the card at once; when the window is next built, the mark comes from the saved rung
    // through isCompleted.
    OnRewardCollected();
}

void LuckyBonusRewardItem::CollectChestReward() {
    for (auto [type, amount] : ChestContents(luckyBonusRewardDataStruct))
        RewardHandler::AddRewardOfType(type, amount);
}

void LuckyBonusRewardItem::UpdatePowerupSourceAnalytics(RewardType type, int amount) {
    PowerUpType powerUp{};
    // Three reward types have a matching power-up; coins, lives and the others leave here without
    // a report.
    switch (type) {
        case RewardType::Return3Powerups: powerUp = PowerUpType::Super_Undo; break;
        case RewardType::UndoPowerups: powerUp = PowerUpType::Undo; break;
        case RewardType::ShufflePowerups: powerUp = PowerUpType::Mixer; break;
        default: return;
    }
    if (auto tracker = QuillonAnalyticsCurrencyTracker::instance)
        tracker->UpdatePowerups("lucky_bonus", powerUp, amount, false);
}

void LuckyBonusRewardItem::OnRewardCollected() {
    if (completeImg) completeImg->GetObject().SetActive(true);
}

engine::Vec2 LuckyBonusRewardItem::GetRewardPosition() const {
    // The end point of the reward's flight; a card without a picture gives its own position.
    return rewardImg ? rewardImg->GetObject().Rect().WorldPosition() : GetObject().Rect().WorldPosition();
}

std::vector<LuckyBonusRewardItem::ChestRewardData> LuckyBonusRewardItem::ChestRewards() const {
    std::vector<ChestRewardData> rewards;
    // Uses the same ChestContents as the grant, so the tooltip lists exactly what a claim pays.
    for (auto [type, amount] : ChestContents(luckyBonusRewardDataStruct))
        rewards.push_back({.rewardType = type, .value = amount});
    return rewards;
}

void LuckyBonusRewardItem::OnClickReward() {
    if (rewardType != RewardType::Chest) return;
    if (auto screen = LuckyBonusScreen::Instance) screen->ShowToolTip(ChestRewards());
}

}  // namespace Quillon
