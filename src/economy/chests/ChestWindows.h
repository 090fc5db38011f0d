#pragma once

// How the chests join the game: their window templates (the chest reward screen and the reward
// multiplier button of the level-complete screen) and the chest manager of the home scene, which
// answers the level-complete screen's unlock events with the loaded chest tables.

#include <memory>

#include "economy/chests/ChestManager.h"

namespace Quillon {

// Keeps the launch's tables for the chest manager and registers the templates.
void RegisterChestWindows(std::shared_ptr<const GameTables> tables);
// The chest manager, filled with the tables that RegisterChestWindows was given (empty ones without).
engine::Ref<ChestManager> CreateChestManager();

inline constexpr const char* kRewardMultiplierButtonAddress = "RewardMultiplierButton";

}  // namespace Quillon
