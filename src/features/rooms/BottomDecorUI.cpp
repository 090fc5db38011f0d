/*
 * Runs the decor bar: picks the panel that suits the room, fills its options, slides it up and
 * down and passes the chosen option on. UpdateBotomPanel sets bottomDecorPanel and
 * currentSelection, which Slide, SetCost and SetColor then work on, so it has to run before them.
 * A choice travels from an option's toggle through OnToggleSelected to the shared Instance and its
 * onClickAction, which SetColor installs. Showing and hiding share one tween, slide_, and the
 * navigation buttons stay locked until a show ends or is cut short.
 */
#include "features/rooms/BottomDecorUI.h"

#include "engine/tween/TransformTweens.h"
#include "features/rooms/RoomDecorHandler.h"
#include "features/rooms/RoomServices.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {

// --- DecorColorItem ---

void DecorColorItem::OnEnable() {
    // A listener_ of 0 means not subscribed, so a second enabling adds no second listener. The
    // toggle has to be set by now, or its changes go unheard until the next enabling.
    if (!buttonToggle || listener_) return;
    listener_ = buttonToggle->onValueChanged.Add(
        [self = engine::Ref<DecorColorItem>(this)](bool) {
            if (self && self->buttonToggle) self->OnToggleSelected(*self->buttonToggle);
        },
        engine::Ref<DecorColorItem>(this));
}

void DecorColorItem::OnDisable() {
    if (buttonToggle && listener_) buttonToggle->onValueChanged.Remove(listener_);
    listener_ = 0;
}

void DecorColorItem::SetView(const DecorRoomData::ColorData& colorData) {
    if (colorImg) {
        if (isNewRoomObject) {
            colorImg->picture = colorData.sprite;
        } else {
            colorImg->color = colorData.color;
        }
    }
    if (colorName) colorName->SetText(colorData.name);
    if (decorColorObject) {
        // SetColor refills the same option objects, so a lift left over from the last choice,
        // running or finished, is undone here.
        engine::Tween::Kill(decorColorObject);
        decorColorObject->Rect().SetAnchoredPosition({0, 0});
        decorColorObject->Rect().SetLocalScale(1);
    }
}

void DecorColorItem::DefaultSelectedColor() {
    if (!buttonToggle) return;
    buttonToggle->SetIsOn(true);
    OnToggleSelected(*buttonToggle);
}

void DecorColorItem::OnToggleSelected(engine::ui::Toggle& toggle) {
    // The option that loses the choice only sinks back; the count, the sound and the action belong
    // to the one switched on.
    if (!toggle.IsOn()) {
        if (decorColorObject) {
            engine::tween::AnchorPosY(decorColorObject, 0, kLiftSeconds);
            engine::tween::Scale(decorColorObject, 1.0f, kLiftSeconds);
        }
        return;
    }
    GlobalVariables::colorCount += 1;
    RoomServices::PlaySfx(QuillAudioClip::AUDIO_CLIP_COLOR_CLICK);
    if (!isNewRoomObject && decorColorObject) {
        engine::tween::AnchorPosY(decorColorObject, kLiftHeight, kLiftSeconds);
        engine::tween::Scale(decorColorObject, kLiftScale, kLiftSeconds);
    }
    if (BottomDecorUI::Instance && BottomDecorUI::Instance->onClickAction)
        BottomDecorUI::Instance->onClickAction(Index);
}

// --- BottomDecorUI ---

void BottomDecorUI::Awake() {
    Instance = engine::Ref<BottomDecorUI>(this);
}

void BottomDecorUI::OnDestroy() {
    // Cleared only by its owner, so a newer bar that took Instance in its Awake keeps it.
    if (Instance.Get() == this) Instance.Reset();
}

void BottomDecorUI::OnEnable() {
    UpdateBotomPanel();
    // Switched off and on around a room change, the bar is down again.
    if (started_ && bottomDecorPanel) {
        // The slide is killed before the reset, or it would go on moving the panel; a show cut
        // short here also unlocks navigation.
        slide_.Kill();
        bottomDecorPanel->Rect().SetAnchoredPosition(initialPosition);
        shown_ = false;
        if (bottomDecorImage) bottomDecorImage->raycastTarget = false;
    }
}

void BottomDecorUI::Start() {
    // The resting place that hiding returns to. Until it is read, started_ keeps OnEnable from
    // moving the panel to the unset 0, 0.
    if (bottomDecorPanel) initialPosition = bottomDecorPanel->Rect().AnchoredPosition();
    started_ = true;
}

