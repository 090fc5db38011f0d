/*
 * Finds a level's substitute in two steps, first the country and then the level key, using find so
 * that a miss adds no entry to either map.
 */
#include "board/rules/CountryBasedLevelData.h"

namespace Quillon {

std::string CountryBasedLevelData::GetUpdatedLevelIfCurrentLevelFound(std::string_view country,
                                                                      std::string_view currentLevel) const {
    const auto map = updateLevelBasedOnRegionData.find(std::string(country));
    if (map == updateLevelBasedOnRegionData.end()) return {};
    const auto found = map->second.find(std::string(currentLevel));
    // An entry stored with an empty text looks the same here as no entry; IsLevelKeyExist tells
    // the two apart.
    return found == map->second.end() ? std::string{} : found->second;
}

bool CountryBasedLevelData::IsLevelKeyExist(std::string_view country, std::string_view currentLevel) const {
    const auto map = updateLevelBasedOnRegionData.find(std::string(country));
    return map != updateLevelBasedOnRegionData.end() && map->second.contains(std::string(currentLevel));
}

}  // namespace Quillon
