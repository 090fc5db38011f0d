#pragma once

// The owner of the player's inventory and the only way the game reads or changes a balance. It holds the
// table of the five items (coins, lotus and the three power-ups), grants into the pending balances, spends
// from settled then pending, folds pending into settled when the home screen shows it, and writes the
// player data file after every change. One manager lives for the whole run.

#include <string>
#include <string_view>

#include "economy/VirtualItem.h"
#include "economy/resources/ListenerList.h"
#include "engine/scene/Object.h"

namespace Quillon {

class PlayerResourceManager : public engine::Component {
public:
    static inline engine::Ref<PlayerResourceManager> Instance;
    // Turns on the development log lines of Give and Take.
    static inline bool debugMode = true;

    static inline const std::string COINS_ITEM_ID{StoreItems::COINS_ITEM_ID};
    static inline const std::string BUILD_CURRENCY_ITEM_ID{StoreItems::BUILD_CURRENCY_ITEM_ID};
    static inline const std::string UNDO_POWERUP_ITEM_ID{StoreItems::UNDO_POWERUP_ITEM_ID};
    static inline const std::string RETUR3_POWERUP_ITEM_ID{StoreItems::RETUR3_POWERUP_ITEM_ID};
    static inline const std::string SHUFFLE_POWERUP_ITEM_ID{StoreItems::SHUFFLE_POWERUP_ITEM_ID};

    // The live inventory; the player data file stores this very table, and loading it makes the loaded
    // table the live one.
    static inline Inventory StoreInventory;

    // Called after every Give, Take and fold.
    static inline ListenerList<> onStoreGiveCallback;
    static void invokeStoreGiveCallback();

    // The items InitializeStoreItems built last; kept for inspection only.
    std::shared_ptr<Currency> coins, buildCurency;
    std::shared_ptr<PowerUp> undoPowerUp, return3PowerUp, shufflePowerUp;

    // Registers whichever of the five items the table lacks; an item already there keeps its balances.
    static void InitializeStoreItems();

    // The item's total (settled plus pending); -1 with "Invalid Item ID" for an unknown id or type.
    static int GetBalance(std::string_view itemId);
    // Settled / pending balance of a currency or power-up; -1 with "Invalid Item ID" otherwise.
    static int GetNonCollectedBalance(std::string_view itemId);
    static int GetCollectedBalance(std::string_view itemId);
    int GetCoinBalance() const { return GetBalance(COINS_ITEM_ID); }
    int GetBuildCurrencyBalance() const { return GetBalance(BUILD_CURRENCY_ITEM_ID); }
    static int GetMaxBalance(std::string_view itemId);

    // Adds to the pending balance, saves and calls the store-give listeners. An unknown id changes nothing.
    static void Give(std::string_view itemId, int quantity = 1);
    // Takes from settled then pending, never below zero, saves and calls the listeners. A negative
    // quantity or an unknown id changes nothing.
    static void Take(std::string_view itemId, int quantity = 1);
    // Folds the pending balance into the settled one, saves and calls the listeners.
    static void UpdateToPlayerData(std::string_view itemId);
    // A currency's settled balance becomes 0; saves.
    static void ResetBalance(std::string_view itemId);

    void AddCoins(int quantity);
    void AddBuildCurrency(int quantity);
    // Callers test the balance first; an overdraft stops at zero.
    void DeductCoins(int quantity);
    void DeductBuildCurrency(int quantity);

    static bool Buy(std::string_view itemId);
    static std::string GetPurchaseCurrency(std::string_view itemId);
    static int GetPurchaseValue(std::string_view itemId);

    // Points the two currency fields at the table's entries.
    void LoadDataForInspector();
    void updateValueStoreItems() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    class Owner;
    // Writes the player data file when its manager is there.
    static void Save();
    static VirtualItem* Find(std::string_view itemId);
};

}  // namespace Quillon
