/*
 * Runs a move and a spin of equal duration side by side, then switches the whole trail object off.
 */
#include "board/golden/GoldenTileMover.h"

namespace Quillon {

void GoldenTileMover::SetDestination(engine::Ref<engine::Object> target) {
    destination = target;
}

void GoldenTileMover::SetDestinationAndMove(engine::Ref<engine::Object> target) {
    SetDestination(target);
    MoveToDestination();
}

void GoldenTileMover::MoveToDestination() {
    if (!destination) return;
    if (ringsParticle) ringsParticle->SetActive(true);
    if (sparklesParticle) sparklesParticle->SetActive(true);
    auto trail = GetObjectRef();
    auto move = engine::tween::Move(trail, destination->Rect().WorldPosition(), duration);
    if (!goldenTile) {
        move.OnComplete([trail] {
            if (trail) trail->SetActive(false);
        });
        return;
    }
    // A reused trail may still hold the end angle of its last flight and would then not spin. From
    // 0, the default 720 gives two full turns.
    goldenTile->Rect().SetLocalRotation(0);
    engine::tween::Rotate(goldenTile, tileRotation, duration, mode).OnComplete([trail] {
        if (trail) trail->SetActive(false);
    });
}

}  // namespace Quillon
