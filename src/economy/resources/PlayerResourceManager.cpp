/*
 * Looks up the player's items by id in one static table and passes each request to the item found,
 * whose own methods hold the balance rules. Give and Take then save the player data and call the
 * store listeners. The scene object adds the life cycle: Awake claims the single instance, adopts
 * a table that was loaded earlier and registers the access the player data file uses, Start fills
 * the gaps with fresh items, and OnDestroy withdraws both the instance and the registration.
 */
#include "economy/resources/PlayerResourceManager.h"

#include "framework/save/PlayerDataFile.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

// What the player data file reaches the inventory through: the same static operations.
class PlayerResourceManager::Owner : public InventoryOwner {
public:
    Inventory& StoreInventory() override { return PlayerResourceManager::StoreInventory; }
    void InitializeStoreItems() override { PlayerResourceManager::InitializeStoreItems(); }
    void Give(std::string_view itemId, int quantity) override { PlayerResourceManager::Give(itemId, quantity); }
    void UpdateToPlayerData(std::string_view itemId) override { PlayerResourceManager::UpdateToPlayerData(itemId); }

    // One static object serves the whole run, so the pointer given to the player data file
    // outlives any manager, and OnDestroy can recognise it by address.
    static Owner& Shared() {
        static Owner owner;
        return owner;
    }
};

namespace {

constexpr const char* kInvalid = "Invalid Item ID";

bool Handles(VirtualItemType type) {
    return type == VirtualItemType::CURRENCY || type == VirtualItemType::CONSUMABLE ||
           type == VirtualItemType::EQUIPABLE || type == VirtualItemType::POWERUP;
}

}  // namespace

void PlayerResourceManager::Awake() {
    // A second manager removes itself and leaves the first in place. Start and OnDestroy repeat
    // the comparison, so the duplicate neither sets up items nor withdraws the first one's
    // registration.
    if (Instance && Instance.Get() != this) {
        engine::Object::Destroy(GetObjectRef());
        return;
    }
    Instance = engine::Ref<PlayerResourceManager>(this);
    // A player data file loaded before this manager existed holds the live table; adopt it, so that its
    // balances are not replaced by fresh items.
    if (PlayerDataManager::IsPlayerDataLoaded() && PlayerDataManager::instance) {
        auto& loaded = PlayerDataManager::instance->playerData().storeInventory;
        // An empty loaded table is not adopted, so entries already in StoreInventory are kept.
        if (!loaded.empty()) StoreInventory = loaded;
    }
    PlayerDataFile::inventoryOwner = &Owner::Shared();
}

void PlayerResourceManager::Start() {
    if (Instance.Get() != this) return;
    InitializeStoreItems();
}

void PlayerResourceManager::OnDestroy() {
    if (Instance.Get() != this) return;
    Instance.Reset();
    // Withdrawn only while it is still this owner, so that another one registered since then
    // stays.
    if (PlayerDataFile::inventoryOwner == &Owner::Shared()) PlayerDataFile::inventoryOwner = nullptr;
}

void PlayerResourceManager::invokeStoreGiveCallback() {
    if (!onStoreGiveCallback.Empty()) onStoreGiveCallback.Invoke();
}

// Without a player data manager nothing is written, and a change lives only in the in-memory
// table.
void PlayerResourceManager::Save() {
    if (PlayerDataManager::instance) PlayerDataManager::instance->SaveData();
}

// Gives a pointer that the table owns, so use it at once and do not keep it: replacing the entry
// can free the item. An entry holding a null pointer counts as unknown. The error is logged here,
// which leaves callers only the null test.
VirtualItem* PlayerResourceManager::Find(std::string_view itemId) {
    auto found = StoreInventory.find(std::string(itemId));
    if (found == StoreInventory.end() || !found->second) {
        QuillonUtils::LogError("Unknown item id " + std::string(itemId));
        return nullptr;
    }
    return found->second.get();
}

