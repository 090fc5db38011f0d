#pragma once

// The lucky bonus's tooltip of a chest's contents: one row per reward, a plus between rows.

#include <vector>

#include "engine/scene/Object.h"
#include "features/lucky_bonus/LuckyBonusRewardItem.h"

namespace Quillon {

class LuckyBonusToolTip : public engine::Component {
public:
    engine::Ref<engine::Object> parent;
    engine::Ref<engine::Object> rewardObject;
    engine::Ref<engine::Object> plusObject;
    std::vector<engine::Ref<engine::Object>> instantiatedObjects;

    void SetView(const std::vector<LuckyBonusRewardItem::ChestRewardData>* rewardList);

protected:
    void OnDisable() override;
};

}  // namespace Quillon
