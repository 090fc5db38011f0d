#pragma once

// The short pause of a power-up button after a board starts: not interactable for `cooldownInterval`
// seconds, then interactable again when its power-up's tutorial has been shown.

#include "board/level/PowerUpType.h"
#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace engine::ui {
class Button;
}

class PowerupButtonsCooldown : public engine::Component {
public:
    float cooldownInterval = 1.0f;
    Quillon::PowerUpType powerupType = Quillon::PowerUpType::Undo;
    engine::Ref<engine::ui::Button> button;

    void StartButtonCooldown();
    void EnableButton();
    bool CanInteractWithPowerup() const;
    void Callback_LevelStarted(const Quillon::EventSystem::Payload& arg);
    void Callback_SublevelStarted(const Quillon::EventSystem::Payload& arg);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Counts scheduled calls, so that only the latest one acts.
    int pending_ = 0;
};
