/*
 * Rebuilds the theme and tile lists and the unlocked tables in one fixed order: clear them and
 * read the journey table, deal the items to row shapes, unlock what was dealt, then read the
 * selection. Rebuild takes the shapes from the page's real cells and fills those cells on the way;
 * RebuildUnlocked uses equal shapes for its rows and works on local lists. Both write the unlocked
 * tables in GlobalVariables, so each run replaces the result of the one before.
 */
#include "economy/collections/CollectionManager.h"

#include "economy/collections/CollectionRules.h"
#include "economy/collections/DefaultDataManager.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

// Logs the global before replacing it, so the first log line still shows the previous selection.
void ReadSelection() {
    QuillonUtils::Log("GlobalVariables.selectedThemeId" + GlobalVariables::selectedThemeId);
    QuillonUtils::Log("playerprefs : " + PlayerPrefWrapper::GetPlayerPrefsString(
                                             PlayerPrefWrapper::PlayerPrefKeys::selected_theme_bg, ""));
    GlobalVariables::selectedThemeId = CollectionManager::GetSelectedTheme();
}

// Empties the unlocked tables and fills both lists anew from the journey table.
void BuildLists(Theme& themes, Tile& tiles) {
    GlobalVariables::unlockedThemeBgHolder.clear();
    GlobalVariables::unlockedTileHolder.clear();
    themes.themeItems.clear();
    tiles.tileItems.clear();
    // Without a DefaultDataManager both lists stay empty after the clearing, so the steps that
    // follow deal nothing and unlock nothing.
    if (auto defaults = DefaultDataManager::Instance)
        CollectionRules::BuildItems(defaults->collectionReward, themes, tiles);
}

}  // namespace

std::string CollectionManager::GetSelectedTheme() {
    return PlayerPrefWrapper::GetPlayerPrefsString(PlayerPrefWrapper::PlayerPrefKeys::selected_theme_bg,
                                                   GlobalVariables::defaultThemeId);
}

void CollectionManager::OnEnable() {
    Instance = this;
    Rebuild();
}

void CollectionManager::OnDestroy() {
    // A newer page may have taken Instance over in its OnEnable; destroying the older one must not
    // clear that reference.
    if (Instance.Get() == this) Instance.Reset();
}

void CollectionManager::Rebuild() {
    BuildLists(themeCollection, tileCollection);

    std::vector<CollectionRules::RowShape> shapes;
    // A missing row counts as having no cells: it takes no items, yet keeps its place, so deal[r]
    // still lines up with collectionItems[r].
    for (const auto& row : collectionItems)
        shapes.push_back({row ? row->themes.size() : 0, row ? row->tiles.size() : 0});
    auto deal = CollectionRules::Deal(shapes, themeCollection.themeItems.size(), tileCollection.tileItems.size());

    for (std::size_t r = 0; r < collectionItems.size(); ++r) {
        auto& row = collectionItems[r];
        if (!row) continue;
        if (r < collectionBgData.collectionSpriteHolders.size())
            row->SetCollectionSpriteData(collectionBgData.collectionSpriteHolders[r]);
        for (std::size_t c = 0; c < deal[r].themes.size(); ++c) {
            const auto& item = themeCollection.themeItems[deal[r].themes[c]];
            auto& cell = row->themes[c];
            // A missing cell still uses up its item, since it counts in the row's size; the item
            // is not shown, but Unlock below still handles it.
            if (!cell) continue;
            cell->SetThemeId(item.themeId);
            cell->SetThemeImage(item.themeSprite);
            cell->SetThemeForground(item.themeForegroundSprite);
            cell->unlockIndex(item.unlockLevel);
        }
        for (std::size_t c = 0; c < deal[r].tiles.size(); ++c) {
            const auto& item = tileCollection.tileItems[deal[r].tiles[c]];
            auto& cell = row->tiles[c];
            if (!cell) continue;
            cell->SetTileId(item.tileId);
            cell->SetTileImage(item.tileSprite);
            cell->unlockIndex(item.unlockLevel);
        }
    }
    CollectionRules::Unlock(deal, collectionBgData, themeCollection, tileCollection,
                            GlobalVariables::HighestUnlockedLevel, GlobalVariables::unlockedThemeBgHolder,
                            GlobalVariables::unlockedTileHolder);
    ReadSelection();
}

void CollectionManager::RebuildUnlocked(const CollectionBgData& art, std::size_t themesPerRow,
                                        std::size_t tilesPerRow) {
    Theme themes;
    Tile tiles;
    BuildLists(themes, tiles);
    std::vector<CollectionRules::RowShape> shapes(art.collectionSpriteHolders.size(), {themesPerRow, tilesPerRow});
    auto deal = CollectionRules::Deal(shapes, themes.themeItems.size(), tiles.tileItems.size());
    CollectionRules::Unlock(deal, art, themes, tiles, GlobalVariables::HighestUnlockedLevel,
                            GlobalVariables::unlockedThemeBgHolder, GlobalVariables::unlockedTileHolder);
    // Copied after Unlock, which has by then given each dealt theme its row's music.
    if (auto defaults = DefaultDataManager::Instance) defaults->themeCollection = themes;
    ReadSelection();
}

}  // namespace Quillon
