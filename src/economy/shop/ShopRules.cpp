/*
 * Holds the shop's rules as free functions without state of their own: which packs are listed, how
 * many show while collapsed, how life time is written and rounded, and how a purchase is paid out.
 * The list functions work on the tables passed to them, and Grant is the shared end of a purchase
 * from a shop card or a mini store card.
 */
#include "economy/shop/ShopRules.h"

#include "board/level/PowerUpType.h"
#include "economy/resources/RewardHandler.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/QuillonConfig.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

#include <cmath>

namespace Quillon::ShopRules {

// Integer division drops the rest: 150 minutes give "2 h", and less than an hour gives "0 h".
std::string LifeHoursText(std::int32_t lifeMinutes) {
    return std::to_string(lifeMinutes / 60) + " h";
}

// Whole minutes pass through unchanged, while 30.5 becomes 30 and 31.5 becomes 32.
std::int32_t LivesMinutesToGrant(float lives) {
    // The default rounding mode rounds halves to even.
    return static_cast<std::int32_t>(std::nearbyint(lives));
}

// The index counts from 0. Below the unlock level the first two bundles show; from that level on,
// just the first.
bool ShowBundleCollapsed(std::size_t index, std::int32_t highestUnlockedLevel) {
    const std::size_t shown = highestUnlockedLevel >= QuillonConfig::LUMO_PASS_UNLOCK_LEVEL ? 1 : 2;
    return index < shown;
}

bool ShowCoinPackCollapsed(std::size_t index) {
    return index < 2;
}

// Returns copies in table order, leaving out hidden bundles and one-time purchases.
std::vector<Bundles> ListedBundles(const ShopDataholder& data) {
    std::vector<Bundles> listed;
    for (const auto& bundle : data.bundlesList)
        if (bundle.showBundle && !bundle.oneTimePurchase) listed.push_back(bundle);
    return listed;
}

std::vector<CoinPacks> ListedCoinPacks(const ShopDataholder& data) {
    std::vector<CoinPacks> listed;
    for (const auto& pack : data.coinPacksList) {
        const int type = static_cast<int>(pack.coinPackType);
        // The range test relies on CoinPack1 to CoinPack6 having consecutive values in the enum; a
        // new kind placed between them would be listed too.
        bool coinPack =
            type >= static_cast<int>(CoinPackType::CoinPack1) && type <= static_cast<int>(CoinPackType::CoinPack6);
        if (coinPack && pack.showBundle && !pack.oneTimePurchase) listed.push_back(pack);
    }
    return listed;
}

// Returns a reference into the tables passed in, so they must outlive its use; a temporary would
// leave it dangling.
const std::vector<MiniStoreBundle>& MiniStoreList(const MiniStoreTables& tables, bool android,
                                                  const std::string& country) {
    const bool us = country == "us";
    if (android)
        return us ? tables.miniShopDataHolder_Android.packForUS
                  : tables.miniShopDataHolder_Android.nonUS_Packs_ForNonPayer;
    return us ? tables.miniShopDataHolder_IOS.packForUS : tables.miniShopDataHolder_IOS.nonUS_Packs_ForPayer;
}

void Grant(const ButtonPurchaseData& contents) {
    // Declared first so that it lives until the function returns and covers all the rewards below.
    PlayerDataManager::HeldSaves together;
    RewardHandler::AddRewardToMainOfType(RewardType::Coin, contents.coins);
    RewardHandler::AddRewardOfType(RewardType::Return3Powerups, contents.return3);
    RewardHandler::AddRewardOfType(RewardType::UndoPowerups, contents.undo);
    RewardHandler::AddRewardOfType(RewardType::ShufflePowerups, contents.shuffle);
    RewardHandler::AddRewardOfType(RewardType::LifeUnlimitedForMin, LivesMinutesToGrant(contents.lives));
    // Tracking is optional and doesn't affect the grant. Shuffle is reported as Mixer and return3
    // as Super_Undo; the life time is not reported here.
    if (auto tracker = QuillonAnalyticsCurrencyTracker::pInstance()) {
        tracker->UpdateCoins("", contents.coins, true);
        tracker->UpdatePowerups("", PowerUpType::Mixer, contents.shuffle, true);
        tracker->UpdatePowerups("", PowerUpType::Undo, contents.undo, true);
        tracker->UpdatePowerups("", PowerUpType::Super_Undo, contents.return3, true);
    }
    // Sent last, so listeners that read the balances find the whole pack added.
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_RESOURCE_ADDED_AFTER_PURCHASE_SUCCESS);
}

}  // namespace Quillon::ShopRules
