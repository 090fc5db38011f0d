#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/VirtualItem.h"
#include "engine/storage/NrbfObject.h"
#include "engine/storage/NrbfReader.h"

namespace Quillon {

// The root of "playerData.dat": the highest unlocked level and the whole inventory. The inventory holds the
// live items themselves, so a save stores what the game shows.
struct PlayerData {
    static constexpr std::string_view kClassName = "Quillon.PlayerData";
    // The game's code library as the save files name it.
    static constexpr std::string_view kLibrary = "Quillon, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    std::optional<std::string> levelKey;  // the highest unlocked level and "_0"; none in a new record
    std::int32_t levelIndex = 0;
    Inventory storeInventory;

    std::shared_ptr<engine::NrbfObject> ToNrbf() const;
    // Throws engine::NrbfError for a graph that is not a player's data.
    static PlayerData FromNrbf(const engine::NrbfObject& root);
    static void RegisterClasses(engine::NrbfRegistry& registry);

    // After loading: adds each of the five items that is missing or of the wrong class, and mends a level
    // below 1 or a key that is no level key. Answers whether anything had to be mended.
    bool Repair();
};

}  // namespace Quillon
