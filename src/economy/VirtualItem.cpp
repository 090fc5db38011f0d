#include "economy/VirtualItem.h"

#include "framework/state/QuillonConfig.h"

namespace Quillon {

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
