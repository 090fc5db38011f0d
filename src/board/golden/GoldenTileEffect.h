#pragma once

// The golden trail that flies from a collected golden tile to the level's golden counter. Trails come from a
// pool that grows while many are in flight; a completed level puts every trail away at once.

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

class GoldenTileEffect : public engine::Component {
public:
    static inline engine::Ref<GoldenTileEffect> instance;
    static constexpr std::string_view poolName = "GoldenTileTrailEffect";

    GoldenTileEffect();

    // A trail from `position` (canvas) to the counter.
    void CreateGoldenTileEffectInstance(engine::Vec2 position);

    std::string goldenEffectPrefab = "GoldenTileTrail";  // template address
    engine::Ref<engine::Object> finalDestination;
    engine::Ref<engine::Object> mainCanvas;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CallbackOnLevelCompleted(const EventSystem::Payload& arg);
};

}  // namespace Quillon
