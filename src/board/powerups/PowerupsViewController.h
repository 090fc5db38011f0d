#pragma once

// The power-up bar of a level: for each of Undo, Mixer and Super-Undo it shows the count owned, else the
// coin price when coins reach it, else "Ad"; and it locks a power-up (grey, lock shown, not
// interactable) until its tutorial has started.

#include <string>

#include "board/level/PowerUpType.h"
#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

class PowerupEntity;

class PowerupsViewController : public engine::Component {
public:
    // Holders and icons take the grey look while locked.
    engine::Ref<engine::Object> shufflePowerupHolder;
    engine::Ref<engine::Object> shufflePowerupIcon;
    engine::Ref<PowerupEntity> shufflepowerup;
    engine::Ref<engine::Object> undoPowerupHolder;
    engine::Ref<engine::Object> undoPowerupIcon;
    engine::Ref<PowerupEntity> undoPowerup;
    engine::Ref<engine::Object> return3PowerupHolder;
    engine::Ref<engine::Object> return3PowerupIcon;
    engine::Ref<PowerupEntity> return3Powerup;

    void Init();
    void CheckForPowerups(const std::string& powerUpItemId, const engine::Ref<PowerupEntity>& powerupEntity,
                          int powerupCost);
    void SetPowerupCost();
    void LockAllPowerups();
    void LockPowerup(PowerUpType powerUpType);
    void UnlockPowerup(PowerUpType powerUpType);
    void RefreshPowerups();
    void Callback_on_ResourceAddedAfterPurchase(const EventSystem::Payload& arg);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Entity, holder and icon of a type; empty for a value that has none.
    struct Parts {
        engine::Ref<PowerupEntity> entity;
        engine::Ref<engine::Object> holder;
        engine::Ref<engine::Object> icon;
    };
    Parts PartsOf(PowerUpType type) const;
};

}  // namespace Quillon
