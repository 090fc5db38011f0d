/*
 * Fills the strip from a reward list and keeps a reference to each icon it makes, so that
 * reopening or disabling the component destroys those icons before the list is emptied.
 */
#include "features/timed_event/TimedEventToolTip.h"

#include "economy/chests/ChestServices.h"
#include "engine/ui/Image.h"

namespace Quillon {

void TimedEventToolTip::SetView(const std::vector<TimedEventRewardIcon>* rewardList) {
    if (!rewardList || !rewardObject || !parent) return;
    // Opening the strip again shows the list once, not twice.
    Clear();
    for (const auto& reward : *rewardList) {
        auto icon = rewardObject(parent);
        if (!icon) continue;
        if (auto image = icon->GetInChildren<engine::ui::Image>(true))
            image->picture = ChestServices::RewardSprite(reward.rewardType);
        // An icon without an image still joins the list, so Clear removes it too.
        instantiatedObjects.push_back(icon);
        icon->SetActive(true);
    }
}

void TimedEventToolTip::OnDisable() {
    Clear();
}

void TimedEventToolTip::Clear() {
    for (auto& icon : instantiatedObjects)
        if (icon) engine::Object::Destroy(icon);
    instantiatedObjects.clear();
}

}  // namespace Quillon
