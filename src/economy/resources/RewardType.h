#pragma once

// The kinds of reward the game hands out; every reward is one of these with an integer amount. The number
// is what tables and saved records hold, and the row's name is what logs and analytics show.

#include <optional>
#include <string_view>

namespace Quillon {

enum class RewardType : int {
    Chest = 0,
    Coin = 1,
    Lifeinfinity = 2,
    BuildCurrency = 3,
    Return3Powerups = 4,
    UndoPowerups = 5,
    ShufflePowerups = 6,
    LifeUnlimitedForMin = 7,
    GoldenTile = 8,
    Theme = 9,
    Tile = 10,
};

// The row's name ("Coin"); "" for a value outside the list.
std::string_view RewardTypeName(RewardType type);
// The row of that name, or nothing.
std::optional<RewardType> RewardTypeFromName(std::string_view name);

}  // namespace Quillon
