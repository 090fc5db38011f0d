#pragma once

// The shop's rules over plain values: what a card grants, how its lives line reads, which cards the
// collapsed list shows, and which mini-store list a player is offered.

#include "economy/tables/ShopTables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillon {

// What one card grants.
struct ButtonPurchaseData {
    std::int32_t coins = 0;
    std::int32_t return3 = 0;
    std::int32_t undo = 0;
    std::int32_t shuffle = 0;
    float lives = 0;  // minutes of unlimited lives

    ButtonPurchaseData() = default;
    explicit ButtonPurchaseData(std::int32_t coins) : coins(coins) {}
    ButtonPurchaseData(std::int32_t coins, std::int32_t return3, std::int32_t undo, std::int32_t shuffle, float lives)
        : coins(coins), return3(return3), undo(undo), shuffle(shuffle), lives(lives) {}
};

namespace ShopRules {

// Packs are handed out at once; the price labels say so.
inline constexpr const char* kPriceLabel = "Free";

// Whole hours of unlimited lives on a card: 90 minutes show as "1 h".
std::string LifeHoursText(std::int32_t lifeMinutes);
// Unlimited minutes granted for a card's lives: rounded to a whole minute, halves to even.
std::int32_t LivesMinutesToGrant(float lives);

// Whether a card of the collapsed list shows.
bool ShowBundleCollapsed(std::size_t index, std::int32_t highestUnlockedLevel);
bool ShowCoinPackCollapsed(std::size_t index);

// The listed packs of a shop table, in order.
std::vector<Bundles> ListedBundles(const ShopDataholder& data);
std::vector<CoinPacks> ListedCoinPacks(const ShopDataholder& data);

// The mini store's list: by platform and by whether the country is "us".
const std::vector<MiniStoreBundle>& MiniStoreList(const MiniStoreTables& tables, bool android,
                                                  const std::string& country);

// Hands a card's contents to the player: coins settled, power-ups pending, unlimited lives; books them
// with the currency tracker and tells the level's power-up bar.
void Grant(const ButtonPurchaseData& contents);

}  // namespace ShopRules
}  // namespace Quillon
