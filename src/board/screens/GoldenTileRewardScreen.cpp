/*
 * Presents the reward of the stage that filled, grants it on the claim and passes control back to
 * the home meter. Start copies the saved stage's data and flies the reward in; the claim button
 * appears on landing, and its click builds one tween sequence with ClaimReward as a step. That
 * step grants the reward and writes the tile count and next stage to the store shared with the
 * meter. The sequence ends by closing the screen and sending the event the meter listens for.
 */
#include "board/screens/GoldenTileRewardScreen.h"

#include "board/screens/ScreenRules.h"
#include "board/screens/ScreenServices.h"
#include "economy/resources/RewardHandler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/widgets/QuillonButton.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

namespace {
// Read from the prefs on each call, so the answer changes once ClaimReward has saved the next
// stage.
int SavedStage() {
    return ScreenRules::KnownGoldenStage(GoldenTileRewardScreen::stages, PlayerPrefWrapper::GetSecurePlayerPrefsInt(
                                                                             Key::goldentile_collection_stage, 1));
}
void ShowReward(const engine::Ref<engine::ui::Image>& image, const engine::Ref<engine::ui::Label>& amount,
                const GoldenTileStage& stage) {
    if (image) image->picture = ScreenRules::RewardPicture(stage.rewardType);
    if (amount) amount->SetText(ScreenRules::RewardAmountText(stage.rewardType, stage.rewardCount));
}
void Show(const engine::Ref<engine::Object>& object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

int GoldenTileRewardScreen::GetToNextStage(int currentStage) {
    return ScreenRules::NextGoldenStage(currentStage, ScreenRules::StageCount(stages));
}

void GoldenTileRewardScreen::Start() {
    SetReward();
    ShowStartingAnimation();
}

void GoldenTileRewardScreen::SetReward() {
    // A copy is kept, so the claim grants the reward that was shown even if the saved stage
    // changes in between.
    if (const auto* stage = ScreenRules::FindStage(stages, SavedStage())) currentGoldenTileStageData = *stage;
    ShowReward(rewardImg, rewardCount, currentGoldenTileStageData);
}

void GoldenTileRewardScreen::ShowStartingAnimation() {
    if (!rewardObj) return;
    rewardObj->Rect().SetLocalScale(1.0f);
    // Starting on the meter's reward at scale 1 makes that icon itself seem to take off; the meter
    // hides its own before it opens this screen.
    if (auto anchor = ScreenServices::GoldenTileRewardPosition()) rewardObj->Rect().SetWorldPosition(*anchor);
    if (transparentBgCanvasGroup) transparentBgCanvasGroup->alpha = 0;
    // The button stays hidden until the move ends, so a claim cannot start its sequence while
    // these tweens still drive rewardObj.
    if (claimButton) claimButton->GetObjectRef()->SetActive(false);
    Show(tapToClaimText, false);
    if (bgParticleEffect) bgParticleEffect->GetObjectRef()->SetActive(false);
    if (transparentBgCanvasGroup) engine::ui::Fade(transparentBgCanvasGroup, 1, 1.0f).SetEase(engine::Ease::InQuart);
    engine::tween::Scale(rewardObj, 3.0f, 1.0f).SetEase(engine::Ease::InQuart);
    // Read after the reward was put on its starting point, so without an end marker it grows where
    // it stands.
    engine::Vec2 end = rewardObjEndPos ? rewardObjEndPos->Rect().WorldPosition() : rewardObj->Rect().WorldPosition();
    engine::tween::Move(rewardObj, end, 1.0f).SetEase(engine::Ease::OutQuart).OnComplete([this] {
        if (claimButton) claimButton->GetObjectRef()->SetActive(true);
        Show(tapToClaimText, true);
        if (bgParticleEffect) bgParticleEffect->GetObjectRef()->SetActive(true);
    });
}

void GoldenTileRewardScreen::OnClickClaimBtn() {
    // Stops a second tap from building a second sequence. The grant has its own flag, because
    // ClaimReward is public and can be called directly.
    if (claimStarted_) return;
    claimStarted_ = true;
    if (claimButton) claimButton->GetObjectRef()->SetActive(false);
    Show(tapToClaimText, false);
    Show(rewardHeadingImg, false);
    if (bgParticleEffect) bgParticleEffect->GetObjectRef()->SetActive(false);
    if (!rewardObj) {
        ClaimReward();
        return;
    }
    // Worked out before the sequence runs, because ClaimReward saves the next stage. With stage 2
    // of 5 saved this gives 3; asked after the claim, it would give 4.
    int next = GetToNextStage(SavedStage());
    auto sequence = engine::Tween::Sequence(GetObjectRef());
    sequence.Append(engine::tween::Scale(rewardObj, 0.0f, 1.0f).SetEase(engine::Ease::InQuart));
    // The grant comes 1 second in, when the reward has shrunk to nothing. The picture changes 0.3
    // seconds later, still at scale 0, so the swap is not seen.
    sequence.AppendCallback([this] { ClaimReward(); });
    sequence.AppendInterval(0.3f);
    sequence.AppendCallback([this, next] {
        if (const auto* stage = ScreenRules::FindStage(stages, next)) ShowReward(rewardImg, rewardCount, *stage);
    });
    sequence.Append(engine::tween::Scale(rewardObj, 2.0f, 1.0f).SetEase(engine::Ease::InQuart));
    auto anchor = ScreenServices::GoldenTileRewardPosition().value_or(rewardObj->Rect().WorldPosition());
    // The joined tweens below run beside the last appended step. Without a backdrop the zero
    // interval gives them a step of their own; otherwise they would join the growth to 2, and two
    // scale tweens would pull on one object.
    if (transparentBgCanvasGroup)
        sequence.Append(engine::ui::Fade(transparentBgCanvasGroup, 0, 1.0f).SetEase(engine::Ease::OutQuart));
    else
        sequence.AppendInterval(0);
    sequence.Join(engine::tween::Scale(rewardObj, 1.0f, 1.0f).SetEase(engine::Ease::InQuart));
    sequence.Join(engine::tween::Move(rewardObj, anchor, 1.0f).SetEase(engine::Ease::InQuart));
    sequence.AppendCallback([] {
        // The close comes before the event, and the lambda captures nothing, so it does not rely
        // on this screen still existing.
        if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_GOLDENTILE_ANIM_COMPELETE);
    });
}

void GoldenTileRewardScreen::ClaimReward() {
    if (claimed_) return;
    claimed_ = true;
    const auto& stage = currentGoldenTileStageData;
    RewardHandler::AddRewardOfType(stage.rewardType, stage.rewardCount);
    ScreenServices::Record("RecordGoldenTileCompletion", {std::string(RewardTypeName(stage.rewardType))});
    // The names differ between the two enums: Return3Powerups goes out as Super_Undo and
    // ShufflePowerups as Mixer. Other reward types are granted above and need nothing from this
    // switch.
    switch (stage.rewardType) {
        case RewardType::BuildCurrency:
            ScreenServices::UpdateBuildCurrency("golden_tile", stage.rewardCount, false);
            break;
        case RewardType::Return3Powerups:
            ScreenServices::UpdatePowerups("golden_tiles", ScreenServices::PowerUp::Super_Undo, stage.rewardCount,
                                           false);
            break;
        case RewardType::UndoPowerups:
            ScreenServices::UpdatePowerups("golden_tiles", ScreenServices::PowerUp::Undo, stage.rewardCount, false);
            break;
        case RewardType::ShufflePowerups:
            ScreenServices::UpdatePowerups("golden_tiles", ScreenServices::PowerUp::Mixer, stage.rewardCount, false);
            break;
        default: break;
    }
    // The tiles that filled the stage are spent, and the stage moves on, in the same step as the grant: a
    // quit before the claim keeps the tiles for the next reward sequence, one after it keeps the reward.
    if (auto storage = StorageManager::Instance()) {
        // Both counts are added because the new tiles were never moved into the meter for a filled
        // stage: 4 in the meter and 8 waiting make 12.
        int total = storage->CurrentGoldenTileCount() + storage->CollectedGoldenTileCount();
        int next = GetToNextStage(SavedStage());
        // With 10 required, 2 tiles carry over to the next stage. After the last stage next is 1
        // and the leftover is dropped, as GoToNextStage also does; the lower bound of 0 keeps a
        // short total from going negative.
        storage->UpdatedCurrentGoldenTileCount(next == 1 ? 0 : std::max(0, total - stage.goldenTileRequired));
        storage->ResetCollectedGoldenTile();
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::goldentile_collection_stage, next);
    }
}

}  // namespace Quillon
