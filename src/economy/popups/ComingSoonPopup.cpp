/*
 * Decides whether the end-of-content notice opens, and records the last level it opened for.
 * Closing it hands the shared popup-closed callback to the screen manager.
 */
#include "economy/popups/ComingSoonPopup.h"

#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

bool ComingSoonPopup::ShowPopup() {
    // With a last level of 100, a highest unlocked level of 100 stops here and 101 goes on.
    if (GlobalVariables::HighestUnlockedLevel <= QuillonConfig::LAST_LEVEL_IN_GAME) return false;
    if (PlayerPrefWrapper::GetPlayerPrefsInt(Key::coming_soon_popup_shown_at_level, 0) ==
        QuillonConfig::LAST_LEVEL_IN_GAME)
        return false;
    auto manager = ScreenManager::Instance;
    if (!manager) return false;
    QuillonUtils::LogError("Coming soon");
    manager->ChangeScreen(Window::ComingSoonPopup, ScreenType::Additive);
    // Written after the manager check, so a call without a manager leaves the notice still due.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::coming_soon_popup_shown_at_level, QuillonConfig::LAST_LEVEL_IN_GAME);
    return true;
}

void ComingSoonPopup::OnCloseClick() {
    ScreenManager::Instance->CloseLastAdditiveScreen(PopupBase::onPopupClosed);
}

}  // namespace Quillon
