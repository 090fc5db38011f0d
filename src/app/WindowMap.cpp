/*
 * Keeps the pairing of window keys and template addresses in one table and copies it into a
 * ScreenManager on request. The table holds plain address strings, so nothing here checks that a
 * template is registered under them. The home scene calls FillWindowMap while it is being built,
 * before its entry flow is added.
 */
#include "app/WindowMap.h"

#include "framework/windows/ScreenManager.h"

namespace Quillon::app {

// Made on the first call and shared afterwards, so the reference stays valid. Window::None has no
// entry. List a key only once: a std::map built from a list keeps one entry for equal keys and
// drops the others without a word.
const std::map<Window, std::string>& WindowMap() {
    // One line a window; a window whose template is not registered yet is refused when opened.
    static const std::map<Window, std::string> map{
        {Window::MainNavigation, "windows/MainNavigation"},
        {Window::Gameplay, "windows/Gameplay"},
        {Window::CommonInfoPopup, "windows/CommonInfoPopup"},
        {Window::OutOfSpaceScreen, "windows/OutOfSpaceScreen"},
        {Window::GameOverScreen, "windows/GameOverScreen"},
        {Window::ExitConfirmationPopup, "windows/ExitConfirmationPopup"},
        {Window::SettingPopup, "windows/SettingPopup"},
        {Window::CoinBankPopup, "windows/CoinBankPopup"},
        {Window::StorePopup, "windows/StorePopup"},
        {Window::OutOfLivesPopup, "windows/OutOfLivesPopup"},
        {Window::OutOfTimePopup, "windows/OutOfTimePopup"},
        {Window::LumoPassScreen, "windows/LumoPassScreen"},
        {Window::GoldenTileRewardScreen, "windows/GoldenTileRewardScreen"},
        {Window::ShopScreen, "windows/ShopScreen"},
        {Window::ChestRewardScreen, "windows/ChestRewardScreen"},
        {Window::RoomViewScreen, "windows/RoomViewScreen"},
        {Window::LumoPassInfoScreen, "windows/LumoPassInfoScreen"},
        {Window::LumoPassNewSeasonPopup, "windows/LumoPassNewSeasonPopup"},
        {Window::PlantRewardScreen, "windows/PlantRewardScreen"},
        {Window::Console, "windows/Console"},
        {Window::LuckyBonusScreen, "windows/LuckyBonusScreen"},
        {Window::FortunePathPopup, "windows/FortunePathPopup"},
        {Window::HowToPlayPopup, "windows/HowToPlayPopup"},
        {Window::ComingSoonPopup, "windows/ComingSoonPopup"},
        {Window::MiniStore, "windows/MiniStore"},
        {Window::DailyPuzzlePromptPopUp, "windows/DailyPuzzlePromptPopUp"},
        {Window::TimedEventPopup, "windows/TimedEventPopup"},
        {Window::DebugPanel, "windows/DebugPanel"},
    };
    return map;
}

void FillWindowMap(ScreenManager& manager) {
    // Runs in sorted key order, not in the order of the lines above, with one SetScreen call for
    // each key.
    for (const auto& [window, address] : WindowMap())
        manager.SetScreen(window, address);
}

}  // namespace Quillon::app
