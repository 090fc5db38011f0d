/*
 * Prices and sells the next level of an item, checking the level cap and then the player's balance
 * before it deducts anything.
 */
#include "economy/resources/Upgradable.h"

#include <algorithm>

#include "economy/resources/PlayerResourceManager.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

int Upgradable::GetPurchaseValue() const {
    int last = static_cast<int>(UPGRADE_VALUE_LEVEL.size()) - 1;
    // The clamp keeps the index in the table: level 0 costs 300, level 7 costs 100000, and level 8
    // still reads 100000.
    return UPGRADE_VALUE_LEVEL[std::clamp(currentLevel, 0, last)];
}

bool Upgradable::CanAfford() const {
    return PlayerResourceManager::GetBalance(purchaseCurrency) >= GetPurchaseValue();
}

bool Upgradable::canUpgrade() const {
    if (currentLevel < maximumLevel) return true;
    QuillonUtils::LogWarning("Maximum Value reached");
    return false;
}

bool Upgradable::Buy() {
    if (!canUpgrade()) {
        QuillonUtils::LogWarning("Maximum Upgrade Level reached");
        return false;
    }
    if (!CanAfford()) {
        QuillonUtils::LogWarning("Not enough cash!!");
        return false;
    }
    // The price depends on currentLevel, so it is deducted before the level rises.
    DeductCurrencyBalance(purchaseCurrency, GetPurchaseValue());
    ++currentLevel;
    return true;
}

}  // namespace Quillon
