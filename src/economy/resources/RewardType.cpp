/*
 * Translates between reward types and their names through one table indexed by the enum's number,
 * so both directions stay in step.
 */
#include "economy/resources/RewardType.h"

#include <array>

namespace Quillon {

namespace {
// The order must follow the enum's numbers: "Coin" stands at index 1 because RewardType::Coin is
// 1. A new type needs its name at its own index and a larger array size.
constexpr std::array<std::string_view, 11> kNames = {"Chest",
                                                     "Coin",
                                                     "Lifeinfinity",
                                                     "BuildCurrency",
                                                     "Return3Powerups",
                                                     "UndoPowerups",
                                                     "ShufflePowerups",
                                                     "LifeUnlimitedForMin",
                                                     "GoldenTile",
                                                     "Theme",
                                                     "Tile"};
}

std::string_view RewardTypeName(RewardType type) {
    auto index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[index] : std::string_view();
}

std::optional<RewardType> RewardTypeFromName(std::string_view name) {
    // The match is exact and case-sensitive: "Tile" gives index 10, "tile" gives nothing.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<RewardType>(i);
    return std::nullopt;
}

}  // namespace Quillon
