#pragma once

// Puts the level-end windows into the game: registers their templates under their window keys, keeps
// the tables they read (chests, journey, fortune chests, golden-tile stages), and connects their calls
// to the neighbours that run in this build (analytics, the currency tracker, the level flow, its
// continue prices, and the player's segment).

#include <memory>

#include "economy/tables/GameTables.h"

namespace Quillon {

// `tables` are the ones the launch loaded for every window; without them no chest or golden stage shows.
void RegisterLevelEndWindows(std::shared_ptr<const GameTables> tables);
// The connections to the running neighbours; tests call it to reach the real classes.
void ConnectLevelEndWindows();

}  // namespace Quillon
