/*
 * Turns the journey table into item lists, spreads their indices over the rows' cells and copies
 * the items already won into the unlocked tables. The three steps run in that order, since Deal
 * needs the list sizes and Unlock reads the lists through Deal's indices. An item that Deal leaves
 * out for want of a cell is not unlocked, whatever its level.
 */
#include "economy/collections/CollectionRules.h"

#include "framework/utils/StringExtensions.h"

namespace Quillon::CollectionRules {

namespace {
// Pictures in the tables are paths below the art folder.
std::string Art(const std::string& path) {
    // An empty path stays empty, so a reward without a picture does not get the bare folder as its
    // address.
    return path.empty() ? path : "art/" + path;
}
}  // namespace

void BuildItems(const CollectionReward& journey, Theme& themes, Tile& tiles) {
    themes.themeItems.clear();
    tiles.tileItems.clear();
    for (const auto& [levelText, collection] : journey.journeyRewardHolder) {
        const std::int32_t level = StringExtensions::ToInt(levelText, 0);
        for (const auto& tile : collection.tileRewards)
            tiles.tileItems.push_back(
                {.unlockLevel = level, .tileId = tile.rewardId, .tileSprite = Art(tile.rewardSprite)});
        const auto& theme = collection.themeReward;
        // Each journey entry adds one theme, even one with empty fields.
        ThemeItem item;
        item.unlockLevel = level;
        item.themeId = theme.rewardId;
        item.themeSprite = Art(theme.rewardSprite);
        item.themeForegroundSprite = Art(theme.foregroundSprite);
        item.themePrefab = theme.themePrefab;
        themes.themeItems.push_back(std::move(item));
    }
}

std::vector<RowDeal> Deal(const std::vector<RowShape>& rows, std::size_t themeCount, std::size_t tileCount) {
    std::vector<RowDeal> deal(rows.size());
    // Both positions carry on from row to row: with 6 themes and rows of 4 cells, row 0 gets 0 to
    // 3 and row 1 gets 4 and 5.
    std::size_t theme = 0;
    std::size_t tile = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].themeCells && theme < themeCount; ++c)
            deal[r].themes.push_back(theme++);
        for (std::size_t c = 0; c < rows[r].tileCells && tile < tileCount; ++c)
            deal[r].tiles.push_back(tile++);
    }
    return deal;
}

void Unlock(const std::vector<RowDeal>& deal, const CollectionBgData& art, Theme& themes, const Tile& tiles,
            std::int32_t highestUnlockedLevel, std::map<std::string, std::shared_ptr<const ThemeItem>>& unlockedThemes,
            std::map<std::string, std::string>& unlockedTiles) {
    for (std::size_t r = 0; r < deal.size(); ++r) {
        for (std::size_t index : deal[r].themes) {
            auto& item = themes.themeItems[index];
            if (r < art.collectionSpriteHolders.size()) item.themeAudio = art.collectionSpriteHolders[r].themeAudio;
            // The table holds its own copy of the item, so the music must be set before that copy
            // is made. With a highest level of 5, level 4 passes and level 5 does not.
            if (IsUnlocked(item.unlockLevel, highestUnlockedLevel) && !unlockedThemes.contains(item.themeId))
                unlockedThemes.emplace(item.themeId, std::make_shared<const ThemeItem>(item));
        }
        for (std::size_t index : deal[r].tiles) {
            const auto& item = tiles.tileItems[index];
            if (IsUnlocked(item.unlockLevel, highestUnlockedLevel) && !unlockedTiles.contains(item.tileId))
                unlockedTiles.emplace(item.tileId, item.tileSprite);
        }
    }
}

}  // namespace Quillon::CollectionRules
