#pragma once

// The lucky bonus's tooltip of a chest's contents: one row per reward, a plus between rows.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "features/lucky_bonus/LuckyBonusRewardItem.h"

namespace Quillon {

class LuckyBonusToolTip : public engine::Component {
public:
    engine::Ref<engine::Object> parent;
    // Builders of one row (a picture and a label among its children) and of the separator.
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object> parent)> rewardObject;
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object> parent)> plusObject;
    std::vector<engine::Ref<engine::Object>> instantiatedObjects;

    void SetView(const std::vector<LuckyBonusRewardItem::ChestRewardData>* rewardList);

protected:
    void OnDisable() override;
};

}  // namespace Quillon
