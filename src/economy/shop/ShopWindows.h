#pragma once

// Connects the shop, the mini store, the coin bank, the out-of-lives, daily-puzzle prompt, how-to-play,
// information and coming-soon popups and the collections to the game: their tables, window templates,
// the Collections page of the home window, the home popup sequence's members and the theme music.

#include "economy/tables/GameTables.h"

namespace Quillon {

// Takes the shop, mini store and journey from the launch's tables and registers the windows and builders.
void RegisterShopAndCollections(const GameTables& tables);

}  // namespace Quillon
