#pragma once

// The gameplay window's screen: the theme backdrop behind the board, the level label, the daily-puzzle
// countdown panel, the golden-tile counter, the banner area and the hidden developer panel. The board,
// the tray, the power-up bar and the level flow are built into the same window by its template.

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "framework/windows/ScreenBase.h"

namespace engine::ui {
class Label;
}

namespace Quillon {

class GamePlayScreen : public ScreenBase {
public:
    static inline engine::Ref<GamePlayScreen> Instance;
    engine::Ref<engine::Object> dailyPuzzleTimerPanel;
    engine::Ref<engine::Object> goldenTileCountPanel;
    engine::Ref<engine::ui::Label> goldenTileCollectedCountText;
    engine::Ref<engine::Object> themeHolder;
    engine::Ref<engine::Object> debugOptions;
    // Fills the developer panel's place as the window is built; only the development build sets it.
    static inline std::function<void(engine::Ref<engine::Object>)> buildDebugOptions;
    // The level number over the board: "Level 12", or "Daily Puzzle".
    engine::Ref<engine::ui::Label> levelLabel;

    void UpdateTheme();
    void ShowBannerAdsIfLevelIsNotOne();
    void ToggleGoldenTileCollectionPanel(bool show);
    void UpdateGoldenTileCount(const std::string& goldenTileCountString);
    void ToggleDebugOptions(bool isActive);
    void ToggleDebugOptions() { ToggleDebugOptions(false); }
    void EnableSafeArea() {}
    // Writes the level label from the level being played.
    void UpdateLevelLabel();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};

// Builds the whole gameplay window: backdrop, board, tray, power-up bar, HUD, level flow.
engine::Ref<engine::Object> GamePlayScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
