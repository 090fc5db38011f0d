/*
 * Offers the daily puzzle at two moments, tracked by one stored marker: no marker means never
 * offered, kArmed means offered once, and kShownAgain means the second offer is used up. ShowPopup
 * tells its caller whether it opened the popup.
 */
#include "economy/popups/DailyPuzzlePromptPopUp.h"

#include "economy/home/NavigationHandler.h"
#include "economy/resources/LivesManager.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {
using Key = PlayerPrefWrapper::PlayerPrefKeys;
constexpr int kArmed = 99;
constexpr int kShownAgain = 0;
}  // namespace

bool DailyPuzzlePromptPopUp::ShowPopup() {
    auto screens = ScreenManager::Instance;
    if (!screens) return false;
    const bool hasMarker = PlayerPrefWrapper::HasKey(Key::daily_puzzle_prompt);
    // After this branch the marker exists, so a later call can only reach the second offer.
    if (GlobalVariables::HighestUnlockedLevel >= QuillonConfig::DAILY_PUZZLE_PROMPT_SHOW_LEVEL && !hasMarker) {
        screens->ChangeScreen(Window::DailyPuzzlePromptPopUp, ScreenType::Additive, true);
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::daily_puzzle_prompt, kArmed);
        return true;
    }
    auto lives = LivesManager::Instance();
    // Needs a restarted task timer, the marker at kArmed and exactly zero lives; with one life
    // left nothing opens and the marker stays armed.
    if (GlobalVariables::IsTaskTimerRestarted && hasMarker &&
        PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::daily_puzzle_prompt, 0) == kArmed && lives &&
        lives->getCurrentLives() == 0) {
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::daily_puzzle_prompt, kShownAgain);
        screens->ChangeScreen(Window::DailyPuzzlePromptPopUp, ScreenType::Additive);
        return true;
    }
    return false;
}

void DailyPuzzlePromptPopUp::ShowDailyPuzzleScreen() {
    // Closes without the popup-closed callback that CloseThisPopUp passes, then scrolls home to
    // the puzzle tab.
    if (auto screens = ScreenManager::Instance) screens->CloseLastAdditiveScreen();
    if (auto navigation = NavigationHandler::Instance) navigation->ScrollNavigationTo(TabType::DailyPuzzle);
}

void DailyPuzzlePromptPopUp::CloseThisPopUp() {
    if (auto screens = ScreenManager::Instance) screens->CloseLastAdditiveScreen(PopupBase::onPopupClosed);
}

}  // namespace Quillon
