#pragma once

// The bursts over a cleared triple: one particle system per tray slot, and a triple plays the three
// over its slots.

#include <vector>

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace engine::ui {
class ParticleSystem;
}

namespace Quillon {

class TileMatchEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::ParticleSystem>> bursts;

    void Event_Play_Match3_Effects(const EventSystem::Payload& arg);
    void PlayParticleEffects(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillon
