#pragma once

// One golden trail: it flies to its destination while its tile picture spins and its particles show, then
// goes back to its pool.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"

namespace Quillon {

class GoldenTileMover : public engine::Component {
public:
    void SetDestination(engine::Ref<engine::Object> destination);
    void SetDestinationAndMove(engine::Ref<engine::Object> destination);
    // Does nothing without a destination.
    void MoveToDestination();

    float duration = 1;
    engine::Ref<engine::Object> goldenTile;
    engine::Ref<engine::Object> ringsParticle;
    engine::Ref<engine::Object> sparklesParticle;
    float tileRotation = 720;  // end rotation of the picture, degrees, taken literally
    engine::tween::RotateMode mode = engine::tween::RotateMode::Beyond360;
    engine::Ref<engine::Object> destination;
};

}  // namespace Quillon
