/*
 * Refreshes the gameplay window from global state: enabling it hides the debug panel, settles the
 * banner and rebuilds the backdrop, while Start sets the timer panel and the level label. Widget
 * references may be null, and the methods then skip them. UpdateTheme first registers a newly won
 * theme and then draws the selected one; the order matters because the new theme can already be
 * the selected one.
 */
#include "board/hud/GamePlayScreen.h"

#include <memory>

#include "board/level/LevelServices.h"
#include "economy/collections/DefaultDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void GamePlayScreen::Awake() {
    Instance = this;
}

void GamePlayScreen::OnDestroy() {
    // A newer screen may have registered itself before this one is destroyed, and its reference
    // must survive.
    if (Instance.Get() == this) Instance.Reset();
}

void GamePlayScreen::OnEnable() {
    ToggleDebugOptions();
    ShowBannerAdsIfLevelIsNotOne();
    UpdateTheme();
}

void GamePlayScreen::Start() {
    if (dailyPuzzleTimerPanel)
        dailyPuzzleTimerPanel->SetActive(GlobalVariables::SelectedGameType == GameType::DailyPuzzle);
    UpdateLevelLabel();
}

void GamePlayScreen::ShowBannerAdsIfLevelIsNotOne() {
    if (GlobalVariables::HighestUnlockedLevel > 1)
        LevelServices::ShowBannerAds();
    else
        LevelServices::HideBannerAds();
}

void GamePlayScreen::UpdateTheme() {
    auto defaults = DefaultDataManager::Instance;
    // A theme won with the level just completed is usable at once, before the collections are rebuilt.
    const int last = GlobalVariables::HighestUnlockedLevel - 1;
    // With level 12 as the highest unlocked, the reward table is asked for key "11".
    const std::string lastText = std::to_string(last);
    if (defaults && defaults->collectionReward.Contains(lastText)) {
        const auto& won = defaults->collectionReward.At(lastText).themeReward;
        ThemeItem item;
        item.themeId = won.rewardId;
        item.unlockLevel = last;
        item.themeSprite = won.rewardSprite;
        item.themeForegroundSprite = won.foregroundSprite;
        item.themePrefab = won.themePrefab;
        item.themeAudio = defaults->GetThemeUnlockedAudio(last);
        // An entry already held for this theme is kept, and the item built above is dropped.
        if (!GlobalVariables::unlockedThemeBgHolder.contains(item.themeId))
            GlobalVariables::unlockedThemeBgHolder.emplace(item.themeId, std::make_shared<const ThemeItem>(item));
    }

    ThemeItem theme;
    auto selected = GlobalVariables::unlockedThemeBgHolder.find(GlobalVariables::selectedThemeId);
    if (selected != GlobalVariables::unlockedThemeBgHolder.end() && selected->second) {
        theme = *selected->second;
    } else {
        // If the data manager is missing too, theme keeps its default-constructed value and the
        // prefab check below decides whether anything is drawn.
        QuillonUtils::LogError("There is no Theme Prefab, using default data manager");
        if (defaults) theme = defaults->defaultData.defaultTheme;
    }
    // A won theme is already registered by now, so that step does not depend on a holder.
    if (!themeHolder) return;
    // Old children go first, so repeated calls do not stack backdrops. An empty prefab name then
    // leaves the holder bare.
    for (auto& child : themeHolder->Children())
        engine::Object::Destroy(child);
    if (theme.themePrefab.empty()) {
        QuillonUtils::LogError("There is no Theme Prefab");
        return;
    }
    auto backdrop = engine::Object::Create("Theme_" + theme.themeId, themeHolder);
    backdrop->Rect().Stretch();
    auto image = backdrop->Add<engine::ui::Image>();
    // Pictures in the tables are paths below the art folder.
    image->picture = "art/" + theme.themePrefab;
    // The picture stretches over the whole holder, so it must not take taps.
    image->raycastTarget = false;
}

void GamePlayScreen::ToggleGoldenTileCollectionPanel(bool show) {
    if (goldenTileCountPanel) goldenTileCountPanel->SetActive(show);
}

void GamePlayScreen::UpdateGoldenTileCount(const std::string& goldenTileCountString) {
    if (goldenTileCollectedCountText) goldenTileCollectedCountText->SetText(goldenTileCountString);
}

void GamePlayScreen::ToggleDebugOptions(bool isActive) {
    if (debugOptions) debugOptions->SetActive(isActive);
}

void GamePlayScreen::UpdateLevelLabel() {
    if (!levelLabel) return;
    if (GlobalVariables::SelectedGameType == GameType::DailyPuzzle)
        levelLabel->SetText("Daily Puzzle");
    else
        levelLabel->SetText("Level " + std::to_string(GlobalVariables::CurrentSelectedLevelIndex));
}

}  // namespace Quillon