void PlayerResourceManager::InitializeStoreItems() {
    // The casts below are unchecked, so each relies on MakeFresh building exactly that class for
    // its id; a change there has to be matched here.
    auto made = [](std::string_view id) { return StoreItems::MakeFresh(id); };
    auto coinItem = std::static_pointer_cast<Currency>(made(StoreItems::COINS_ITEM_ID));
    auto buildItem = std::static_pointer_cast<Currency>(made(StoreItems::BUILD_CURRENCY_ITEM_ID));
    auto undoItem = std::static_pointer_cast<PowerUp>(made(StoreItems::UNDO_POWERUP_ITEM_ID));
    auto return3Item = std::static_pointer_cast<PowerUp>(made(StoreItems::RETUR3_POWERUP_ITEM_ID));
    auto shuffleItem = std::static_pointer_cast<PowerUp>(made(StoreItems::SHUFFLE_POWERUP_ITEM_ID));
    if (Instance) {
        Instance->coins = coinItem;
        Instance->buildCurency = buildItem;
        Instance->undoPowerUp = undoItem;
        Instance->return3PowerUp = return3Item;
        Instance->shufflePowerUp = shuffleItem;
    }
    const std::shared_ptr<VirtualItem> items[] = {coinItem, buildItem, undoItem, return3Item, shuffleItem};
    for (const auto& item : items) {
        auto found = StoreInventory.find(item->itemId);
        // A missing entry, or one whose class does not fit its id, is replaced by the fresh item.
        if (found != StoreInventory.end() && found->second && StoreItems::FitsItsId(*found->second)) continue;
        StoreInventory[item->itemId] = item;
    }
}

int PlayerResourceManager::GetBalance(std::string_view itemId) {
    auto* item = Find(itemId);
    // An unknown item answers -1, which keeps it apart from a known item with a balance of 0. A
    // purchase test against a price of 0 or more then fails.
    if (!item) return -1;
    if (static_cast<int>(item->virtualItemType) < 0 || static_cast<int>(item->virtualItemType) > 4) {
        QuillonUtils::LogError(kInvalid);
        return -1;
    }
    return item->GetBalance();
}

int PlayerResourceManager::GetNonCollectedBalance(std::string_view itemId) {
    auto* item = Find(itemId);
    // A dynamic_cast of null gives null, so an unknown id passes both casts and reaches the -1
    // below; the test before the second log keeps Find's error from being followed by another.
    if (auto* currency = dynamic_cast<Currency*>(item)) return currency->GetNonCollectedBalance();
    if (auto* powerUp = dynamic_cast<PowerUp*>(item)) return powerUp->GetNonCollectedBalance();
    if (item) QuillonUtils::LogError(kInvalid);
    return -1;
}

int PlayerResourceManager::GetCollectedBalance(std::string_view itemId) {
    auto* item = Find(itemId);
    if (auto* currency = dynamic_cast<Currency*>(item)) return currency->GetCollectedBalance();
    if (auto* powerUp = dynamic_cast<PowerUp*>(item)) return powerUp->GetCollectedBalance();
    if (item) QuillonUtils::LogError(kInvalid);
    return -1;
}

int PlayerResourceManager::GetMaxBalance(std::string_view itemId) {
    auto* item = Find(itemId);
    if (!item) return -1;
    switch (item->virtualItemType) {
        case VirtualItemType::CURRENCY:
            // The type code and the class are separate facts about an item, so the cast is checked
            // and a mismatch answers -1.
            if (auto* currency = dynamic_cast<Currency*>(item)) return currency->MaxBalance();
            return -1;
        case VirtualItemType::CONSUMABLE: return 999999;
        case VirtualItemType::EQUIPABLE: return 1;
        // Power-ups have no case of their own and get their limit here.
        default: return 5;
    }
}

