#include "board/hud/GamePlayScreen.h"

#include "board/level/LevelServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void GamePlayScreen::Awake() {
    Instance = this;
}

void GamePlayScreen::OnDestroy() {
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
    if (!themeHolder) return;
    // The selected theme when it is unlocked, else the default one.
    std::string id = GlobalVariables::selectedThemeId;
    if (id.empty() || !GlobalVariables::unlockedThemeBgHolder.contains(id)) {
        if (!id.empty()) QuillonUtils::LogError("There is no Theme Prefab, using default data manager");
        id = GlobalVariables::defaultThemeId;
    }
    for (auto& child : themeHolder->Children())
        engine::Object::Destroy(child);
    auto backdrop = engine::Object::Create("Theme_" + id, themeHolder);
    backdrop->Rect().Stretch();
    auto image = backdrop->Add<engine::ui::Image>();
    image->picture = "art/themes/" + id + ".svg";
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
