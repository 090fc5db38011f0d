#pragma once

// An item that rises through eight paid levels, each dearer than the last. The game builds none; the class
// keeps the type code UPGRADABLE meaningful.

#include <array>
#include <string>

#include "economy/VirtualItem.h"

namespace Quillon {

class Upgradable : public VirtualItem {
public:
    static constexpr std::array<int, 8> UPGRADE_VALUE_LEVEL = {300, 1000, 2500, 5000, 10000, 20000, 50000, 100000};

    Upgradable(std::string id, std::string purchaseCurrency,
               int maximumLevel = static_cast<int>(UPGRADE_VALUE_LEVEL.size()), int currentLevel = 0)
        : VirtualItem(std::move(id), VirtualItemType::UPGRADABLE),
          currentLevel(currentLevel),
          maximumLevel(maximumLevel),
          purchaseCurrency(std::move(purchaseCurrency)) {}

    int currentLevel = 0;
    int maximumLevel = 0;
    std::string purchaseCurrency;

    int GetBalance() const override { return currentLevel; }
    // The price of the next level; the last level's price once the table ends.
    int GetPurchaseValue() const override;
    std::string GetPurchaseCurrency() const override { return purchaseCurrency; }
    bool CanAfford() const override;
    bool canUpgrade() const;
    bool Buy() override;

protected:
    std::string_view TypeName() const override { return "Upgradable"; }
};

}  // namespace Quillon
