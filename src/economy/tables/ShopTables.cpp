/*
 * Maps bundle and coin pack types to their identifiers, and reads and checks the shop and
 * mini-store tables. The identifier functions also serve as validity tests: an empty result means
 * the type has no identifier, and the readers refuse such a coin pack or mini-store pack. The two
 * readers differ in strictness, since the shop must hold a fixed set of types without repeats,
 * while a mini-store list may have any length above zero.
 */
#include "economy/tables/ShopTables.h"

#include <set>

namespace Quillon::ShopTables {

std::string_view BundleId(Bundletype type) {
    switch (type) {
        case Bundletype::Starter: return "starter_bundle";
        case Bundletype::Lumo: return "lumo_bundle";
        case Bundletype::Master: return "master_bundle";
        case Bundletype::Sensei: return "sensei_bundle";
        case Bundletype::Spirit: return "spirit_bundle";
        case Bundletype::Highness: return "highness_bundle";
        case Bundletype::CrownCrate: return "crown_crate";
        default: return "";
    }
}

std::string_view CoinPackId(CoinPackType type) {
    switch (type) {
        case CoinPackType::CoinPack1: return "coin_pack1";
        case CoinPackType::CoinPack2: return "coin_pack2";
        case CoinPackType::CoinPack3: return "coin_pack3";
        case CoinPackType::CoinPack4: return "coin_pack4";
        case CoinPackType::CoinPack5: return "coin_pack5";
        case CoinPackType::CoinPack6: return "coin_pack6";
        default: return "";
    }
}

// Types without a case of their own fall through to BundleId, so a mini-store pack may also use a
// shop bundle's type. The result is empty when neither function knows the type.
std::string_view MiniStoreBundleId(Bundletype type) {
    switch (type) {
        case Bundletype::PayerBronze_Rush: return "payerbronze_rush";
        case Bundletype::PayerPlatinum_Rush: return "payerplatinum_rush";
        case Bundletype::NonpayerBronze_Rush: return "nonpayerbronze_rush";
        case Bundletype::NonpayerPlatinum_Rush: return "nonpayerplatinum_rush";
        case Bundletype::IOS_Bronze_Rush: return "bronze_rushv2";
        case Bundletype::IOS_Platinum_Rush: return "platinum_rushv2";
        default: return BundleId(type);
    }
}

namespace {

std::string At(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace

ShopDataholder ReadShop(const TableFile& file) {
    auto shop = file.Read<ShopDataholder>();
    // Six bundles, six allowed type numbers and no repeats together mean that each type from 0 to
    // 5 appears exactly once.
    file.Require(shop.bundlesList.size() == 6, "bundlesList", "must hold 6 bundles");
    file.Require(shop.coinPacksList.size() == 6, "coinPacksList", "must hold 6 coin packs");
    std::set<Bundletype> bundleTypes;
    for (std::size_t i = 0; i < shop.bundlesList.size(); ++i) {
        const auto& bundle = shop.bundlesList[i];
        auto key = At("bundlesList", i);
        // The test is on the enum's numbers, so renumbering Bundletype would change which bundles
        // the shop accepts.
        file.Require(static_cast<int>(bundle.bundleType) >= 0 && static_cast<int>(bundle.bundleType) <= 5, key,
                     "a shop bundle must be of the types Starter to Highness");
        file.Require(bundleTypes.insert(bundle.bundleType).second, key, "bundle type given twice");
        file.Require(bundle.showBundle && !bundle.oneTimePurchase, key, "every bundle must be listed");
        file.Require(!bundle.displayName.empty(), key, "a bundle needs a display name");
        for (int amount :
             {bundle.coins, bundle.undoPowerUps, bundle.shufflePowerUps, bundle.returnPowerUps, bundle.life})
            file.Require(amount >= 0, key, "amounts cannot be negative");
        // Stricter than the loop above, which lets 0 through: the power-ups and life may be 0, but
        // coins may not.
        file.Require(bundle.coins > 0, key, "a bundle must hold coins");
    }
    std::set<CoinPackType> packTypes;
    for (std::size_t i = 0; i < shop.coinPacksList.size(); ++i) {
        const auto& pack = shop.coinPacksList[i];
        auto key = At("coinPacksList", i);
        // CoinPackId knows six types, so with six packs and no repeats each of CoinPack1 to
        // CoinPack6 is present once.
        file.Require(!CoinPackId(pack.coinPackType).empty(), key, "a coin pack must be of the types CoinPack1 to 6");
        file.Require(packTypes.insert(pack.coinPackType).second, key, "coin pack type given twice");
        file.Require(pack.showBundle && !pack.oneTimePurchase, key, "every coin pack must be listed");
        file.Require(pack.coins > 0, key, "a coin pack must hold coins");
    }
    return shop;
}

MiniStoreTables ReadMiniStore(const TableFile& file) {
    auto store = file.Read<MiniStoreTables>();
    // One set of rules for all the mini-store lists; name is the full path of the list, to which
    // the entry's index is added.
    auto check = [&](const std::vector<MiniStoreBundle>& list, const std::string& name) {
        file.Require(!list.empty(), name, "must not be empty");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& pack = list[i];
            auto key = At(name, i);
            // The message spells the figure out, so it has to be changed together with the
            // constant.
            file.Require(pack.coins >= kMiniStoreMinimumCoins, key, "a mini-store pack must hold at least 120 coins");
            // Unlike in the shop, types are not collected in a set, so the same type may appear
            // more than once in a list.
            file.Require(!MiniStoreBundleId(pack.bundleType).empty(), key,
                         "a mini-store pack needs a bundle type with an identifier");
            for (int amount : {pack.undoPowerUps, pack.shufflePowerUps, pack.returnPowerUps})
                file.Require(amount >= 0, key, "amounts cannot be negative");
            // 0 passes and means no discount; 100 is refused.
            file.Require(pack.discount >= 0 && pack.discount < 100, key, "a discount is a percentage below 100");
        }
    };
    // Two holders with three lists each give six checks, and an error key reads like
    // "miniShopDataHolder_IOS.packForUS[0]". An empty list on either platform stops the load.
    for (auto [holder, name] : {std::pair{&store.miniShopDataHolder_Android, "miniShopDataHolder_Android"},
                                std::pair{&store.miniShopDataHolder_IOS, "miniShopDataHolder_IOS"}}) {
        std::string prefix(name);
        check(holder->nonUS_Packs_ForPayer, prefix + ".nonUS_Packs_ForPayer");
        check(holder->nonUS_Packs_ForNonPayer, prefix + ".nonUS_Packs_ForNonPayer");
        check(holder->packForUS, prefix + ".packForUS");
    }
    return store;
}

}  // namespace Quillon::ShopTables
