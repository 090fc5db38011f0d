#pragma once

// Turns a reward (a type and an amount) into a change of the player's resources or lives. A plain grant
// leaves coins, lotus and power-ups pending, so that the home screen can fly them into the top bar; a grant
// "to main" settles the item at once. Chest screens, shop packs, the bank and the feature rewards call it.

#include "economy/resources/RewardType.h"
#include "engine/scene/Object.h"

namespace Quillon {

class RewardHandler : public engine::Component {
public:
    static engine::Ref<RewardHandler> Instance() { return instance; }

    // Types without an effect (a chest, a golden tile, a theme, a tile) change nothing.
    static void AddRewardOfType(RewardType type, int quantity);
    // The same grant; a currency or power-up then has its whole pending balance folded in.
    static void AddRewardToMainOfType(RewardType type, int quantity);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<RewardHandler> instance;
};

}  // namespace Quillon
