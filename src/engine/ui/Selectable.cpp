/*
 * Combines the control's own switch, the canvas groups above it and the current press into one
 * visible state. The pointer handlers and SetInteractable change the flags and then call
 * RefreshState, which works out the tint or scale again from them.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Drops the press, so switching back on does not show the control as still held.
    if (!interactable) pressed_ = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && Enabled() && CanvasGroup::AllowsInteraction(GetObject());
}

Ref<Graphic> Selectable::Target() const {
    if (targetGraphic) return targetGraphic;
    return GetObject().Get<Graphic>();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (event.button != 0 || !IsInteractable()) return;
    pressed_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEvent& /*event*/) {
    pressed_ = false;
    RefreshState();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Puts back the untinted colour and resting scale, so a press cut short leaves no trace.
    if (auto target = Target(); target && transition == Transition::ColorTint) target->stateTint = Color::White();
    if (scaled_) {
        Rect().SetLocalScale(restScale_);
        scaled_ = false;
    }
}

void Selectable::RefreshState() {
    bool usable = interactable_ && CanvasGroup::AllowsInteraction(GetObject());
    bool pressed = pressed_ && usable;
    if (transition == Transition::ColorTint) {
        if (auto target = Target()) target->stateTint = !usable ? disabledColor : pressed ? pressedColor : normalColor;
    } else if (auto target = Target(); target && transition == Transition::None) {
        target->stateTint = Color::White();
    }
    // Acts only when the press changes. Otherwise a held control would take its shrunken scale as
    // the resting one and shrink each frame: 0.95, then 0.9025.
    if (transition == Transition::Scale && pressed != scaled_) {
        // The resting scale is read at the press, so tweens on the scale between presses are kept.
        if (pressed) restScale_ = Rect().LocalScale();
        Rect().SetLocalScale(pressed ? restScale_ * pressedScale : restScale_);
        scaled_ = pressed;
    }
}

}  // namespace engine::ui
