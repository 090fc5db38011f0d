#pragma once

// Connects the shop, the mini store, the coin bank, the out-of-lives and daily-puzzle prompt popups and
// the collections to the game: their tables, window templates, the Collections page of the home window,
// the home popup sequence's members and the theme music.

#include <filesystem>

namespace Quillon {

// Reads shop.json, mini_store.json and journey.json from `contentDir`/tables (a broken table stops with
// its name) and registers the windows and builders.
void RegisterShopAndCollections(const std::filesystem::path& contentDir);

}  // namespace Quillon
