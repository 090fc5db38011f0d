#pragma once

// The one table of reward pictures (coins, lotus, power-ups, lives, ...) from which every feature takes
// the picture of a reward that is not a collection item.

#include "economy/collections/CollectionData.h"
#include "engine/scene/Object.h"

namespace Quillon {

class SpriteManager : public engine::Component {
public:
    static inline engine::Ref<SpriteManager> Instance;

    RewardResourcesData rewardResourcesData;

    // The kit's reward pictures for every reward type the game shows.
    static RewardResourcesData DefaultRewardResources();

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillon
