/*
 * Runs the milestone window from opening to close. Awake shrinks the plant and the claim button to
 * nothing; Start picks the reward set from the selected month's count, grants it, fills the reward
 * rows and starts the growth animation. The claim button grants nothing and only closes the
 * window.
 */
#include "features/daily_puzzle/PlantRewardScreen.h"

#include "economy/chests/ChestServices.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UiTweens.h"
#include "features/daily_puzzle/DailyPuzzleData.h"
#include "features/daily_puzzle/DailyPuzzleRules.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

void PlantRewardScreen::Awake() {
    ScaleDownButtonAndPlantForAnim();
}

void PlantRewardScreen::ScaleDownButtonAndPlantForAnim() {
    if (claimButton) claimButton->Rect().SetLocalScale(0);
    if (plantImage) plantImage->GetObjectRef()->Rect().SetLocalScale(0);
}

void PlantRewardScreen::Start() {
    const int completed = DailyPuzzleData::GetCurrentMonthCompletedCount();
    const int index = DailyPuzzleRules::PlantRewardSet(completed, DailyPuzzleData::DaysInSelectedMonth());
    if (plantImage) {
        auto sprite = newRewards.GetRewardSprite(index);
        // An empty sprite name leaves the plant's current picture alone.
        if (!sprite.empty()) plantImage->picture = "art/" + sprite;
    }
    // The milestone is paid as the window opens, so that leaving it in any way keeps the reward.
    newRewards.SearchReward(index);
    paidSet_ = index;

    // An index with no set behind it gives null, which hides every reward row below.
    const auto* set = index >= 0 && index < static_cast<int>(newRewards.rewardsContainer.size())
                          ? &newRewards.rewardsContainer[index]
                          : nullptr;
    if (rewardPanel) {
        auto rows = rewardPanel->Children();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows are matched to rewards by position: a set of two shows the first two rows and
            // hides the rest. Rewards beyond the number of rows are not listed.
            const bool used = set && i < set->rewardDataHolder.size();
            rows[i]->SetActive(used);
            if (!used) continue;
            const auto& reward = set->rewardDataHolder[i];
            if (auto icon = rows[i]->GetInChildren<engine::ui::Image>(true))
                icon->picture = ChestServices::RewardSprite(reward.rewardType);
            if (auto amount = rows[i]->GetInChildren<engine::ui::Label>(true))
                amount->SetText(std::to_string(reward.rewardAmount));
        }
    }
    AnimatePlantReward();
}

void PlantRewardScreen::AnimatePlantReward() {
    auto sequence = engine::Tween::Sequence(GetObjectRef());
    // The steps play one after another: the plant for 0.4 seconds, the button for 0.3, then the
    // effect. The plant ends at twice its laid-out size.
    if (plantImage) sequence.Append(engine::tween::Scale(plantImage->GetObjectRef(), 2.0f, 0.4f));
    if (claimButton) sequence.Append(engine::tween::Scale(claimButton, 1.0f, 0.3f));
    sequence.AppendCallback([effect = claimButtonEffect] {
        if (effect) effect->Play();
    });
}

void PlantRewardScreen::OnClaimClicked() {
    // A second tap during the 0.2-second fade would otherwise ask for another close, and that call
    // takes whichever additive screen is last.
    if (closing_) return;
    closing_ = true;
    auto close = [] {
        if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
    };
    // With nothing to fade, the window closes at once.
    if (!screenCanvasGroup) {
        close();
        return;
    }
    engine::ui::Fade(screenCanvasGroup, 0, 0.2f).OnComplete(close);
}

}  // namespace Quillon
