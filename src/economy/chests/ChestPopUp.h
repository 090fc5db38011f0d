#pragma once

// The older, inline presentation of a level chest: a panel that lists the chest's rewards as rows of
// picture and amount and grants them at once. No chest flow hands it a chest any more.

#include <cstdint>
#include <functional>

#include "economy/chests/ChestManager.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Quillon {

// One reward row.
class RewardPrefab : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Label> amount;
};

class ChestPopUp : public engine::Component {
public:
    engine::Ref<engine::Object> rewardShowLayout;
    ChestRewards chestReward;
    engine::Ref<engine::ui::Label> chestTxt;
    ChestType chestType = ChestType::None;
    ChestRewardData chestData;
    // Builds one reward row (carrying a RewardPrefab) under the given parent.
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object> parent)> chestRewardPrefab;
    engine::Ref<RewardPrefab> rewardPrefab;

    void SetUpChest(const ChestRewards& chest, std::int32_t level);
    void ClaimButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween fade_;
};

}  // namespace Quillon
