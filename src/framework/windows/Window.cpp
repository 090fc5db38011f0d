/*
 * Turns window keys and screen types into text, and window keys into template addresses, from two
 * constant tables. The row names are more than log text: WindowAddress builds the address from
 * them, both for registering a template and for finding it.
 */
#include "framework/windows/Window.h"

#include <array>
#include <utility>

namespace Quillon {

namespace {

// A new key needs a row here and a larger array size. Without a row its name is its number and
// AllWindows leaves it out.
constexpr std::array<std::pair<Window, std::string_view>, 29> kWindowNames{{
    {Window::None, "None"},
    {Window::MainNavigation, "MainNavigation"},
    {Window::Gameplay, "Gameplay"},
    {Window::CommonInfoPopup, "CommonInfoPopup"},
    {Window::OutOfSpaceScreen, "OutOfSpaceScreen"},
    {Window::GameOverScreen, "GameOverScreen"},
    {Window::ExitConfirmationPopup, "ExitConfirmationPopup"},
    {Window::SettingPopup, "SettingPopup"},
    {Window::CoinBankPopup, "CoinBankPopup"},
    {Window::StorePopup, "StorePopup"},
    {Window::OutOfLivesPopup, "OutOfLivesPopup"},
    {Window::OutOfTimePopup, "OutOfTimePopup"},
    {Window::LumoPassScreen, "LumoPassScreen"},
    {Window::GoldenTileRewardScreen, "GoldenTileRewardScreen"},
    {Window::ShopScreen, "ShopScreen"},
    {Window::ChestRewardScreen, "ChestRewardScreen"},
    {Window::RoomViewScreen, "RoomViewScreen"},
    {Window::LumoPassInfoScreen, "LumoPassInfoScreen"},
    {Window::LumoPassNewSeasonPopup, "LumoPassNewSeasonPopup"},
    {Window::PlantRewardScreen, "PlantRewardScreen"},
    {Window::Console, "Console"},
    {Window::LuckyBonusScreen, "LuckyBonusScreen"},
    {Window::FortunePathPopup, "FortunePathPopup"},
    {Window::HowToPlayPopup, "HowToPlayPopup"},
    {Window::ComingSoonPopup, "ComingSoonPopup"},
    {Window::MiniStore, "MiniStore"},
    {Window::DailyPuzzlePromptPopUp, "DailyPuzzlePromptPopUp"},
    {Window::TimedEventPopup, "TimedEventPopup"},
    {Window::DebugPanel, "DebugPanel"},
}};

// Indexed by the value of ScreenType, so the order must follow the enum: Replace is 1 and reads
// the second name.
constexpr std::array<std::string_view, 3> kTypeNames{"Additive", "Replace", "Additive_Hide"};

}  // namespace

std::string WindowName(Window window) {
    for (const auto& [key, name] : kWindowNames)
        if (key == window) return std::string(name);
    // Value 14 has no row, so its name is "14" and its address "windows/14".
    return std::to_string(static_cast<int>(window));
}

std::string ScreenTypeName(ScreenType type) {
    int value = static_cast<int>(type);
    // Both bounds are tested because any int can be cast to the enum; 3 comes back as "3".
    if (value >= 0 && value < static_cast<int>(kTypeNames.size())) return std::string(kTypeNames[value]);
    return std::to_string(value);
}

std::string WindowAddress(Window window) {
    return "windows/" + WindowName(window);
}

const std::vector<Window>& AllWindows() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The 29 rows give 28 keys, in row order.
    static const std::vector<Window> all = [] {
        std::vector<Window> keys;
        for (const auto& [key, name] : kWindowNames)
            if (key != Window::None) keys.push_back(key);
        return keys;
    }();
    return all;
}

}  // namespace Quillon
