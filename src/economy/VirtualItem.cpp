/*
 * Keeps item balances in two parts, settled and pending, and builds the game's items from their
 * ids. Give adds to the pending part, Take draws on both, and UpdateBalance moves pending into
 * settled and empties it; ResourceRules does the arithmetic. Currency calls the shared listeners
 * from Take and UpdateBalance, while PowerUp calls none. MakeFresh and FitsItsId hold the same
 * pairing of id and class, so a new id needs a branch in both.
 */
#include "economy/VirtualItem.h"

#include "economy/resources/PlayerResourceManager.h"
#include "economy/resources/ResourceRules.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {
constexpr const char* kNotApplicable = "NOT APPLICABLE BUT INVESTIGATE IF HAPENING FOR ANYTHING EXCEPT UPGRADABLE";
}

void VirtualItem::invokeCurrencyBalanceChangedListeners() {
    if (!onCurrencyBalanceChanged.Empty()) onCurrencyBalanceChanged.Invoke();
}

// Currency and PowerUp override this and Take, so the base versions answer only for a kind of item
// without a balance of its own: nothing changes but the log.
void VirtualItem::Give(int /*quantity*/) {
    QuillonUtils::LogWarning(kNotApplicable);
}

void VirtualItem::Take(int /*quantity*/) {
    QuillonUtils::LogWarning(kNotApplicable);
}

// The price comes off the item named by purchaseCurrency, not off this item's own balance.
void VirtualItem::DeductCurrencyBalance(const std::string& purchaseCurrency, int puchasePrice) {
    QuillonUtils::Log(std::string(TypeName()) + "  DeductCurrencyBalance");
    PlayerResourceManager::Take(purchaseCurrency, puchasePrice);
    invokeCurrencyBalanceChangedListeners();
}

int Currency::GetBalance() const {
    return ResourceRules::SaturatingAdd(balance, collectedBalance);
}

void Currency::Give(int quantity) {
    collectedBalance = ResourceRules::SaturatingAdd(collectedBalance, quantity);
}

// With 30 settled and 20 pending, taking 40 leaves 0 settled and 10 pending.
void Currency::Take(int quantity) {
    if (quantity < 0) return;
    auto after = ResourceRules::Take({balance, collectedBalance}, quantity);
    balance = after.settled;
    collectedBalance = after.pending;
    invokeCurrencyBalanceChangedListeners();
}

void Currency::UpdateBalance() {
    balance = ResourceRules::Fold({balance, collectedBalance}, maxBalance).settled;
    invokeCurrencyBalanceChangedListeners();
    collectedBalance = 0;
}

int PowerUp::GetBalance() const {
    return ResourceRules::SaturatingAdd(balance, collectedBalance);
}

void PowerUp::Give(int quantity) {
    collectedBalance = ResourceRules::SaturatingAdd(collectedBalance, quantity);
}

void PowerUp::Take(int quantity) {
    if (quantity < 0) return;
    auto after = ResourceRules::Take({balance, collectedBalance}, quantity);
    balance = after.settled;
    collectedBalance = after.pending;
}

void PowerUp::UpdateBalance() {
    balance = ResourceRules::FoldUnbounded({balance, collectedBalance}).settled;
    collectedBalance = 0;
}

std::shared_ptr<VirtualItem> StoreItems::MakeFresh(std::string_view itemId) {
    std::string id(itemId);
    if (itemId == COINS_ITEM_ID || itemId == BUILD_CURRENCY_ITEM_ID) return std::make_shared<Currency>(id);
    std::string coins(COINS_ITEM_ID);
    if (itemId == UNDO_POWERUP_ITEM_ID) return std::make_shared<PowerUp>(id, coins, QuillonConfig::UNDO_POWERUP_COST);
    if (itemId == RETUR3_POWERUP_ITEM_ID) {
        return std::make_shared<PowerUp>(id, coins, QuillonConfig::RETURN3_POWERUP_COST);
    }
    if (itemId == SHUFFLE_POWERUP_ITEM_ID) {
        return std::make_shared<PowerUp>(id, coins, QuillonConfig::SHUFFLE_POWERUP_COST);
    }
    return nullptr;
}

// The type number and the real class are tested separately, because virtualItemType is a public
// field and can disagree with the object that carries it.
bool StoreItems::FitsItsId(const VirtualItem& item) {
    if (item.itemId == COINS_ITEM_ID || item.itemId == BUILD_CURRENCY_ITEM_ID) {
        return item.virtualItemType == VirtualItemType::CURRENCY && dynamic_cast<const Currency*>(&item);
    }
    if (item.itemId == UNDO_POWERUP_ITEM_ID || item.itemId == RETUR3_POWERUP_ITEM_ID ||
        item.itemId == SHUFFLE_POWERUP_ITEM_ID) {
        return item.virtualItemType == VirtualItemType::POWERUP && dynamic_cast<const PowerUp*>(&item);
    }
    return true;
}

}  // namespace Quillon
