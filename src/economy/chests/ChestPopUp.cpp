/*
 * Lists a level chest's non-zero amounts as rows and grants each one in the same pass. Because
 * SetUpChest has already granted everything, the claim button only hides the panel, and a chest
 * must be handed over just once. The fade started on enable is kept in fade_ so that disabling can
 * stop it.
 */
#include "economy/chests/ChestPopUp.h"

#include <cmath>

#include "economy/chests/ChestServices.h"
#include "economy/resources/RewardHandler.h"
#include "engine/ui/UiTweens.h"
#include "framework/save/PlayerDataManager.h"

namespace Quillon {

namespace {

// The search starts at the children, so an image on the root itself is not considered.
engine::Ref<engine::ui::Image> FirstImage(const engine::Object& root) {
    for (auto& child : root.Children())
        if (auto image = child->GetInChildren<engine::ui::Image>(true)) return image;
    return {};
}

}  // namespace

void ChestPopUp::OnEnable() {
    if (auto image = FirstImage(GetObject())) fade_ = engine::ui::Fade(image, 1, 1.5f);
}

void ChestPopUp::OnDisable() {
    fade_.Kill();
}

void ChestPopUp::SetUpChest(const ChestRewards& chest, std::int32_t level) {
    chestReward = chest;
    chestType = chest.chestType;
    if (chestTxt) {
        static constexpr const char* kNames[] = {"LevelChest",       "JourneyChest",    "CommonChest", "CustomChest",
                                                 "FortunePathChest", "TimedEventChest", "None"};
        // The name is picked by the enum's number, so the table has to stay in the enum's order. A
        // value outside 0 to 6 is shown as that number.
        int row = static_cast<int>(chestType);
        chestTxt->SetText(row >= 0 && row < 7 ? kNames[row] : std::to_string(row));
    }
    if (chestType != ChestType::LevelChest) return;
    chestData = chest.GetGenericChestRewards(level);
    // Lives to the end of the method, so that all the grants in the loop fall inside its scope.
    PlayerDataManager::HeldSaves together;
    for (auto [type, amount] : {std::pair{RewardType::Coin, chestData.coins},
                                {RewardType::Return3Powerups, chestData.returnPowerups},
                                {RewardType::UndoPowerups, chestData.undoPowerups},
                                {RewardType::ShufflePowerups, chestData.shuflePowerups},
                                {RewardType::LifeUnlimitedForMin, chestData.unlimtedLife}}) {
        if (amount == 0) continue;
        if (chestRewardPrefab && rewardShowLayout) {
            if (auto row = chestRewardPrefab(rewardShowLayout)) {
                row->SetName(std::string(RewardTypeName(type)));
                rewardPrefab = row->Get<RewardPrefab>();
                if (rewardPrefab && rewardPrefab->amount) rewardPrefab->amount->SetText(std::to_string(amount));
                if (rewardPrefab && rewardPrefab->image)
                    rewardPrefab->image->picture = ChestServices::RewardSprite(type);
            }
        }
        // Stands outside the view checks: the amount is granted even when no row could be built.
        RewardHandler::AddRewardOfType(type, amount);
    }
}

void ChestPopUp::ClaimButton() {
    GetObject().SetActive(false);
}

}  // namespace Quillon
