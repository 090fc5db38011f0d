#pragma once

// The one window through which every chest is opened. The caller opens it, then hands it the rewards,
// the chest type and a claim action: the screen plays the chest opening, shows a pulsing Claim when
// the rewards are laid out, and on Claim applies its part of the grant, runs the caller's action once,
// fades out and closes itself. Claim is the only way out.
//
// Chests opened from a position (the level-complete screen's tracks) pay through the pending balances
// as they start opening; a common chest settles at once on Claim; a timed-event chest is paid by its
// caller. On Claim the last theme of the list becomes the selected theme.

#include <functional>
#include <vector>

#include "economy/chests/ChestAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/widgets/QuillonButton.h"
#include "framework/windows/ScreenBase.h"

namespace Quillon {

class ChestRewardScreen : public ScreenBase {
public:
    using Action = std::function<void()>;
    using Rewards = std::vector<ChestAnimator::Reward>;

    // The screen while it exists.
    static inline engine::Ref<ChestRewardScreen> Instance;

    engine::Ref<ChestAnimator> chestAnimator;
    engine::Ref<UI::Component::QuillonButton> claimButton;
    engine::Ref<engine::ui::ParticleSystem> claimButtonParticleOnClick;
    engine::Ref<engine::ui::CanvasGroup> rewardHeading;
    engine::Ref<engine::ui::CanvasGroup> bg;
    engine::Ref<engine::ui::CanvasGroup> transaprentBg;
    engine::Ref<engine::ui::CanvasGroup> screenCanvasGroup;
    engine::Ref<engine::Object> header;
    engine::Ref<engine::Object> glow;
    engine::Vec2 glowOffsetForTimedEvent{0, 80};

    Rewards rewards;
    Action onClaimClickAction;
    ChestType chestType = ChestType::None;

    // Centre opening.
    void ShowChestReward(Rewards rewards, Action onClaimClickAction, ChestType chestType);
    // Fly-in opening from a rectangle of the window below; grants every reward at once as pending.
    void ShowChestRewardFromPosition(engine::Ref<engine::Object> fromPositionRect, Rewards rewards,
                                     Action onClaimClickAction, ChestType chestType);
    void OnChestAnimationComplete();
    void OnClickClaim();
    void GiveReward();
    void GiveRewardToMain();
    void HandleGlowOffset();

    bool IsClaimed() const { return claimed_; }

    static constexpr float kClaimDelay = 0.3f;
    static constexpr float kClaimScaleSeconds = 0.3f;
    static constexpr float kClaimPulseScale = 1.1f;
    static constexpr float kFadeOutSeconds = 1;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool OverLevelComplete() const;
    void ShowClaimButton();

    bool claimed_ = false;
    bool claimShown_ = false;
    engine::Tween claimTween_;
};

engine::Ref<engine::Object> ChestRewardScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
