/*
 * Chooses the first window from the player's highest unlocked level and sees to it that the
 * loading overlay goes away on either path.
 */
#include "framework/launch/HomeSceneEntryFlow.h"

#include "framework/loading/UiLoadingScreen.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

void HomeSceneEntryFlow::Start() {
    auto screens = ScreenManager::Instance;
    if (!screens) return;
    if (GlobalVariables::HighestUnlockedLevel == QuillonConfig::DIRECT_ENTRY_LEVEL) {
        // The game type is set before the screen change, so the gameplay window finds it already
        // chosen when it opens.
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        // Gameplay gets a callback that hides the overlay.
        screens->ChangeScreen(Window::Gameplay, ScreenType::Replace, false, [] {
            if (auto overlay = UiLoadingScreen::Instance) overlay->HideLoadingScreen();
        });
    } else {
        // The home window hides the overlay itself once it is ready.
        screens->ChangeScreen(m_StartupScreen, ScreenType::Replace, true);
    }
}

}  // namespace Quillon
