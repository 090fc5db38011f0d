/*
 * Gives boards a theme to play with before the collection page has been opened. Awake settles the
 * reward table and the default theme, and OnEnable then publishes that theme through
 * GlobalVariables, so the two must run in this order. From Start on, the unlocked tables are
 * rebuilt once when the player data has loaded and again at each change to the home window.
 */
#include "economy/collections/DefaultDataManager.h"

#include "economy/collections/CollectionManager.h"
#include "economy/collections/CollectionRules.h"
#include "economy/collections/CollectionsPage.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

#include <memory>

namespace Quillon {

namespace {
// The unlocked tables as the collection page would deal them, for boards played before it opens.
void RebuildWithoutPage() {
    const auto art = CollectionRowArt();
    std::size_t tiles = 0;
    // Without an instance the count stays 0; otherwise it is the sum over the levels, so levels
    // with 2, 0 and 4 tiles give 6.
    if (auto defaults = DefaultDataManager::Instance)
        for (const auto& [level, entry] : defaults->collectionReward.journeyRewardHolder)
            tiles += entry.tileRewards.size();
    // Enough tile cells for every tile: the page deals them all.
    CollectionManager::RebuildUnlocked(art, kCollectionThemesPerRow, tiles);
}
}  // namespace

void DefaultDataManager::Awake() {
    // A table already filled in on the component wins over the shared one.
    if (collectionReward.journeyRewardHolder.empty() && journeyTable) collectionReward = *journeyTable;
    if (defaultData.defaultTheme.themeId.empty()) {
        Theme themes;
        Tile tiles;
        CollectionRules::BuildItems(collectionReward, themes, tiles);
        // The loop runs to its end, so the last item with the default id is taken.
        for (const auto& item : themes.themeItems)
            if (item.themeId == GlobalVariables::defaultThemeId) defaultData.defaultTheme = item;
        // Without a match the id alone is filled in and the theme's other fields stay as they
        // were.
        if (defaultData.defaultTheme.themeId.empty())
            defaultData.defaultTheme.themeId = GlobalVariables::defaultThemeId;
        themeCollection = themes;
    }
}

void DefaultDataManager::OnEnable() {
    if (!Instance) Instance = this;
    GlobalVariables::selectedThemeId = GlobalVariables::defaultThemeId;
    // The entry is a copy made at this moment; one that is already there is kept.
    if (!GlobalVariables::unlockedThemeBgHolder.contains(GlobalVariables::defaultThemeId))
        GlobalVariables::unlockedThemeBgHolder.emplace(GlobalVariables::defaultThemeId,
                                                       std::make_shared<const ThemeItem>(defaultData.defaultTheme));
}

void DefaultDataManager::Start() {
    ScreenManager::OnScreenChange.Add(
        [](Window window) {
            if (window == Window::MainNavigation) RebuildWithoutPage();
        },
        this);
    StartRoutine(RebuildOnceDataLoads());
}

engine::Routine DefaultDataManager::RebuildOnceDataLoads() {
    co_await engine::Until([] { return PlayerDataManager::IsPlayerDataLoaded(); });
    RebuildWithoutPage();
}

void DefaultDataManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

QuillAudioClip DefaultDataManager::GetThemeUnlockedAudio(std::int32_t level) const {
    // The level must match exactly: with themes at 0 and 10, level 10 gets the second theme's clip
    // and level 11 the default one.
    for (const auto& item : themeCollection.themeItems)
        if (item.unlockLevel == level) return item.themeAudio;
    return defaultData.defaultTheme.themeAudio;
}

}  // namespace Quillon
