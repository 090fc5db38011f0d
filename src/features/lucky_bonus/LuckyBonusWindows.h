#pragma once

// How the lucky bonus joins the game: its window, and its home widget (the lucky-bonus timer and the
// ladder's restart on the home page).

#include <filesystem>

namespace Quillon {

// Reads the board's content from `contentDir` and registers the window and the widget.
void RegisterLuckyBonusWindows(const std::filesystem::path& contentDir);

}  // namespace Quillon
