#pragma once

// Every reward and pack table of the game, loaded together from the content folder at start-up. Loading
// checks each table against its rules and that every picture it names exists, and stops at the first fault
// with a TableError naming the file, the key and the rule.

#include <filesystem>
#include <functional>
#include <memory>

#include "economy/tables/ChestTables.h"
#include "economy/tables/FeatureTables.h"
#include "economy/tables/NotificationTables.h"
#include "economy/tables/ShopTables.h"

namespace Quillon {

struct GameTables {
    CollectionReward journey;
    ChestBase levelChests;
    ChestBase fortuneChests;
    CollectionRewardRecurring recurring;
    GoldenTileRewardData goldenTiles;
    DailyRewardTables dailyRewards;
    ShopDataholder shop;
    MiniStoreTables miniStore;
    TimedEventTables timedEvent;
    LuckyBoardContent luckyBoard;
    NotificationTables notifications;

    // `contentDir` holds tables/ and art/. Checked against the sources, a picture that is not in art/ may
    // be one that the content builders make from others; `isBuilt` answers that for a path below art/.
    static GameTables Load(const std::filesystem::path& contentDir,
                           const std::function<bool(const std::string&)>& isBuilt = {});
    // The tables of `contentDir`, loaded at the first call and shared by every window that reads them
    // afterwards; a failed load is not kept, so the next call tries again and throws again.
    static std::shared_ptr<const GameTables> Shared(const std::filesystem::path& contentDir);
};

}  // namespace Quillon
