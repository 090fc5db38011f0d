/*
 * A click makes the button non-interactive, runs the OnCooling hook and schedules EnableButton,
 * which reverses both after cooldownInterval. Without a button found in Start, nothing is
 * switched.
 */
#include "framework/widgets/ButtonCooldown.h"

namespace Quillon {

void ButtonCooldown::Start() {
    button = GetObject().Get<engine::ui::Button>();
    if (!button) return;
    engine::Ref<ButtonCooldown> self(this);
    button->onClick.Add(
        [self] {
            if (self) self->StartButtonCooldown();
        },
        self);
}

void ButtonCooldown::StartButtonCooldown() {
    if (!button) return;
    button->SetInteractable(false);
    OnCooling();
    Invoke([this] { EnableButton(); }, cooldownInterval);
}

void ButtonCooldown::EnableButton() {
    if (!button) return;
    button->SetInteractable(true);
    OnCooled();
}

// Cancelling drops the pending enable, so it is done here at once; otherwise hiding the object
// during a cooldown would leave the button non-interactive.
void ButtonCooldown::OnDisable() {
    CancelInvoke();
    EnableButton();
}

void CustomTileCooldown::OnCooling() {
    button->transition = engine::ui::Selectable::Transition::None;
}

void CustomTileCooldown::OnCooled() {
    button->transition = engine::ui::Selectable::Transition::ColorTint;
}

}  // namespace Quillon
