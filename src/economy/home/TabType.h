#pragma once

namespace Quillon {

// The five pages of the home window, left to right; a page's index in the pager is its value.
enum class TabType : int {
    Rooms = 0,
    CustomizePlace = 1,
    Home = 2,
    DailyPuzzle = 3,
    Collections = 4,
};

}  // namespace Quillon
