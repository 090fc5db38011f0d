#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

// The remote settings of the reward multiplier: from which level it is offered, how long its cool-down
// lasts and by how much it multiplies the level's coins. Remote configuration sends it as JSON by field
// name, and the last one received is cached in the preferences.
struct RVRewardMultiplierData {
    int minimumLevelForRewardMultiplier = 41;
    double duration = 1200.0;  // seconds
    int rewardMultiplier = 3;

    std::string ToJson() const;
    // Fields that the text leaves out keep their defaults. Nothing for text that is not such a record.
    static std::optional<RVRewardMultiplierData> FromJson(std::string_view text);
};

}  // namespace Quillon
