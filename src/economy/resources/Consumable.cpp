/*
 * Sells a counted item one unit at a time: the price is checked against the balance the resource
 * manager reports, deducted from that currency, and only then is one unit added.
 */
#include "economy/resources/Consumable.h"

#include "economy/resources/PlayerResourceManager.h"
#include "economy/resources/ResourceRules.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void Consumable::Give(int quantity) {
    balance = ResourceRules::SaturatingAdd(balance, quantity);
}

void Consumable::Take(int quantity) {
    // Without this return a negative quantity would raise the balance, as 5 - (-2) is 7.
    if (quantity < 0) return;
    balance = balance < quantity ? 0 : balance - quantity;
}

bool Consumable::CanAfford() const {
    int bank = PlayerResourceManager::GetBalance(purchaseCurrency);
    QuillonUtils::Log("Currency in Bank - " + std::to_string(bank) + " Required - " + std::to_string(purchasePrice));
    return bank >= purchasePrice;
}

bool Consumable::Buy() {
    if (!CanAfford()) {
        QuillonUtils::LogWarning("Not enough cash!!");
        return false;
    }
    DeductCurrencyBalance(purchaseCurrency, purchasePrice);
    Give(1);
    return true;
}

}  // namespace Quillon
