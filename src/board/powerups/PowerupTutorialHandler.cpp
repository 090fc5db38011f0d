/*
 * Stages the power-up tutorial and keeps the static flags that tell which tutorials were shown.
 * ShowPowerupTutorial lifts the button and fades in the overlay, and the hand and message follow
 * when the fade completes; ClosePowerUpTutorial takes it all down again. The two are linked by
 * showing_, because a close can come before the fade has ended. The flags are read from the
 * preferences and not written back here, so a newly saved value counts only after
 * SetTutorialStates runs again.
 */
#include "board/powerups/PowerupTutorialHandler.h"

#include "board/level/LevelServices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

void PowerupTutorialHandler::Awake() {
    Instance = this;
    SetTutorialStates();
}

void PowerupTutorialHandler::OnDestroy() {
    // The comparison keeps a handler that is destroyed late from clearing an Instance that another
    // handler has since set in its Awake.
    if (Instance.Get() == this) Instance.Reset();
}

void PowerupTutorialHandler::SetTutorialStates() {
    isUndoPowerupTutorialShown = PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_undo_powerup_tutorial_shown, false);
    isShufflePowerupTutorialShown =
        PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_shuffle_powerup_tutorial_shown, false);
    isReturn3PowerupTutorialShown =
        PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_return3_powerup_tutorial_shown, false);
}

bool PowerupTutorialHandler::IsTutorialShown(PowerUpType type) {
    switch (type) {
        case PowerUpType::Super_Undo: return isReturn3PowerupTutorialShown;
        case PowerUpType::Undo: return isUndoPowerupTutorialShown;
        case PowerUpType::Mixer: return isShufflePowerupTutorialShown;
    }
    // A value outside the three types counts as shown here, whereas PowerupButtonsCooldown answers
    // false for it.
    return true;
}

const char* PowerupTutorialHandler::Message(PowerUpType type) {
    switch (type) {
        case PowerUpType::Super_Undo: return "Tap Super-Undo! It sends the last 3 tiles back to the board.";
        case PowerUpType::Undo: return "Tap UNDO! It sends the last collected tile back to the board.";
        case PowerUpType::Mixer: return "Tap MIXER! It shuffles all tiles on the board.";
    }
    return "";
}

const char* PowerupTutorialHandler::AnalyticsName(PowerUpType type) {
    switch (type) {
        case PowerUpType::Super_Undo: return "tutorial_super_undo";
        case PowerUpType::Undo: return "tutorial_undo";
        case PowerUpType::Mixer: return "tutorial_mixer";
    }
    return "";
}

// The texts match the names of the keys that SetTutorialStates reads. Mixer shares the last return
// with unknown values, so the result is never empty, unlike that of Message and AnalyticsName.
const char* PowerupTutorialHandler::PreferenceKey(PowerUpType type) {
    switch (type) {
        case PowerUpType::Super_Undo: return "is_return3_powerup_tutorial_shown";
        case PowerUpType::Undo: return "is_undo_powerup_tutorial_shown";
        case PowerUpType::Mixer: break;
    }
    return "is_shuffle_powerup_tutorial_shown";
}

engine::Ref<engine::Object> PowerupTutorialHandler::ButtonOf(PowerUpType type) const {
    switch (type) {
        case PowerUpType::Super_Undo: return return3Powerup;
        case PowerUpType::Undo: return undoPowerup;
        case PowerUpType::Mixer: return sufflePowerup;
    }
    return {};
}

void PowerupTutorialHandler::ShowPowerupTutorial(PowerUpType type) {
    RearrangeOrderAndUpdateMessage(type);
    // Set before the fade starts, since its completion handler does nothing unless showing_ is
    // true.
    showing_ = true;
    shownType_ = type;
    if (darkOverlayCanvasGroup) {
        darkOverlayCanvasGroup->GetObject().SetActive(true);
        engine::Tween fade = engine::ui::Fade(darkOverlayCanvasGroup, 1.0f, 0.5f);
        fade.OnComplete([self = engine::Ref<PowerupTutorialHandler>(this)] {
            // Without the second test, a tutorial closed during the fade would still bring up its
            // hand and message.
            if (!self || !self->showing_) return;
            if (self->handRectTransfrom) self->handRectTransfrom->SetActive(true);
            if (self->powerupMessagePanel) self->powerupMessagePanel->SetActive(true);
        });
    }
    // Banners are hidden even when the overlay is not set, and they come back in
    // ClosePowerUpTutorial, so each show needs its close.
    LevelServices::HideBannerAds();
}

// Builds the order on screen by moving parts to the end one after another: overlay, button, hand,
// message panel. Without a button or an overlay, only the last two are moved, and neither the text
// nor the start event is set off.
void PowerupTutorialHandler::RearrangeOrderAndUpdateMessage(PowerUpType type) {
    engine::Ref<engine::Object> button = ButtonOf(type);
    if (button && darkOverlayCanvasGroup) {
        auto overlay = darkOverlayCanvasGroup->GetObjectRef();
        overlay->SetAsLastSibling();
        // The button is lifted out of the bar to just above the overlay, where only it can be tapped.
        RestoreButton();
        // The place is read after RestoreButton, so that a second show without a close records the
        // place in the bar and not the one beside the overlay. It must also be read before
        // SetParent changes it.
        liftedButton_ = button;
        liftedFrom_ = button->Parent();
        liftedIndex_ = button->SiblingIndex();
        button->SetParent(overlay->Parent(), true);
        button->SetAsLastSibling();
        if (handRectTransfrom) {
            // The hand gets the same parent as the button, so the button's local position can be
            // used directly. Both offsets are half the hand's width: a hand 80 wide with the
            // button at (100, 50) goes to (140, 10).
            float half = handRectTransfrom->Rect().Size().x * 0.5f;
            engine::Vec2 at = button->Rect().LocalPosition();
            handRectTransfrom->SetParent(overlay->Parent(), false);
            handRectTransfrom->Rect().SetLocalPosition({at.x + half, at.y - half});
        }
        if (powerupMessageText) powerupMessageText->SetText(Message(type));
        LevelServices::RecordTutorialEvent(AnalyticsName(type), "start");
    }
    if (handRectTransfrom) handRectTransfrom->SetAsLastSibling();
    if (powerupMessagePanel) powerupMessagePanel->SetAsLastSibling();
}

void PowerupTutorialHandler::RestoreButton() {
    // With nothing lifted this moves nothing, so showing and closing can both call it without a
    // check. Clearing the references afterwards keeps a repeated call from moving the button
    // again.
    if (liftedButton_ && liftedFrom_) liftedButton_->SetParent(liftedFrom_, true, liftedIndex_);
    liftedButton_.Reset();
    liftedFrom_.Reset();
    liftedIndex_ = -1;
}

void PowerupTutorialHandler::ClosePowerUpTutorial() {
    showing_ = false;
    RestoreButton();
    if (darkOverlayCanvasGroup) {
        darkOverlayCanvasGroup->alpha = 0;
        darkOverlayCanvasGroup->GetObject().SetActive(false);
    }
    if (handRectTransfrom) handRectTransfrom->SetActive(false);
    if (powerupMessagePanel) powerupMessagePanel->SetActive(false);
    LevelServices::ShowBannerAds();
}

}  // namespace Quillon
