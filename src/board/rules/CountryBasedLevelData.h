#pragma once

// Per-country level substitutions: for a country code (lower case, as the ad service reports it), level
// key to the key played in its place. Keys are used exactly as given.

#include <string>
#include <string_view>
#include <unordered_map>

namespace Quillon {

class CountryBasedLevelData {
public:
    using UpdateLevelData = std::unordered_map<std::string, std::string>;
    using UpdateBasedOnRegion = std::unordered_map<std::string, UpdateLevelData>;

    // The substitute of `currentLevel` for the country; the empty text when there is none.
    std::string GetUpdatedLevelIfCurrentLevelFound(std::string_view country, std::string_view currentLevel) const;
    bool IsLevelKeyExist(std::string_view country, std::string_view currentLevel) const;

    UpdateBasedOnRegion updateLevelBasedOnRegionData;
};

}  // namespace Quillon
