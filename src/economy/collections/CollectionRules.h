#pragma once

// The collection page's rules over plain values: which theme and tile items the journey table gives,
// the unlock test, and how the items are dealt to the page's rows and into the unlocked tables.

#include "economy/collections/CollectionData.h"
#include "economy/tables/ChestTables.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::CollectionRules {

// A theme or tile of journey level L unlocks once level L has been won.
inline bool IsUnlocked(std::int32_t unlockLevel, std::int32_t highestUnlockedLevel) {
    return unlockLevel < highestUnlockedLevel;
}

// Fills both lists from the journey table, in its order: each level's tiles, then its theme.
void BuildItems(const CollectionReward& journey, Theme& themes, Tile& tiles);

// How many theme and tile cells one row has.
struct RowShape {
    std::size_t themeCells = 0;
    std::size_t tileCells = 0;
};

// Which item each cell of each row shows: indices into the item lists, in cell order.
struct RowDeal {
    std::vector<std::size_t> themes;
    std::vector<std::size_t> tiles;
};

// Deals the items to the rows in order, each list with its own running position; items past the last
// cell are left out, rows past the last item get no indices.
std::vector<RowDeal> Deal(const std::vector<RowShape>& rows, std::size_t themeCount, std::size_t tileCount);

// Adds every dealt and unlocked item to the unlocked tables, keeping an id already there. Each dealt
// theme takes its row's music first (rows without art keep the item's).
void Unlock(const std::vector<RowDeal>& deal, const CollectionBgData& art, Theme& themes, const Tile& tiles,
            std::int32_t highestUnlockedLevel, std::map<std::string, std::shared_ptr<const ThemeItem>>& unlockedThemes,
            std::map<std::string, std::string>& unlockedTiles);

}  // namespace Quillon::CollectionRules
