#pragma once

// The home window: a pager of five pages (Rooms, decoration, Home, daily puzzles, collections) over the
// theme's backdrop, the top bar and the bottom navigation bar. It shows the feature widgets by the
// highest unlocked level, writes the coin bank's amount, blocks input while the home reward chain runs,
// and on the chain's end decides which page a player coming back from a level sees. Up to level 5 it
// is in the onboarding layout: the pager cannot be dragged and the play button sits at the bottom.

#include "economy/home/TabType.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "framework/events/Callback.h"
#include "framework/windows/ScreenBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quillon {

class NavigationHandler;

class MainNavigationScreen : public ScreenBase, public engine::ui::IPointerClickHandler {
public:
    static inline engine::Ref<MainNavigationScreen> Instance;

    engine::Ref<engine::Object> globalGoldenTileReward;
    engine::Ref<engine::Object> screenBlocker;
    engine::Ref<engine::Object> goldenTileProgressBar;
    engine::Ref<engine::Object> lumoPassWidget;
    engine::Ref<engine::Object> luckyBonusWidget;
    engine::Ref<engine::Object> bankPopUp;
    engine::Ref<engine::Object> fortunePopUp;
    engine::Ref<engine::ui::Label> coinInBank;
    std::vector<engine::Ref<engine::Object>> onboardingUICollection;
    engine::Ref<NavigationHandler> navigationHandler;
    engine::Ref<engine::Object> playButton;

    void BlockScreen();
    // Hides the blocker, then applies the return-from-level page rule.
    void UnblockScreen();
    void BankInitCheck();
    engine::Vec2 GetGoldenTileRewardPosition() const;
    void OnPointerClick(engine::ui::PointerEvent&) override {}

    // The coin bank's amount: (highest level - start level) x 10, within 0 .. 480.
    static std::int32_t BankAmount(std::int32_t highestUnlockedLevel, std::int32_t startLevel);
    // The page a player coming back from a level should see, or nothing to stay.
    static std::optional<TabType> ReturnPage(bool previousGameDailyPuzzle, std::int32_t currentSelectedLevel,
                                             std::int32_t highestUnlockedLevel);
    static bool IsOnboarding();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowGoldenTileBarByLevel();
    void OnLevelStarted(const EventSystem::Payload& arg);
};

// The template, registered under WindowAddress(Window::MainNavigation).
engine::Ref<engine::Object> MainNavigationTemplate(engine::Ref<engine::Object> parent);
// Registers the home window's template and the door transition's.
void RegisterHomeTemplates();

}  // namespace Quillon
