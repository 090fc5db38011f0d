/*
 * Sends pointer clicks and direct calls through Press, which ignores them while the button is
 * inactive or locked.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEvent& event) {
    if (event.button != 0) return;
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine::ui
