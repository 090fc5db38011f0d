#pragma once

// An item bought one at a time with a currency and used up, such as a pack of hints. The game builds none;
// the class keeps the type code CONSUMABLE meaningful and is bought like any other item.

#include <string>

#include "economy/VirtualItem.h"

namespace Quillon {

class Consumable : public VirtualItem {
public:
    Consumable(std::string id, std::string purchaseCurrency, int purchasePrice, int balance = 0)
        : VirtualItem(std::move(id), VirtualItemType::CONSUMABLE),
          purchasePrice(purchasePrice),
          purchaseCurrency(std::move(purchaseCurrency)),
          balance(balance) {}

    int purchasePrice = 0;
    std::string purchaseCurrency;
    int balance = 0;

    int GetBalance() const override { return balance; }
    void Give(int quantity) override;
    // Takes the quantity, or everything when there is less.
    void Take(int quantity) override;
    bool CanAfford() const override;
    bool Buy() override;
    std::string GetPurchaseCurrency() const override { return purchaseCurrency; }
    int GetPurchaseValue() const override { return purchasePrice; }
    bool isAvailable() const { return balance > 0; }
    void SetPurchaseCurrency(std::string currency) { purchaseCurrency = std::move(currency); }
    void SetPurchaseValue(int price) { purchasePrice = price; }

protected:
    std::string_view TypeName() const override { return "Consumable"; }
};

}  // namespace Quillon