void BottomDecorUI::UpdateBotomPanel() {
    bool placement = RoomDecorHandler::Instance && RoomDecorHandler::Instance->IsNewRoom();
    if (colorPanel) colorPanel->SetActive(!placement);
    if (objectPanel) objectPanel->SetActive(placement);
    bottomDecorPanel = placement ? objectPanel : colorPanel;
    currentSelection =
        bottomDecorPanel ? bottomDecorPanel->Get<DecorItemSelectionPanel>() : engine::Ref<DecorItemSelectionPanel>();
}

void BottomDecorUI::Slide(float height, std::function<void()> then) {
    if (!bottomDecorPanel) {
        if (then) then();
        return;
    }
    // Killing an unfinished slide runs its callback first, so a hide in the middle of a show
    // unlocks navigation before the bar goes down.
    slide_.Kill();
    // Shared by both callbacks so that `then` runs once, even if the kill callback also fires
    // after arrival.
    auto arrived = std::make_shared<bool>(false);
    slide_ = engine::tween::AnchorPosY(bottomDecorPanel, height, kSlideSeconds)
                 .OnComplete([arrived, then] {
                     *arrived = true;
                     if (then) then();
                 })
                 .OnKill([arrived, then] {
                     // Cut short, the bar still hands back what it took while moving.
                     if (!*arrived && then) then();
                 });
}

void BottomDecorUI::ShowBottomUIWithAnimation() {
    GlobalVariables::isNavigationButtonsClickable = false;
    // Each show allows one confirm; OnClickOkayForNewRoom ignores further taps until the next
    // show.
    isButtonClicked = false;
    shown_ = true;
    float height = endPositionTransform ? endPositionTransform->Rect().AnchoredPosition().y : 0;
    Slide(height, [] { GlobalVariables::isNavigationButtonsClickable = true; });
    if (bottomDecorImage) bottomDecorImage->raycastTarget = true;
    CheckForHandAnimation();
}

void BottomDecorUI::HideBottomUIWithAnimation() {
    shown_ = false;
    Slide(initialPosition.y, {});
    if (bottomDecorImage) bottomDecorImage->raycastTarget = false;
}

void BottomDecorUI::CheckForHandAnimation() {
    if (!handAnimation) return;
    handAnimation->SetActive(
        !PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefWrapper::PlayerPrefKeys::is_first_item_decorated, false));
}

void BottomDecorUI::SetCost(int cost) {
    if (!currentSelection) return;
    currentSelection->setCostPanelState(true);
    currentSelection->setCost(std::to_string(cost));
}

void BottomDecorUI::SetColor(const std::vector<DecorRoomData::ColorData>& colorData, int defaultColorIndex,
                             std::function<void(int)> action) {
    // Installed before the options are filled, because DefaultSelectedColor below already calls it
    // through Instance.
    onClickAction = std::move(action);
    if (!currentSelection) return;
    bool placement = RoomDecorHandler::Instance && RoomDecorHandler::Instance->IsNewRoom();
    // A placement room starts with its first picture chosen, whatever index was passed in.
    if (placement) defaultColorIndex = 0;
    auto& items = currentSelection->decorColorItems;
    // Nothing chosen yet: every option starts off, so the first tap is a change.
    if (defaultColorIndex < 0)
        for (auto& item : items) {
            if (!item || !item->buttonToggle) continue;
            if (auto group = item->buttonToggle->Group())
                group->SetAllTogglesOff(false);
            else
                item->buttonToggle->SetIsOnWithoutNotify(false);
        }
    // The shorter list sets the limit: with 4 options and 3 colours, the fourth option keeps its
    // old look.
    for (std::size_t i = 0; i < items.size() && i < colorData.size(); ++i) {
        if (!items[i]) continue;
        items[i]->SetView(colorData[i]);
        if (static_cast<int>(i) != defaultColorIndex) continue;
        items[i]->DefaultSelectedColor();
        // Hidden after the default's action has run, so the price stays away even if that action
        // called SetCost.
        if (!placement) currentSelection->setCostPanelState(false);
    }
}

void BottomDecorUI::OnClickColor(int index) {
    if (onClickAction) onClickAction(index);
}

void BottomDecorUI::OnClickOkayForNewRoom() {
    if (isButtonClicked) return;
    isButtonClicked = true;
    if (RoomDecorHandler::Instance) RoomDecorHandler::Instance->OnClickOkay_NewRoom();
}

}  // namespace Quillon
