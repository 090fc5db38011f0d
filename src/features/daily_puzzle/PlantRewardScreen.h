#pragma once

// The window that pays a month's plant milestone (the 1st, 3rd and 10th day won, or the whole month):
// the new plant grows in, the milestone's rewards are listed and already granted as it opens, and the
// claim button fades the window away.

#include "economy/tables/FeatureTables.h"
#include "engine/scene/Object.h"
#include "framework/windows/ScreenBase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace engine::ui

namespace Quillon {

class PlantRewardScreen : public ScreenBase {
public:
    // The milestone sets; start-up sets them from the loaded tables.
    static inline DailyPuzzleNewRewards rewardSets;

    DailyPuzzleNewRewards newRewards;
    engine::Ref<engine::ui::Image> plantImage;
    engine::Ref<engine::ui::CanvasGroup> screenCanvasGroup;
    engine::Ref<engine::Object> claimButton;
    engine::Ref<engine::ui::ParticleSystem> claimButtonEffect;
    engine::Ref<engine::Object> rewardPanel;

    void OnClaimClicked();
    void ScaleDownButtonAndPlantForAnim();
    void AnimatePlantReward();
    // The set this opening paid, or -1 before it started.
    int PaidSet() const { return paidSet_; }

protected:
    void Awake() override;
    void Start() override;

private:
    int paidSet_ = -1;
    bool closing_ = false;
};

engine::Ref<engine::Object> PlantRewardScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
