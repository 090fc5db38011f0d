/*
 * Buys a one-time item and wears it: the price is checked and deducted only while the item is
 * unowned, so buying it again costs nothing, equips it once more and still answers true.
 */
#include "economy/resources/Equipable.h"

#include "economy/resources/PlayerResourceManager.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

bool Equipable::CanAfford() const {
    int bank = PlayerResourceManager::GetBalance(purchaseCurrency);
    QuillonUtils::Log("Currency in Bank - " + std::to_string(bank) + " Required - " + std::to_string(purchasePrice));
    return bank >= purchasePrice;
}

bool Equipable::Buy() {
    if (!isPurchased) {
        if (!CanAfford()) {
            QuillonUtils::LogWarning("Not enough cash!!");
            return false;
        }
        DeductCurrencyBalance(purchaseCurrency, purchasePrice);
        isPurchased = true;
    }
    equipNow();
    return true;
}

}  // namespace Quillon
