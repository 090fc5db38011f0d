/*
 * Decides what the player's record holds at start-up and moves it between the file, the live
 * inventory and GlobalVariables. Loading pushes the file's contents out to those two, and saving
 * gathers them back into data before the write, so a change made only in data's level fields is
 * overwritten by the next SaveData. The first-start grants go through the inventory's owner when
 * one is registered, else straight into data. While saves are held, SaveData only notes that a
 * write is due, and the last release performs it.
 */
#include "framework/save/PlayerDataFile.h"

#include <fmt/format.h>

#include "framework/save/DataSerializer.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

// Without an owner the record's own table is the live one, and the copies in LoadOrCreate and
// SaveData then have the same table on both sides.
Inventory& PlayerDataFile::LiveInventory() {
    return inventoryOwner ? inventoryOwner->StoreInventory() : data.storeInventory;
}

bool PlayerDataFile::LoadOrCreate(int sessionNumber) {
    bool firstStart = false;
    // Only a first session without a file skips the load. Session 1 with a file loads it, and
    // session 5 without one ends in the error branch below.
    if (sessionNumber == 1 && !DataSerializer::CheckForFile(kFileName)) {
        data = PlayerData();
        _AddFirstStartData();
        firstStart = true;
    } else if (auto loaded = DataSerializer::Load<PlayerData>(kFileName)) {
        data = std::move(*loaded);
        // Repair has to come before the lines below, since levelKey is optional and is
        // dereferenced there.
        data.Repair();
        LiveInventory() = data.storeInventory;
        GlobalVariables::HighestUnlockedLevelKey = *data.levelKey;
        GlobalVariables::HighestUnlockedLevel = data.levelIndex;
        QuillonUtils::Log("Done with Loading");
    } else {
        QuillonUtils::Log(" Error with Loading..");
        data = PlayerData();
        _AddFirstStartData();
        SaveData();
        firstStart = true;
    }
    return firstStart;
}

void PlayerDataFile::_AddFirstStartData() {
    struct Grant {
        std::string_view id;
        int amount;
    };
    static constexpr Grant grants[] = {
        {StoreItems::COINS_ITEM_ID, QuillonConfig::DEFAULT_COIN_BALANCE},
        {StoreItems::BUILD_CURRENCY_ITEM_ID, QuillonConfig::DEFAULT_BUILD_CURRENCY_BALANCE},
        {StoreItems::SHUFFLE_POWERUP_ITEM_ID, QuillonConfig::DEFAULT_SHUFFLE_POWERUP_BALANCE},
        {StoreItems::UNDO_POWERUP_ITEM_ID, QuillonConfig::DEFAULT_UNDO_POWERUP_BALANCE},
        {StoreItems::RETUR3_POWERUP_ITEM_ID, QuillonConfig::DEFAULT_RETURN3_POWERUP_BALANCE},
    };
    if (inventoryOwner) {
        // The items must be in the table before anything is given to them.
        inventoryOwner->InitializeStoreItems();
        for (const auto& grant : grants) {
            inventoryOwner->Give(grant.id, grant.amount);
            inventoryOwner->UpdateToPlayerData(grant.id);
        }
    } else {
        // Without the resource manager the items are made here, already settled, so the save stays whole.
        QuillonUtils::LogWarning("Store Manager not found");
        for (const auto& grant : grants) {
            auto item = StoreItems::MakeFresh(grant.id);
            // The cast gives null for an item of another class, so the amount lands in the balance
            // the item really has. It is the settled balance, with nothing left pending.
            if (auto* currency = dynamic_cast<Currency*>(item.get())) currency->balance = grant.amount;
            if (auto* powerUp = dynamic_cast<PowerUp*>(item.get())) powerUp->balance = grant.amount;
            data.storeInventory[std::string(grant.id)] = item;
        }
    }
    data.levelIndex = 0;
}

bool PlayerDataFile::SaveData() {
    // True here means that the save was noted, not that it was written.
    if (heldSaves_ > 0) {
        savePending_ = true;
        return true;
    }
    data.storeInventory = LiveInventory();
    data.levelKey = GlobalVariables::HighestUnlockedLevelKey;
    data.levelIndex = GlobalVariables::HighestUnlockedLevel;
    return DataSerializer::Save(kFileName, data);
}

bool PlayerDataFile::ReleaseSaves() {
    // With two holds and three saves asked for, the first release lowers the count to 1 and writes
    // nothing, and the second writes once. A release without a hold leaves the count at 0.
    if (heldSaves_ > 0) --heldSaves_;
    if (heldSaves_ > 0 || !savePending_) return true;
    savePending_ = false;
    return SaveData();
}

void PlayerDataFile::UpdateHighestUnlockedLevel() {
    // With 5 as the highest level, winning level 4 returns here, while winning level 5 gives 6 and
    // the key "6_0".
    if (GlobalVariables::CurrentSelectedLevelIndex < GlobalVariables::HighestUnlockedLevel) return;
    GlobalVariables::HighestUnlockedLevel = GlobalVariables::CurrentSelectedLevelIndex + 1;
    GlobalVariables::HighestUnlockedLevelKey = std::to_string(GlobalVariables::HighestUnlockedLevel) + "_0";
    QuillonUtils::Log(fmt::format("HighestUnlockedLevel: {0}, HighestUnlockedLevelKey{1}",
                                  GlobalVariables::HighestUnlockedLevel, GlobalVariables::HighestUnlockedLevelKey));
    SaveData();
}

void PlayerDataFile::_AddDefaultData() {
    for (auto id : {StoreItems::COINS_ITEM_ID, StoreItems::BUILD_CURRENCY_ITEM_ID}) {
        if (inventoryOwner) {
            inventoryOwner->Give(id, 9999);
        } else if (auto found = data.storeInventory.find(std::string(id)); found != data.storeInventory.end()) {
            // This raises the pending balance and not the settled one, and nothing is saved in
            // this branch.
            if (auto* currency = dynamic_cast<Currency*>(found->second.get())) currency->collectedBalance += 9999;
        }
    }
}

}  // namespace Quillon
