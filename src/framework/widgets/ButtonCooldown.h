#pragma once

// Makes the button on its object non-interactive for a short time after each click, so that a quick
// second tap cannot act twice. CustomTileCooldown does the same for a tile, also dropping the tint
// while it cools.

#include "engine/ui/Button.h"

namespace Quillon {

class ButtonCooldown : public engine::Component {
public:
    float cooldownInterval = 1;
    engine::Ref<engine::ui::Button> button;

    void StartButtonCooldown();
    void EnableButton();

protected:
    void Start() override;
    void OnDisable() override;
    virtual void OnCooling() {}
    virtual void OnCooled() {}
};

class CustomTileCooldown : public ButtonCooldown {
public:
    CustomTileCooldown() { cooldownInterval = 0.1f; }

protected:
    void OnCooling() override;
    void OnCooled() override;
};

}  // namespace Quillon