void PlayerResourceManager::Give(std::string_view itemId, int quantity) {
    auto* item = Find(itemId);
    if (!item) return;
    if (debugMode) {
        QuillonUtils::Log("BEfore Give - " + std::string(itemId) + " - " + std::to_string(quantity) +
                          "\nCurrent Balance - " + std::to_string(GetBalance(itemId)));
    }
    if (Handles(item->virtualItemType)) {
        item->Give(quantity);
    } else {
        QuillonUtils::LogError(kInvalid);
    }
    // The save is requested before the listeners run, so a listener that calls back into this
    // class acts after this change has been handed on.
    Save();
    invokeStoreGiveCallback();
}

void PlayerResourceManager::Take(std::string_view itemId, int quantity) {
    auto* item = Find(itemId);
    // A negative quantity is turned away before the item sees it, with nothing saved or announced.
    if (!item || quantity < 0) return;
    if (Handles(item->virtualItemType)) item->Take(quantity);
    if (debugMode) {
        QuillonUtils::Log("Take - " + std::string(itemId) + " - " + std::to_string(quantity) + "\nCurrent Balance - " +
                          std::to_string(GetBalance(itemId)));
    }
    Save();
    invokeStoreGiveCallback();
}

// Picks the update by the item's class, not its type code. Items that are neither power-ups nor
// currencies keep their balance, but the save and the announcement still follow.
void PlayerResourceManager::UpdateToPlayerData(std::string_view itemId) {
    auto* item = Find(itemId);
    if (!item) return;
    if (auto* powerUp = dynamic_cast<PowerUp*>(item)) {
        powerUp->UpdateBalance();
    } else if (auto* currency = dynamic_cast<Currency*>(item)) {
        currency->UpdateBalance();
    }
    Save();
    invokeStoreGiveCallback();
}

void PlayerResourceManager::ResetBalance(std::string_view itemId) {
    auto* item = Find(itemId);
    if (!item) return;
    // Only currencies are reset; other items keep their balance. Unlike Give and Take, this calls
    // no listeners.
    if (auto* currency = dynamic_cast<Currency*>(item)) currency->ResetBalance();
    Save();
}

void PlayerResourceManager::AddCoins(int quantity) {
    Give(COINS_ITEM_ID, quantity);
    Save();
}

void PlayerResourceManager::AddBuildCurrency(int quantity) {
    Give(BUILD_CURRENCY_ITEM_ID, quantity);
    Save();
}

void PlayerResourceManager::DeductCoins(int quantity) {
    Take(COINS_ITEM_ID, quantity);
    Save();
}

void PlayerResourceManager::DeductBuildCurrency(int quantity) {
    Take(BUILD_CURRENCY_ITEM_ID, quantity);
    Save();
}

bool PlayerResourceManager::Buy(std::string_view itemId) {
    auto* item = Find(itemId);
    // An unknown id counts as a failed purchase; for a known one the item's own Buy checks the
    // price and decides the result.
    return item && item->Buy();
}

std::string PlayerResourceManager::GetPurchaseCurrency(std::string_view itemId) {
    auto* item = Find(itemId);
    return item ? item->GetPurchaseCurrency() : std::string();
}

int PlayerResourceManager::GetPurchaseValue(std::string_view itemId) {
    auto* item = Find(itemId);
    // A price of 0 can also belong to a real item, so it does not show that the id is unknown.
    return item ? item->GetPurchaseValue() : 0;
}

// Points the two currency fields at the table's own items, so they show the live balances. A
// missing entry, or one that is not a Currency, leaves the field null.
void PlayerResourceManager::LoadDataForInspector() {
    auto currencyOf = [](const std::string& id) -> std::shared_ptr<Currency> {
        auto found = StoreInventory.find(id);
        return found == StoreInventory.end() ? nullptr : std::dynamic_pointer_cast<Currency>(found->second);
    };
    coins = currencyOf(COINS_ITEM_ID);
    buildCurency = currencyOf(BUILD_CURRENCY_ITEM_ID);
}

}  // namespace Quillon
