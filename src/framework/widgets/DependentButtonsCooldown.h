#pragma once

// A group of buttons of which a click on one switches the others off for a while, so that two choices
// cannot be taken at once. Each click starts its own wait; a button comes back with the earliest.

#include "engine/ui/Button.h"

#include <vector>

class DependentButtonsCooldown : public engine::Component {
public:
    float cooldownInterval = 1;
    std::vector<engine::Ref<engine::ui::Button>> buttons;

    void TaskOnClick(int buttonIndex);
    // Switches `button` on again once the interval has passed.
    void EnableButton(engine::Ref<engine::ui::Button> button);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<int> handlers_;  // per button, the id of the click handler added
};
