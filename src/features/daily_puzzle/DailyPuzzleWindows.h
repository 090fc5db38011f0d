#pragma once

// The daily puzzles' place in the game: their tables, the daily-puzzle page, the plant window, the plant
// history on the collection page, and the calls through which the level flow, the level-end windows,
// the top bar and analytics reach the selected day and the completed days.

#include <filesystem>

namespace Quillon {

// `contentDir` holds tables/ and art/.
void RegisterDailyPuzzleWindows(const std::filesystem::path& contentDir);

}  // namespace Quillon
