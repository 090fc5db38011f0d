/*
 * Enabling adds a click handler to each button that is set and stores its id at the same index; a
 * click disables the other buttons and schedules an enable for each. Disabling the component takes
 * back the waits, the handlers and the disabled state.
 */
#include "framework/widgets/DependentButtonsCooldown.h"

#include "framework/utils/QuillonUtils.h"

void DependentButtonsCooldown::OnEnable() {
    // Zero marks an entry without a handler, such as an unset button, and OnDisable skips it.
    handlers_.assign(buttons.size(), 0);
    engine::Ref<DependentButtonsCooldown> self(this);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        int index = static_cast<int>(i);
        handlers_[i] = buttons[i]->onClick.Add(
            [self, index] {
                if (self) self->TaskOnClick(index);
            },
            self);
    }
}

void DependentButtonsCooldown::TaskOnClick(int buttonIndex) {
    Quillon::QuillonUtils::Log("You have clicked the button #" + std::to_string(buttonIndex));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (static_cast<int>(i) == buttonIndex || !buttons[i]) continue;
        buttons[i]->SetEnabled(false);
        EnableButton(buttons[i]);
    }
}

void DependentButtonsCooldown::EnableButton(engine::Ref<engine::ui::Button> button) {
    Invoke(
        [button] {
            if (button) button->SetEnabled(true);
        },
        cooldownInterval);
}

void DependentButtonsCooldown::OnDisable() {
    // This drops the pending enables, so the last loop has to switch the buttons on itself.
    CancelInvoke();
    for (std::size_t i = 0; i < buttons.size() && i < handlers_.size(); ++i)
        if (buttons[i] && handlers_[i]) buttons[i]->onClick.Remove(handlers_[i]);
    handlers_.clear();
    for (auto& button : buttons)
        if (button) button->SetEnabled(true);
}
