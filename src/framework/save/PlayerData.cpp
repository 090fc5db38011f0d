/*
 * Turns the player's progress and inventory into the object graph of a save file and back. ToNrbf
 * and ItemToNrbf write the members that FromNrbf and ItemFromNrbf look up by name, so the two
 * directions must change together. RegisterClasses has to run before a graph is read, as
 * DataSerializer::Load does. Repair works on the record in memory alone and fills in what a loaded
 * one lacks.
 */
#include "framework/save/PlayerData.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/storage/NrbfDictionary.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/utils/StringExtensions.h"

namespace Quillon {

namespace {

// These names are stored in the file and compared on loading, so renaming Currency or PowerUp here
// makes existing saves fail to load.
constexpr std::string_view kCurrency = "Quillon.Currency";
constexpr std::string_view kPowerUp = "Quillon.PowerUp";
constexpr std::string_view kItemType = "Quillon.VirtualItemType";
constexpr std::string_view kVirtualItem = "Quillon.VirtualItem";

std::string Library() {
    return std::string(PlayerData::kLibrary);
}

// The dictionary declares its values as the base class, while each entry carries the name of its
// own class.
engine::NrbfType ItemValueType() {
    return engine::NrbfType::Class(std::string(kVirtualItem), Library());
}

void AddItemType(engine::NrbfObject& object, VirtualItemType type) {
    object.Add("virtualItemType", engine::NrbfObject::EnumType(std::string(kItemType), Library()),
               engine::NrbfObject::MakeEnum(std::string(kItemType), Library(), static_cast<std::int32_t>(type)));
}

std::shared_ptr<engine::NrbfObject> ItemToNrbf(const VirtualItem& item) {
    auto object = std::make_shared<engine::NrbfObject>();
    object->library = Library();
    if (auto* currency = dynamic_cast<const Currency*>(&item)) {
        object->className = kCurrency;
        object->Add("balance", engine::NrbfType::Int32(), currency->balance);
        object->Add("collectedBalance", engine::NrbfType::Int32(), currency->collectedBalance);
        object->Add("maxBalance", engine::NrbfType::Int32(), currency->maxBalance);
    } else if (auto* powerUp = dynamic_cast<const PowerUp*>(&item)) {
        object->className = kPowerUp;
        object->Add("purchasePrice", engine::NrbfType::Int32(), powerUp->purchasePrice);
        object->Add("purchaseCurrency", engine::NrbfType::String(), powerUp->purchaseCurrency);
        object->Add("balance", engine::NrbfType::Int32(), powerUp->balance);
        object->Add("collectedBalance", engine::NrbfType::Int32(), powerUp->collectedBalance);
    } else {
        // The throw comes while the graph is built, before DataSerializer::Save queues anything,
        // so the file's earlier content stays.
        throw engine::NrbfError(fmt::format("the item {} is of a class that the save does not hold", item.itemId));
    }
    object->Add("itemId", engine::NrbfType::String(), item.itemId);
    AddItemType(*object, item.virtualItemType);
    return object;
}

std::shared_ptr<VirtualItem> ItemFromNrbf(const engine::NrbfObject& object) {
    auto id = object.Text("itemId").value_or("");
    auto type = static_cast<VirtualItemType>(object.EnumValue("virtualItemType"));
    if (object.className == kCurrency) {
        auto currency = std::make_shared<Currency>(id, object.Int("balance"), object.Int("maxBalance"));
        // The constructor takes no collected balance, so it is restored afterwards, as is the
        // saved type.
        currency->collectedBalance = object.Int("collectedBalance");
        currency->virtualItemType = type;
        return currency;
    }
    if (object.className == kPowerUp) {
        auto powerUp =
            std::make_shared<PowerUp>(id, object.Text("purchaseCurrency").value_or(""), object.Int("purchasePrice"));
        powerUp->balance = object.Int("balance");
        powerUp->collectedBalance = object.Int("collectedBalance");
        powerUp->virtualItemType = type;
        return powerUp;
    }
    // One unknown class fails the whole load: the exception reaches DataSerializer::ReadRoot,
    // which sets the file aside, and Load returns nothing.
    throw engine::NrbfError("an inventory item of the class " + object.className);
}

// A level key of the highest level: a level from 1, "_" and a board number.
bool IsLevelKey(const std::optional<std::string>& key) {
    if (!key) return false;
    auto underscore = key->find('_');
    // Refuses "12", "_3" and "12_", so both parts have at least one character.
    if (underscore == std::string::npos || underscore == 0 || underscore + 1 == key->size()) return false;
    for (std::size_t i = 0; i < key->size(); ++i) {
        // Only the first underscore is skipped, so "1_2_3" fails at the second one.
        if (i != underscore && !std::isdigit(static_cast<unsigned char>((*key)[i]))) return false;
    }
    // A leading zero rules out level 0 as well as forms like "012_3"; "12_0" passes, since boards
    // may be 0.
    return (*key)[0] != '0';
}

}  // namespace

std::shared_ptr<engine::NrbfObject> PlayerData::ToNrbf() const {
    engine::NrbfDictionary::Entries entries;
    for (const auto& [id, item] : storeInventory) {
        // An empty pointer is left out of the file instead of being stored as null.
        if (item) entries.emplace_back(id, ItemToNrbf(*item));
    }
    auto valueType = ItemValueType();
    auto root = std::make_shared<engine::NrbfObject>();
    root->className = kClassName;
    root->library = Library();
    // A missing key is written as an explicit null, so the member is present in every save.
    root->Add("levelKey", engine::NrbfType::String(),
              levelKey ? engine::NrbfValue(*levelKey) : engine::NrbfValue(engine::NrbfNull{}));
    root->Add("levelIndex", engine::NrbfType::Int32(), levelIndex);
    root->Add("storeInventory", engine::NrbfDictionary::TypeOf(valueType),
              engine::NrbfDictionary::Make(valueType, entries, static_cast<std::int32_t>(entries.size())));
    return root;
}

PlayerData PlayerData::FromNrbf(const engine::NrbfObject& root) {
    PlayerData data;
    data.levelKey = root.Text("levelKey");
    data.levelIndex = root.Int("levelIndex");
    // Without a dictionary the inventory stays empty, which Repair can then fill.
    if (auto dictionary = root.Child("storeInventory")) {
        for (const auto& [id, value] : engine::NrbfDictionary::Read(*dictionary)) {
            auto* object = std::get_if<std::shared_ptr<engine::NrbfObject>>(&value);
            // The first test catches a value of another kind, the second an object pointer that is
            // null.
            if (!object || !*object) throw engine::NrbfError("the inventory item " + id + " is not an object");
            data.storeInventory[id] = ItemFromNrbf(**object);
        }
    }
    return data;
}

void PlayerData::RegisterClasses(engine::NrbfRegistry& registry) {
    registry.Add(kClassName).Add(kCurrency).Add(kPowerUp).Add(kItemType);
    engine::NrbfDictionary::Register(registry, ItemValueType());
}

// Returns true when something was changed, so that the caller can tell the record differs from
// what was loaded. Items under ids outside StoreItems::kIds are left alone.
bool PlayerData::Repair() {
    bool mended = false;
    for (auto id : StoreItems::kIds) {
        auto found = storeInventory.find(std::string(id));
        // A missing, null or unfitting item is replaced whole, so the balances of an unfitting one
        // are not carried over.
        if (found != storeInventory.end() && found->second && StoreItems::FitsItsId(*found->second)) continue;
        QuillonUtils::LogWarning(fmt::format("The saved inventory lacks a usable {}, so a fresh one is added", id));
        storeInventory[std::string(id)] = StoreItems::MakeFresh(id);
        mended = true;
    }
    // 0 marks an unusable key; "12_3" gives 12.
    int keyLevel = IsLevelKey(levelKey) ? StringExtensions::ToInt(levelKey->substr(0, levelKey->find('_'))) : 0;
    if (levelIndex < 1) {
        // The index is mended before the key, because the key may be rebuilt from it. Index 0 with
        // "12_3" becomes 12 and keeps the key; index 7 without a key gives "7_0"; with neither
        // usable the result is 1 and "1_0". A valid index and a valid key that disagree are both
        // kept.
        levelIndex = keyLevel >= 1 ? keyLevel : 1;
        mended = true;
    }
    if (keyLevel < 1) {
        levelKey = std::to_string(levelIndex) + "_0";
        mended = true;
    }
    return mended;
}

}  // namespace Quillon
