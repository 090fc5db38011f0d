#include "features/lumo_pass/LumoPassNewSeasonPopup.h"

#include "features/lumo_pass/LumoPassScreen.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

bool LumoPassNewSeasonPopup::ShowPopup() {
    if (!PlayerPrefWrapper::GetPlayerPrefsBool(Key::lumo_pass_season_started, false)) return false;
    auto manager = ScreenManager::Instance;
    if (!manager) return false;
    manager->ChangeScreen(Window::LumoPassNewSeasonPopup, ScreenType::Additive);
    // The new season is due from here on, so a quit while the popup shows still starts it on the pass.
    PlayerPrefWrapper::SetSecurePlayerPrefsBool(Key::lumopass_reset_detected, true);
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::lumo_pass_season_started, false);
    return true;
}

void LumoPassNewSeasonPopup::OnCloseClick() {
    PlayerPrefWrapper::SetSecurePlayerPrefsBool(Key::lumopass_reset_detected, true);
    if (auto manager = ScreenManager::Instance)
        manager->ChangeScreen(Window::LumoPassScreen, ScreenType::Replace, false, [] {
            if (auto screen = LumoPassScreen::Instance) screen->RefreshNewSeason();
        });
    if (onPopupClosed) onPopupClosed();
}

}  // namespace Quillon
