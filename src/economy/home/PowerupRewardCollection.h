#pragma once

// The home reward chain's power-up step: the pending power-ups of each kind (super-undo, undo, mixer, in
// that order) fly one kind after another to the play button, which pulses, and are then folded into the
// settled balance.

#include "economy/home/RewardCollectionAnimator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"

#include <functional>

namespace Quillon {

class PowerupRewardCollection : public engine::Component {
public:
    engine::Ref<engine::ui::Image> powerup;
    engine::Ref<engine::Object> levelButton;
    engine::Ref<RewardCollectionAnimator> rewardCollectionAnimator;
    engine::Ref<engine::ui::ParticleSystem> OnRewardCollectionParticleSystem;

    // Calls onComplete once, after the three kinds have been handled.
    void MovePowerupsToLevel(std::function<void()> onComplete);

private:
    void MoveKind(std::size_t index, std::function<void()> onComplete);
};

}  // namespace Quillon
