#pragma once

// Shows a UI particle effect only while the player has UI effects switched on.

#include "engine/scene/Object.h"

namespace Quillon {

class UIParticleEffect : public engine::Component {
public:
    engine::Ref<engine::Object> uiParticle;
    bool enableParticle = true;

    void EnableAndDisableEffect(bool value);

protected:
    void Start() override;
};

}  // namespace Quillon
