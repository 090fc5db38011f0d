#pragma once

// The window that presents a filled golden-tile stage's reward: the reward flies from the home meter to
// the middle, grows, and waits for the claim; the claim grants it, shows the next stage's reward and
// flies that back to the meter. The reward is granted once per opening, whatever the player taps.

#include "economy/tables/FeatureTables.h"
#include "engine/scene/Object.h"
#include "framework/windows/ScreenBase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine::ui

namespace Quillon {

namespace UI::Component {
class QuillonButton;
}

class GoldenTileRewardScreen : public ScreenBase {
public:
    // The stages; start-up sets them from the loaded tables.
    static inline GoldenTileRewardData stages;

    engine::Ref<engine::Object> rewardObj;
    engine::Ref<engine::ui::ParticleSystem> bgParticleEffect;
    engine::Ref<engine::Object> rewardObjEndPos;
    engine::Ref<engine::Object> rewardHeadingImg;
    engine::Ref<engine::ui::CanvasGroup> transparentBgCanvasGroup;
    engine::Ref<UI::Component::QuillonButton> claimButton;
    engine::Ref<engine::Object> tapToClaimText;
    engine::Ref<engine::ui::Image> rewardImg;
    engine::Ref<engine::ui::Label> rewardCount;
    GoldenTileStage currentGoldenTileStageData;

    void SetReward();
    void ShowStartingAnimation();
    void OnClickClaimBtn();
    void ClaimReward();
    static int GetToNextStage(int currentStage);
    bool IsClaimed() const { return claimed_; }

protected:
    void Start() override;

private:
    bool claimed_ = false;
    bool claimStarted_ = false;
};

engine::Ref<engine::Object> GoldenTileRewardScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
