#pragma once

// The authored contents of the chests: the level-chest and fortune-chest tables (level or win streak to
// amounts), the journey table (level to the theme and tiles its chest unlocks, key "0" being what a new
// player starts with), and the recurring rewards that level and journey chests cycle through once their
// tables end. Read from content/tables/ and checked as they load.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/resources/RewardType.h"
#include "economy/tables/TableFile.h"

namespace Quillon {

enum class ChestType : int {
    LevelChest = 0,
    JourneyChest = 1,
    CommonChest = 2,
    CustomChest = 3,
    FortunePathChest = 4,
    TimedEventChest = 5,
    None = 6,
};

// The amounts of one table chest; a chest shows each non-zero amount as one reward.
struct ChestRewardData {
    std::string levelCount;
    std::int32_t coins = 0;
    std::int32_t returnPowerups = 0;
    std::int32_t undoPowerups = 0;
    std::int32_t shuflePowerups = 0;
    std::int32_t unlimtedLife = 0;  // minutes of unlimited lives
    ENGINE_JSON_FIELDS(levelCount, coins, returnPowerups, undoPowerups, shuflePowerups, unlimtedLife)

    // How many rewards the chest shows.
    int RewardCount() const;
};

struct ChestDataHolder {
    std::map<int, ChestRewardData> chestRewardDictionary;
};

// One tile of a journey chest.
struct RewardData {
    std::string rewardId;
    std::string rewardSprite;
    ENGINE_JSON_FIELDS(rewardId, rewardSprite)
};

// The theme of a journey chest: its id, cell picture, foreground and the backdrop placed behind the board.
struct ThemeRewardData {
    std::string rewardId;
    std::string rewardSprite;
    std::string foregroundSprite;
    std::string themePrefab;
    ENGINE_JSON_FIELDS(rewardId, rewardSprite, foregroundSprite, themePrefab)
};

struct JourneyRewardCollection {
    std::vector<RewardData> tileRewards;
    ThemeRewardData themeReward;
    ENGINE_JSON_FIELDS(tileRewards, themeReward)
};

// Level number as decimal text to its journey reward, in the table's order (ascending levels).
struct CollectionReward {
    std::vector<std::pair<std::string, JourneyRewardCollection>> journeyRewardHolder;

    bool Contains(std::string_view level) const;
    // The entry of that level; callers test Contains first.
    const JourneyRewardCollection& At(std::string_view level) const;
};

struct Reward {
    RewardType rewardType = RewardType::Coin;
    std::int32_t rewardValue = 0;
    ENGINE_JSON_FIELDS(rewardType, rewardValue)
};

struct RecurringReward {
    std::vector<Reward> chestRewards;
    ENGINE_JSON_FIELDS(chestRewards)
};

struct CollectionRewardRecurring {
    std::vector<RecurringReward> levelRewards;
    std::vector<RecurringReward> journeyRewards;
    ENGINE_JSON_FIELDS(levelRewards, journeyRewards)
};

// A chest definition: its type and its table of amounts.
struct ChestBase {
    ChestType chestType = ChestType::None;
    ChestDataHolder chestDataHolder;

    // The record of that key, or one with every amount zero.
    ChestRewardData GetGenericChestRewards(int level) const;
};

namespace ChestTables {

// "level_chests.json": levels 5 to 905, at most 10 apart.
ChestBase ReadLevelChests(const TableFile& file);
// "fortune_chests.json": win streaks 0, 3, ..., 30.
ChestBase ReadFortuneChests(const TableFile& file);
// "journey.json": key "0" and 23 more ascending keys ending at 911.
CollectionReward ReadJourney(const TableFile& file);
// "recurring_chests.json": neither list empty, no theme.
CollectionRewardRecurring ReadRecurring(const TableFile& file);

// Reads a chest file of the shape {"chestType": n, "chestDataHolder": {"chestRewardDictionary": {"5": {...}}}}
// and checks that every key is a decimal number and every chest shows 1, 2, 3 or 5 rewards.
// With `member`, the chest is that member of the file's root.
ChestBase ReadChest(const TableFile& file, ChestType expected, std::string_view member = {});

// A chest's reward count must be one the chest window lays out.
bool IsShowableCount(int count);
// The 58 tile names in the order of their type numbers.
std::span<const std::string_view> TileTypeOrder();

}  // namespace ChestTables

}  // namespace Quillon
