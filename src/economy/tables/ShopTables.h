#pragma once

// The packs of the shop and the mini store: bundles (coins, power-ups and minutes of unlimited lives), coin
// packs, and the mini store's three lists chosen by platform and country. Read from content/tables/ and
// checked as they load.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/tables/TableFile.h"

namespace Quillon {

enum class Bundletype : int {
    Starter = 0,
    Lumo = 1,
    Master = 2,
    Sensei = 3,
    Spirit = 4,
    Highness = 5,
    None = 8,
    CrownCrate = 10,
    PayerBronze_Rush = 12,
    PayerPlatinum_Rush = 13,
    NonpayerBronze_Rush = 14,
    NonpayerPlatinum_Rush = 15,
    IOS_Bronze_Rush = 16,
    IOS_Platinum_Rush = 17,
};

enum class CoinPackType : int {
    CoinPack1 = 0,
    CoinPack2 = 1,
    CoinPack3 = 2,
    CoinPack4 = 3,
    CoinPack5 = 4,
    CoinPack6 = 5,
    None = 6,
};

struct Bundles {
    std::string displayName;
    bool oneTimePurchase = false;
    bool isMostPopular = false;
    bool showBundle = true;
    Bundletype bundleType = Bundletype::None;
    std::int32_t coins = 0;
    std::int32_t undoPowerUps = 0;
    std::int32_t shufflePowerUps = 0;
    std::int32_t returnPowerUps = 0;
    float price = 0;
    std::int32_t life = 0;  // minutes of unlimited lives
    ENGINE_JSON_FIELDS(displayName, oneTimePurchase, isMostPopular, showBundle, bundleType, coins, undoPowerUps,
                       shufflePowerUps, returnPowerUps, price, life)
};

struct CoinPacks {
    bool oneTimePurchase = false;
    bool showBundle = true;
    std::string name;
    std::int32_t coins = 0;
    float price = 0;
    CoinPackType coinPackType = CoinPackType::None;
    ENGINE_JSON_FIELDS(oneTimePurchase, showBundle, name, coins, price, coinPackType)
};

// The shop's pack lists; the card templates belong to the window.
struct ShopDataholder {
    std::vector<Bundles> bundlesList;
    std::vector<CoinPacks> coinPacksList;
    ENGINE_JSON_FIELDS(bundlesList, coinPacksList)
};

struct MiniStoreBundle {
    std::string displayName;
    Bundletype bundleType = Bundletype::None;
    std::int32_t coins = 0;
    std::int32_t undoPowerUps = 0;
    std::int32_t shufflePowerUps = 0;
    std::int32_t returnPowerUps = 0;
    bool availableForDiscount = false;
    float actualPrice = 0;
    std::int32_t discount = 0;
    float discountPrice = 0;
    ENGINE_JSON_FIELDS(displayName, bundleType, coins, undoPowerUps, shufflePowerUps, returnPowerUps,
                       availableForDiscount, actualPrice, discount, discountPrice)
};

struct MiniShopDataHolder {
    std::vector<MiniStoreBundle> nonUS_Packs_ForPayer;
    std::vector<MiniStoreBundle> nonUS_Packs_ForNonPayer;
    std::vector<MiniStoreBundle> packForUS;
    ENGINE_JSON_FIELDS(nonUS_Packs_ForPayer, nonUS_Packs_ForNonPayer, packForUS)
};

// The mini store's two editions of its lists.
struct MiniStoreTables {
    MiniShopDataHolder miniShopDataHolder_Android;
    MiniShopDataHolder miniShopDataHolder_IOS;
    ENGINE_JSON_FIELDS(miniShopDataHolder_Android, miniShopDataHolder_IOS)
};

namespace ShopTables {

// The pack identifier of a shop card, or "" for a type that has none.
std::string_view BundleId(Bundletype type);
std::string_view CoinPackId(CoinPackType type);
// The pack identifier of a mini-store card, or "".
std::string_view MiniStoreBundleId(Bundletype type);

// "shop.json": 6 listed bundles of the six shop types and 6 listed coin packs CoinPack1 to CoinPack6.
ShopDataholder ReadShop(const TableFile& file);
// "mini_store.json": every list non-empty, each pack with at least 120 coins and an identifier.
MiniStoreTables ReadMiniStore(const TableFile& file);

inline constexpr int kMiniStoreMinimumCoins = 120;

}  // namespace ShopTables

}  // namespace Quillon
