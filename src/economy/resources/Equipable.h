#pragma once

// An item bought once and then worn or taken off, such as a power-up skin. The game builds none; the class
// keeps the type code EQUIPABLE meaningful.

#include <string>

#include "economy/VirtualItem.h"

namespace Quillon {

enum class EquipmentCategory : int {
    UNDO_POWERUP = 0,
    SUFFLE_POWERUP = 1,
    RETURN_POWERUP = 2,
};

class Equipable : public VirtualItem {
public:
    Equipable(std::string id, std::string purchaseCurrency, int purchasePrice, EquipmentCategory category)
        : VirtualItem(std::move(id), VirtualItemType::EQUIPABLE),
          purchasePrice(purchasePrice),
          purchaseCurrency(std::move(purchaseCurrency)),
          equipmentCategory(category) {}

    bool isPurchased = false;
    bool isEquiped = false;
    int purchasePrice = 0;
    std::string purchaseCurrency;
    EquipmentCategory equipmentCategory;

    bool IsPurchased() const { return isPurchased; }
    int GetBalance() const override { return isPurchased ? 1 : 0; }
    void Give(int /*quantity*/) override { isPurchased = true; }
    void Take(int /*quantity*/) override { isPurchased = false; }
    bool CanAfford() const override;
    // Buys it unless already owned, then wears it.
    bool Buy() override;
    std::string GetPurchaseCurrency() const override { return purchaseCurrency; }
    int GetPurchaseValue() const override { return purchasePrice; }
    void equipNow() { isEquiped = true; }
    void unEquipNow() { isEquiped = false; }

protected:
    std::string_view TypeName() const override { return "Equipable"; }
};

}  // namespace Quillon
