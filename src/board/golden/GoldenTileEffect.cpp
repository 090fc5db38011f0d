/*
 * Spawns pooled trails on the main canvas and hands them to GoldenTileMover for the flight. The
 * pool is made on the first request and found by name from then on; the level-completed event
 * despawns it while this component is enabled. mainCanvas and finalDestination have to be set
 * before the first trail is requested.
 */
#include "board/golden/GoldenTileEffect.h"

#include "board/golden/GoldenTileMover.h"
#include "engine/scene/Templates.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/pool/PoolHandler.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;

GoldenTileEffect::GoldenTileEffect() {
    instance = this;
}

void GoldenTileEffect::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                   Callback(this, &GoldenTileEffect::CallbackOnLevelCompleted), 5);
}

void GoldenTileEffect::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED,
                                      Callback(this, &GoldenTileEffect::CallbackOnLevelCompleted));
}

void GoldenTileEffect::CreateGoldenTileEffectInstance(engine::Vec2 position) {
    const auto pool = PoolHandler::pInstance;
    if (!pool) {
        QuillonUtils::LogWarning("GoldenTileEffect: no object pool, no golden trail");
        return;
    }
    const std::string name(poolName);
    if (!pool->PoolExists(name)) {
        const auto address = goldenEffectPrefab;
        // The factory captures the template address by value, so it does not depend on this
        // component still existing when the pool calls it.
        pool->CreatePool(
            name, 1,
            [address](engine::Ref<engine::Object> parent) { return engine::Templates::Instantiate(address, parent); },
            mainCanvas, false);
    }
    auto trail = pool->SpawnElementFromPool(name, goldenEffectPrefab, false);
    if (!trail) return;
    trail->SetActive(true);
    trail->SetParent(mainCanvas, true);
    trail->Rect().SetWorldPosition(position);
    if (auto mover = trail->Get<GoldenTileMover>()) {
        // The destination goes in before the call, which returns at once without one and would
        // leave the trail standing at its start.
        mover->destination = finalDestination;
        mover->MoveToDestination();
    }
}

void GoldenTileEffect::CallbackOnLevelCompleted(const EventSystem::Payload& /*arg*/) {
    if (const auto pool = PoolHandler::pInstance) pool->DeSpawnPool(std::string(poolName));
}

}  // namespace Quillon
