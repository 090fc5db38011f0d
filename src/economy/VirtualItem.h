#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "economy/resources/ListenerList.h"

namespace Quillon {

// The kinds of inventory item. The number is stored in the player data file inside each item.
enum class VirtualItemType : int {
    CURRENCY = 0,
    CONSUMABLE = 1,
    EQUIPABLE = 2,
    UPGRADABLE = 3,
    POWERUP = 4,
};

// One item of the player's inventory, as the player data file stores it: the records hold a settled
// balance and a pending one (collectedBalance), into which every grant goes until the home screen folds it.
// The operations are the item's own; the resource manager picks among them by the item's type and saves.
class VirtualItem {
public:
    virtual ~VirtualItem() = default;

    std::string itemId;
    VirtualItemType virtualItemType;

    // Raised after a currency's balance changes; nothing in the game subscribes to it.
    static inline ListenerList<> onCurrencyBalanceChanged;
    static void invokeCurrencyBalanceChangedListeners();

    virtual int GetBalance() const { return 0; }
    virtual bool Buy() { return false; }
    virtual void Give(int quantity);
    virtual void Take(int quantity);
    virtual bool CanAfford() const { return false; }
    virtual std::string GetPurchaseCurrency() const { return "COIN_CURRENCY"; }
    virtual int GetPurchaseValue() const { return 100; }
    // Takes the price through the resource manager, which saves.
    void DeductCurrencyBalance(const std::string& purchaseCurrency, int puchasePrice);

protected:
    VirtualItem(std::string id, VirtualItemType type) : itemId(std::move(id)), virtualItemType(type) {}
    // The type's name for log lines.
    virtual std::string_view TypeName() const = 0;
};

// Coins and the build currency (lotus). Folding the pending balance in bounds the sum by maxBalance.
class Currency : public VirtualItem {
public:
    static constexpr int kDefaultMaxBalance = 9999999;

    explicit Currency(std::string id, int maxBalance = kDefaultMaxBalance) : Currency(std::move(id), 0, maxBalance) {}
    Currency(std::string id, int startBalance, int maxBalance)
        : VirtualItem(std::move(id), VirtualItemType::CURRENCY), balance(startBalance), maxBalance(maxBalance) {}

    int balance = 0;
    int collectedBalance = 0;
    int maxBalance = kDefaultMaxBalance;

    int MaxBalance() const { return maxBalance; }
    // Settled plus pending, saturating.
    int GetBalance() const override;
    // Adds to the pending balance (saturating); the bound applies only when folding.
    void Give(int quantity) override;
    // Settled first, then pending, never below zero; a negative quantity takes nothing.
    void Take(int quantity) override;
    int GetNonCollectedBalance() const { return balance; }
    int GetCollectedBalance() const { return collectedBalance; }
    // Folds pending into settled, bounded by 0..maxBalance; what lies above the bound is dropped.
    void UpdateBalance();
    void ResetBalance() { balance = 0; }

protected:
    std::string_view TypeName() const override { return "Currency"; }
};

// Undo, super-undo and mixer. The purchase price and currency are recorded but not used for buying.
class PowerUp : public VirtualItem {
public:
    PowerUp(std::string id, std::string purchaseCurrency, int purchasePrice)
        : VirtualItem(std::move(id), VirtualItemType::POWERUP),
          purchasePrice(purchasePrice),
          purchaseCurrency(std::move(purchaseCurrency)) {}

    int purchasePrice = 0;
    std::string purchaseCurrency;
    int balance = 0;
    int collectedBalance = 0;

    int GetBalance() const override;
    void Give(int quantity) override;
    void Take(int quantity) override;
    int GetNonCollectedBalance() const { return balance; }
    int GetCollectedBalance() const { return collectedBalance; }
    // Folds pending into settled with no bound but the int's own.
    void UpdateBalance();
    // Only the settled balance counts: a pending grant cannot be used until it has been shown.
    bool isAvailable() const { return balance > 0; }

protected:
    std::string_view TypeName() const override { return "PowerUp"; }
};

// The inventory table: item id to item.
using Inventory = std::map<std::string, std::shared_ptr<VirtualItem>>;

// The five items of the game, in the order they are registered and given their starting balances.
struct StoreItems {
    static constexpr std::string_view COINS_ITEM_ID = "COIN_CURRENCY";
    static constexpr std::string_view BUILD_CURRENCY_ITEM_ID = "BUILD_CURRENCY";
    static constexpr std::string_view UNDO_POWERUP_ITEM_ID = "UNDO_POWERUP";
    static constexpr std::string_view RETUR3_POWERUP_ITEM_ID = "RETUR3_POWERUP";
    static constexpr std::string_view SHUFFLE_POWERUP_ITEM_ID = "SHUFFLE_POWERUP";
    static constexpr std::array<std::string_view, 5> kIds = {
        COINS_ITEM_ID, BUILD_CURRENCY_ITEM_ID, UNDO_POWERUP_ITEM_ID, RETUR3_POWERUP_ITEM_ID, SHUFFLE_POWERUP_ITEM_ID};

    // A fresh item for one of the five ids, with nothing in it; nullptr for any other id.
    static std::shared_ptr<VirtualItem> MakeFresh(std::string_view itemId);
    // Whether the item is of the class that its id needs; any item fits an id that is not one of the five.
    static bool FitsItsId(const VirtualItem& item);
};

}  // namespace Quillon
