#pragma once

// The keys of the game's windows and the ways of showing one. Features name a window only by its key;
// the window map decides which template it is. The values are compared by callers and never stored.

#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

enum class Window : int {
    None = 0,
    MainNavigation = 1,
    Gameplay = 2,
    CommonInfoPopup = 3,
    OutOfSpaceScreen = 4,
    GameOverScreen = 5,
    ExitConfirmationPopup = 6,
    SettingPopup = 7,
    CoinBankPopup = 8,
    StorePopup = 9,
    OutOfLivesPopup = 10,
    OutOfTimePopup = 11,
    LumoPassScreen = 12,
    GoldenTileRewardScreen = 13,
    ShopScreen = 15,
    ChestRewardScreen = 16,
    RoomViewScreen = 18,
    LumoPassInfoScreen = 20,
    LumoPassNewSeasonPopup = 22,
    PlantRewardScreen = 23,
    Console = 24,
    LuckyBonusScreen = 25,
    FortunePathPopup = 26,
    HowToPlayPopup = 27,
    ComingSoonPopup = 29,
    MiniStore = 30,
    DailyPuzzlePromptPopUp = 31,
    TimedEventPopup = 32,
    DebugPanel = 33,
};

// How a window is shown: Replace takes the place of the full screen and everything over it; Additive
// lays it over what is shown; Additive_Hide also hides the window below once the new one is ready.
// Any other value counts as Additive.
enum class ScreenType : int {
    Additive = 0,
    Replace = 1,
    Additive_Hide = 2,
};

// The row name ("MainNavigation"), or the number for a value that has no row.
std::string WindowName(Window window);
std::string ScreenTypeName(ScreenType type);

// The content address of a window's template: "windows/" followed by the row name.
std::string WindowAddress(Window window);
// Every key but None, in value order.
const std::vector<Window>& AllWindows();

}  // namespace Quillon
