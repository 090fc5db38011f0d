/*
 * Decides which widgets the home window shows for the player's highest unlocked level and which
 * page the player lands on. Awake fixes the onboarding layout once, while OnEnable refreshes the
 * coin bank each time the window comes up. The feature widgets start hidden in the template and
 * are only ever switched on here, by level. BlockScreen and UnblockScreen bracket the reward
 * chain, and the unblock is what triggers the page jump. Progress is read from GlobalVariables,
 * but BankAmount and ReturnPage work on their arguments and the configuration alone.
 */
#include "economy/home/MainNavigationScreen.h"

#include "economy/home/HomeServices.h"
#include "economy/home/NavigationHandler.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/loading/UiLoadingScreen.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"

#include <algorithm>

namespace Quillon {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;
using Key = PlayerPrefWrapper::PlayerPrefKeys;

bool MainNavigationScreen::IsOnboarding() {
    return GlobalVariables::HighestUnlockedLevel <= QuillonConfig::LEVEL_TO_SHOW_NAVIGATION_BAR;
}

std::int32_t MainNavigationScreen::BankAmount(std::int32_t highestUnlockedLevel, std::int32_t startLevel) {
    // The difference is widened to 64 bits before the multiplication, so extreme levels cannot
    // overflow. Level 20 with start level 1 gives 190; level 60 gives 590, which is cut to 480; a
    // start level above the highest level gives 0.
    long long amount =
        (static_cast<long long>(highestUnlockedLevel) - startLevel) * QuillonConfig::PER_LEVEL_COIN_MULTIPLIER;
    return static_cast<std::int32_t>(std::clamp<long long>(amount, 0, QuillonConfig::COINS_TARGET));
}

std::optional<TabType> MainNavigationScreen::ReturnPage(bool previousGameDailyPuzzle, std::int32_t currentSelectedLevel,
                                                        std::int32_t highestUnlockedLevel) {
    if (previousGameDailyPuzzle) return TabType::DailyPuzzle;
    // The remainder is 0 when the highest level is 6, 11, 16 and so on, right after each block of
    // five levels; the `>= 2` test keeps out level 1, whose remainder is also 0.
    if (currentSelectedLevel >= QuillonConfig::SHOW_ALL_BUTTON_ON_LEVEL && highestUnlockedLevel >= 2 &&
        (highestUnlockedLevel - 1) % 5 == 0)
        return TabType::CustomizePlace;
    return std::nullopt;
}

void MainNavigationScreen::Awake() {
    Instance = this;
    if (IsOnboarding()) {
        if (navigationHandler && navigationHandler->navScrollView)
            navigationHandler->navScrollView->SetDraggable(false);
        for (auto& object : onboardingUICollection)
            if (object) object->SetActive(false);
        if (playButton) {
            playButton->Rect().SetAnchor({0.5f, 0});
            playButton->Rect().SetAnchoredPosition({0, 300});
        }
        HomeServices::RecordDashboardOpen("dashboard_open");
    }
    ShowGoldenTileBarByLevel();
    if (lumoPassWidget && GlobalVariables::HighestUnlockedLevel >= QuillonConfig::LUMO_PASS_UNLOCK_LEVEL)
        lumoPassWidget->SetActive(true);
    if (luckyBonusWidget && GlobalVariables::HighestUnlockedLevel >= QuillonConfig::LUCKY_BONUS_UNLOCK_LEVEL)
        luckyBonusWidget->SetActive(true);
}

void MainNavigationScreen::ShowGoldenTileBarByLevel() {
    if (goldenTileProgressBar &&
        GlobalVariables::HighestUnlockedLevel >= GlobalVariables::unlockGoldenProgressBarAtLevel)
        goldenTileProgressBar->SetActive(true);
}

void MainNavigationScreen::OnEnable() {
    if (UiLoadingScreen::Instance) UiLoadingScreen::Instance->HideLoadingScreen();
    BankInitCheck();
    if (bankPopUp && GlobalVariables::HighestUnlockedLevel >= QuillonConfig::MINIMUM_LEVEL_FOR_BANK)
        bankPopUp->SetActive(true);
    if (fortunePopUp && GlobalVariables::HighestUnlockedLevel >= QuillonConfig::MINIMUM_LEVEL_FOR_FORTUNE_PATH)
        fortunePopUp->SetActive(true);
    // Removed again in OnDisable with the same object and method, so a hidden window does not
    // react to level starts.
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED,
                                   Callback(this, &MainNavigationScreen::OnLevelStarted));
}

void MainNavigationScreen::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED,
                                      Callback(this, &MainNavigationScreen::OnLevelStarted));
}

void MainNavigationScreen::OnDestroy() {
    // Guarded, because a newer window may already have put itself in Instance.
    if (Instance.Get() == this) Instance.Reset();
}

void MainNavigationScreen::OnLevelStarted(const EventSystem::Payload& /*arg*/) {
    ShowGoldenTileBarByLevel();
}

void MainNavigationScreen::BlockScreen() {
    if (screenBlocker) screenBlocker->SetActive(true);
}

void MainNavigationScreen::UnblockScreen() {
    if (screenBlocker) screenBlocker->SetActive(false);
    // The flag is read before it is cleared below, and cleared whichever page comes out, so one
    // daily puzzle sends the player to that page only once.
    auto page = ReturnPage(GlobalVariables::ifPreviousGameDailyPuzzle, GlobalVariables::CurrentSelectedLevelIndex,
                           GlobalVariables::HighestUnlockedLevel);
    GlobalVariables::ifPreviousGameDailyPuzzle = false;
    if (!page) return;
    auto handler = navigationHandler ? navigationHandler : NavigationHandler::Instance;
    if (handler) handler->ScrollNavigationTo(*page);
}

void MainNavigationScreen::BankInitCheck() {
    int startLevel =
        PlayerPrefWrapper::HasKey(Key::start_level) ? PlayerPrefWrapper::GetPlayerPrefsInt(Key::start_level, 1) : 1;
    if (coinInBank) coinInBank->SetText(std::to_string(BankAmount(GlobalVariables::HighestUnlockedLevel, startLevel)));
}

engine::Vec2 MainNavigationScreen::GetGoldenTileRewardPosition() const {
    return globalGoldenTileReward ? globalGoldenTileReward->Rect().WorldPosition() : engine::Vec2{};
}

}  // namespace Quillon
