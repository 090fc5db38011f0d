/*
 * Turns a tap on a picture into an event that carries its item's id, and runs the looping fade
 * that makes it breathe. Taps are ignored until IsClickAble(true), and SetID has to come before
 * the tap, since the event takes ID_ as it stands then.
 */
#include "features/rooms/DecorObject.h"

#include "engine/ui/UiTweens.h"
#include "features/rooms/RoomServices.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {

using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

void DecorObject::Awake() {
    auto& object = GetObject();
    button = object.Get<UI::Component::QuillonButton>();
    image = object.Get<engine::ui::Image>();
    canvasGroup = object.Get<engine::ui::CanvasGroup>();
    colorIndex = -1;
}

void DecorObject::OnEnable() {
    if (button) clickListener_ = button->onClick.Add([this] { OnClickDecorObject(); }, engine::Ref<DecorObject>(this));
}

void DecorObject::OnDisable() {
    if (button && clickListener_) button->onClick.Remove(clickListener_);
    clickListener_ = 0;
}

void DecorObject::OnClickDecorObject() {
    if (!isActive_) return;
    GlobalVariables::isClickedonCustomisePlace = true;
    RoomServices::PlaySfx(QuillAudioClip::AUDIO_CLIP_BUTTON_CLICK);
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_SELECTED_ROOM_OBJECT, PayloadTable{{"DecorObjectId", ID_}});
}

void DecorObject::StartBreathingEffect() {
    canvasGroup = GetObject().Get<engine::ui::CanvasGroup>();
    if (!canvasGroup) return;
    // Ends an earlier loop so that one tween drives the alpha. The new one swings between the
    // current alpha and 0.55, one second each way, until killed.
    engine::Tween::Kill(canvasGroup);
    breathing_ = engine::ui::Fade(canvasGroup, kBreathAlpha, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

void DecorObject::StopBreathingEffect() {
    canvasGroup = GetObject().Get<engine::ui::CanvasGroup>();
    // A picture that is not breathing keeps its alpha; only a stopped breath leaves it at 0.
    if (!canvasGroup || !engine::Tween::IsTweening(canvasGroup)) return;
    engine::Tween::Kill(canvasGroup);
    canvasGroup->alpha = 0;
}

}  // namespace Quillon
