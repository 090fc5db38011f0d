/*
 * Linear lookups over the records' lists: an unknown theme id gives nullopt, while a reward type
 * without an entry gives an empty string.
 */
#include "economy/collections/CollectionData.h"

namespace Quillon {

std::optional<std::string> Theme::GetThemeBg(const std::string& id) const {
    for (const auto& item : themeItems)
        if (item.themeId == id) return item.themeSprite;
    return std::nullopt;
}

std::string RewardResourcesData::GetSprite(RewardType rewardType) const {
    for (const auto& entry : rewardresourceList)
        if (entry.rewardType == rewardType) return entry.rewardSprite;
    return {};
}

}  // namespace Quillon
