#pragma once

// Puts the level-end windows into the game: registers their templates under their window keys, loads
// the tables they read (chests, journey, fortune chests, golden-tile stages), and connects their calls
// to the neighbours that run in this build (analytics, the currency tracker, the level flow, its
// continue prices, and the player's segment).

#include <filesystem>

namespace Quillon {

void RegisterLevelEndWindows(const std::filesystem::path& contentDir);
// The connections to the running neighbours; tests call it to reach the real classes.
void ConnectLevelEndWindows();

}  // namespace Quillon
