/*
 * Takes a chest from its opening animation to Claim. Either show method stores the list, the claim
 * action and the type and starts the animator, whose completion brings up the claim button after a
 * delay; OnClickClaim then runs the stored action and closes the screen. The time of granting
 * differs: the fly-in path grants at once, and a CommonChest goes through GiveRewardToMain on
 * Claim. claimShown_ and claimed_ are not reset here, so one instance serves one chest.
 */
#include "economy/chests/ChestRewardScreen.h"

#include "economy/chests/ChestServices.h"
#include "economy/resources/RewardHandler.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

void ChestRewardScreen::Awake() {
    Instance = this;
}

void ChestRewardScreen::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

bool ChestRewardScreen::OverLevelComplete() const {
    auto manager = ScreenManager::Instance;
    return manager && manager->GetPreviousScreenScreen() == Window::GameOverScreen;
}

void ChestRewardScreen::Start() {
    if (!OverLevelComplete()) ChestServices::ShowMrecAds(AdPlayedPage::level_reward);
}

void ChestRewardScreen::ShowChestReward(Rewards list, Action onClaim, ChestType type) {
    rewards = std::move(list);
    onClaimClickAction = std::move(onClaim);
    chestType = type;
    if (transaprentBg) transaprentBg->alpha = 1;
    if (header) header->SetActive(true);
    HandleGlowOffset();
    // The animator takes its list by value, so the member stays intact for OnClickClaim.
    if (chestAnimator)
        chestAnimator->ShowReward(
            rewards, [this] { OnChestAnimationComplete(); }, chestType);
}

void ChestRewardScreen::ShowChestRewardFromPosition(engine::Ref<engine::Object> fromPositionRect, Rewards list,
                                                    Action onClaim, ChestType type) {
    rewards = std::move(list);
    onClaimClickAction = std::move(onClaim);
    chestType = type;
    if (bg) {
        bg->GetObject().SetActive(true);
        engine::ui::Fade(bg, 1, 0.4f);
    }
    if (transaprentBg) {
        // Captured as a reference of its own, so the callback does not reach through this screen,
        // which may be gone when the fade ends.
        auto heading = header;
        engine::ui::Fade(transaprentBg, 1, 0.4f).OnComplete([heading] {
            if (heading) heading->SetActive(true);
        });
    } else if (header) {
        header->SetActive(true);
    }
    if (chestAnimator)
        chestAnimator->ShowRewardFromPosition(
            fromPositionRect, rewards, [this] { OnChestAnimationComplete(); }, chestType);
    GiveReward();
}

void ChestRewardScreen::HandleGlowOffset() {
    if (chestType != ChestType::TimedEventChest || !glow) return;
    // Added to the present position, so a second call would shift the glow again. chestType has to
    // be set before this runs.
    glow->Rect().SetLocalPosition(glow->Rect().LocalPosition() + glowOffsetForTimedEvent);
}

void ChestRewardScreen::OnChestAnimationComplete() {
    if (claimShown_) return;
    claimShown_ = true;
    engine::Delay(this, kClaimDelay, [this] { ShowClaimButton(); });
}

void ChestRewardScreen::ShowClaimButton() {
    if (!claimButton) return;
    auto button = claimButton->GetObjectRef();
    auto particles = claimButtonParticleOnClick;
    // The pulse starts only after the scale-in has finished, because both drive the same scale and
    // would pull against each other.
    claimTween_ = engine::tween::Scale(button, 1, kClaimScaleSeconds)
                      .SetEase(engine::Ease::OutBack)
                      .OnComplete([button, particles] {
                          if (particles) particles->Play();
                          if (button)
                              engine::tween::Scale(button, kClaimPulseScale, 1)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetEase(engine::Ease::InOutSine);
                      });
}

void ChestRewardScreen::GiveReward() {
    PlayerDataManager::HeldSaves together;
    for (const auto& reward : rewards)
        RewardHandler::AddRewardOfType(reward.rewardType, reward.rewardValue);
}

void ChestRewardScreen::GiveRewardToMain() {
    PlayerDataManager::HeldSaves together;
    for (const auto& reward : rewards)
        RewardHandler::AddRewardToMainOfType(reward.rewardType, reward.rewardValue);
}

void ChestRewardScreen::OnClickClaim() {
    // Keeps a second press during the fade-out from running the claim action again.
    if (claimed_) return;
    claimed_ = true;
    if (!OverLevelComplete()) ChestServices::HideMrecAds();
    if (claimButton) claimButton->SetInteractable(false);
    if (chestType == ChestType::CommonChest) GiveRewardToMain();
    for (const auto& reward : rewards) {
        QuillonUtils::Log("this.rewards[i].rewardId " + reward.rewardId + " reward type " +
                          std::string(RewardTypeName(reward.rewardType)));
        // Only themes are selected here; with several in the list the last one stays selected.
        if (reward.rewardType != RewardType::Theme) continue;
        QuillonUtils::Log("UPDATED");
        GlobalVariables::selectedThemeId = reward.rewardId;
        PlayerPrefWrapper::SetPlayerPrefsAsString(PlayerPrefWrapper::PlayerPrefKeys::selected_theme_bg,
                                                  reward.rewardId);
    }
    // Runs while this screen is still up, so a chest that the action asks for waits in
    // ChestManager's queue until the screen has gone.
    if (onClaimClickAction) onClaimClickAction();
    auto close = [] {
        if (auto manager = ScreenManager::Instance) manager->CloseLastAdditiveScreen();
    };
    // Both branches close after the same time; without a canvas group there is just no fade.
    if (screenCanvasGroup)
        engine::ui::Fade(screenCanvasGroup, 0, kFadeOutSeconds).OnComplete(close);
    else
        engine::Delay(this, kFadeOutSeconds, close);
}

}  // namespace Quillon
