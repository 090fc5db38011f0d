/*
 * Writes the reward multiplier settings as JSON and reads them back under the same three field
 * names, which must therefore change together in both methods.
 */
#include "services/remote_config/RVRewardMultiplierData.h"

#include <limits>

#include "engine/storage/JsonValue.h"

namespace Quillon {

std::string RVRewardMultiplierData::ToJson() const {
    auto json = engine::JsonValue::Object();
    json.Set("minimumLevelForRewardMultiplier", minimumLevelForRewardMultiplier);
    json.Set("duration", duration);
    json.Set("rewardMultiplier", rewardMultiplier);
    return json.Dump();
}

std::optional<RVRewardMultiplierData> RVRewardMultiplierData::FromJson(std::string_view text) {
    try {
        auto json = engine::JsonValue::Parse(text);
        auto root = json.Ref();
        if (root.GetType() != engine::JsonRef::Type::Object) return std::nullopt;
        RVRewardMultiplierData data;
        // Answers false only for a member that is present but unfit; an absent one answers true
        // and leaves the default, such as 41 for the level.
        auto readInt = [&](std::string_view name, int& field) {
            auto member = root.Find(name);
            if (!member) return true;
            auto value = member->AsInteger();
            // The range is checked before narrowing to int: 3000000000 refuses the whole record
            // instead of turning into another number.
            if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
                return false;
            }
            field = static_cast<int>(*value);
            return true;
        };
        if (!readInt("minimumLevelForRewardMultiplier", data.minimumLevelForRewardMultiplier)) return std::nullopt;
        if (!readInt("rewardMultiplier", data.rewardMultiplier)) return std::nullopt;
        if (auto member = root.Find("duration")) data.duration = member->AsDouble();
        return data;
    } catch (const engine::JsonError&) {
        // A JsonError raised while parsing or reading ends as an empty result and does not reach
        // the caller.
        return std::nullopt;
    }
}

}  // namespace Quillon
