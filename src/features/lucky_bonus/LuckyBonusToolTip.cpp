/*
 * Fills a tooltip with the contents of a chest and remembers each object it builds in
 * instantiatedObjects, rows and separators alike. SetView only appends to that list; OnDisable is
 * what destroys the objects and empties it, so a tooltip is disabled before it is filled anew.
 */
#include "features/lucky_bonus/LuckyBonusToolTip.h"

#include <fmt/format.h>

#include "economy/collections/SpriteManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Quillon {

namespace {
// Falls back to the default resources, so a row gets its picture even while no SpriteManager is
// live.
std::string RewardSprite(RewardType type) {
    if (auto sprites = SpriteManager::Instance) return sprites->rewardResourcesData.GetSprite(type);
    return SpriteManager::DefaultRewardResources().GetSprite(type);
}
}  // namespace

void LuckyBonusToolTip::SetView(const std::vector<LuckyBonusRewardItem::ChestRewardData>* rewardList) {
    if (!rewardList || !rewardObject || !parent) return;
    for (std::size_t i = 0; i < rewardList->size(); ++i) {
        const auto& entry = (*rewardList)[i];
        auto row = rewardObject(parent);
        if (auto image = row->GetInChildren<engine::ui::Image>(true)) image->picture = RewardSprite(entry.rewardType);
        if (auto label = row->GetInChildren<engine::ui::Label>(true)) label->SetText(fmt::format("x{}", entry.value));
        instantiatedObjects.push_back(row);
        row->SetActive(true);
        // Three rewards get two pluses. Writing i + 1 < size() avoids size() - 1, which would wrap
        // on an empty unsigned size.
        if (i + 1 < rewardList->size() && plusObject) {
            auto plus = plusObject(parent);
            plus->SetActive(true);
            instantiatedObjects.push_back(plus);
        }
    }
}

void LuckyBonusToolTip::OnDisable() {
    for (auto& object : instantiatedObjects)
        if (object) engine::Object::Destroy(object);
    instantiatedObjects.clear();
}

}  // namespace Quillon
