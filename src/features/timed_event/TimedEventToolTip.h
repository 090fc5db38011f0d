#pragma once

// The strip of reward icons that the popup's gift box opens: one icon for each reward of the art set,
// copied from a template icon. The icons go when the strip closes.

#include <functional>
#include <vector>

#include "economy/tables/FeatureTables.h"
#include "engine/scene/Object.h"

namespace Quillon {

class TimedEventToolTip : public engine::Component {
public:
    engine::Ref<engine::Object> parent;
    // Builds one icon (an object with an image) under the given parent.
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object> parent)> rewardObject;
    std::vector<engine::Ref<engine::Object>> instantiatedObjects;

    // Nothing for a missing list.
    void SetView(const std::vector<TimedEventRewardIcon>* rewardList);

protected:
    void OnDisable() override;

private:
    void Clear();
};

}  // namespace Quillon
