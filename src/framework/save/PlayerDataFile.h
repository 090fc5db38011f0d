#pragma once

#include <functional>
#include <string_view>

#include "economy/VirtualItem.h"
#include "framework/save/PlayerData.h"

namespace Quillon {

// What the player data file needs of the inventory's owner (the resource manager), which registers itself
// in PlayerDataFile::inventoryOwner when it is created and removes itself when it goes.
class InventoryOwner {
public:
    virtual ~InventoryOwner() = default;
    // The live inventory table.
    virtual Inventory& StoreInventory() = 0;
    // Registers whichever of the five items the table lacks.
    virtual void InitializeStoreItems() = 0;
    // Adds to an item's pending balance, then folds it into the settled one; each saves the file.
    virtual void Give(std::string_view itemId, int quantity) = 0;
    virtual void UpdateToPlayerData(std::string_view itemId) = 0;
};

// The rules of "playerData.dat", which holds the highest unlocked level and the whole inventory: loading
// it with repairs, the first-start data, saving, and the level advance after a win. The PlayerDataManager
// component runs them at start-up; they need no scene.
//
// An existing readable file is always loaded, whatever the session, so that losing the preferences does
// not wipe the save; a missing or unreadable one gives a new player's data.
class PlayerDataFile {
public:
    static constexpr std::string_view kFileName = "playerData.dat";

    static inline InventoryOwner* inventoryOwner = nullptr;

    // The data last loaded or made.
    PlayerData data;

    // The start-up step: load the file, or make the first-start data (logging " Error with Loading.." unless
    // this is the first session), and save. Answers whether the first-start data were made, after which the
    // welcome bonus is to be reported.
    bool LoadOrCreate(int sessionNumber);

    // Copies the live inventory and the highest level of GlobalVariables into the data and writes the file.
    // False when the write failed; it is then retried with the next save.
    bool SaveData();

    // After a won level: a level beyond the highest unlocked one unlocks the next, and the file is saved.
    // A replayed level changes nothing.
    void UpdateHighestUnlockedLevel();

    // 9999 coins and 9999 lotus, for the developer tools.
    void _AddDefaultData();

    // Saves asked for between these two calls (which nest) are written once, when the outermost hold is
    // released: a new player's start asks for a dozen saves of the same file, each synced to disk.
    // Release answers false when that one write failed.
    void HoldSaves() { ++heldSaves_; }
    bool ReleaseSaves();

private:
    int heldSaves_ = 0;
    bool savePending_ = false;

    void _AddFirstStartData();
    Inventory& LiveInventory();
};

}  // namespace Quillon
