/*
 * Reads the chest and journey tables from their files and refuses contents that the game could not
 * show or hand out in order. ReadLevelChests and ReadFortuneChests both go through ReadChest,
 * which checks the type, the keys and the amounts, and then add the rules for their own keys.
 * ReadJourney and ReadRecurring check their own shapes. Failures are reported through
 * TableFile::Require with the offending key, and later lines rely on the earlier checks having
 * passed. The lookups at the top serve the finished tables.
 */
#include "economy/tables/ChestTables.h"

#include <algorithm>
#include <set>

#include "board/tiles/SpriteHolder.h"

namespace Quillon {

namespace {

// The chest as the file spells it, with text keys, since JSON object keys are strings. ReadChest
// turns it into a ChestBase keyed by number.
struct ChestFile {
    ChestType chestType = ChestType::None;
    struct Holder {
        std::map<std::string, ChestRewardData> chestRewardDictionary;
        ENGINE_JSON_FIELDS(chestRewardDictionary)
    } chestDataHolder;
    ENGINE_JSON_FIELDS(chestType, chestDataHolder)
};

struct JourneyFile {
    std::map<std::string, JourneyRewardCollection> journeyRewardHolder;
    ENGINE_JSON_FIELDS(journeyRewardHolder)
};

constexpr int kThemeCount = 24;

std::string Key(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

}  // namespace

// Each comparison adds 0 or 1, so the amounts themselves do not matter: 500 coins and 2 undos make
// 2 rewards, and an all-zero record makes 0.
int ChestRewardData::RewardCount() const {
    return (coins != 0) + (returnPowerups != 0) + (undoPowerups != 0) + (shuflePowerups != 0) + (unlimtedLife != 0);
}

// Levels are compared as text, so "05" does not find "5". The search is linear because the entries
// are a vector kept in table order.
bool CollectionReward::Contains(std::string_view level) const {
    return std::any_of(journeyRewardHolder.begin(), journeyRewardHolder.end(),
                       [&](const auto& entry) { return entry.first == level; });
}

const JourneyRewardCollection& CollectionReward::At(std::string_view level) const {
    for (const auto& [key, collection] : journeyRewardHolder)
        if (key == level) return collection;
    throw std::out_of_range("no journey reward at level " + std::string(level));
}

// Only an exact key matches: with chests at 5 and 15, level 10 gives an all-zero record, whose
// RewardCount is 0, and not the chest at 5.
ChestRewardData ChestBase::GetGenericChestRewards(int level) const {
    auto found = chestDataHolder.chestRewardDictionary.find(level);
    return found == chestDataHolder.chestRewardDictionary.end() ? ChestRewardData{} : found->second;
}

namespace ChestTables {

bool IsShowableCount(int count) {
    return count == 1 || count == 2 || count == 3 || count == 5;
}

std::span<const std::string_view> TileTypeOrder() {
    return SpriteHolder::Names();
}

ChestBase ReadChest(const TableFile& file, ChestType expected, std::string_view member) {
    auto raw = member.empty() ? file.Read<ChestFile>() : file.Read<ChestFile>(member);
    std::string prefix = member.empty() ? std::string() : std::string(member) + ".";
    // Hides the file-level Key so that messages also name the member: key 5 of a member called "a"
    // reads a."5".
    auto Key = [&](std::string_view key) { return prefix + "\"" + std::string(key) + "\""; };
    file.Require(raw.chestType == expected, prefix + "chestType",
                 "must be " + std::to_string(static_cast<int>(expected)));
    ChestBase chest;
    chest.chestType = raw.chestType;
    for (const auto& [key, data] : raw.chestDataHolder.chestRewardDictionary) {
        auto number = DecimalKey(key);
        file.Require(number.has_value(), Key(key), "a key must be a whole number in decimal digits");
        for (int amount : {data.coins, data.returnPowerups, data.undoPowerups, data.shuflePowerups, data.unlimtedLife})
            file.Require(amount >= 0, Key(key), "amounts cannot be negative");
        file.Require(IsShowableCount(data.RewardCount()), Key(key), "a chest must hold 1, 2, 3 or 5 rewards");
        // Numeric keys put the map in level order, where text would place "10" before "5".
        // ReadLevelChests depends on this for its first and last keys and its gaps.
        chest.chestDataHolder.chestRewardDictionary[*number] = data;
    }
    file.Require(!chest.chestDataHolder.chestRewardDictionary.empty(), prefix + "chestRewardDictionary",
                 "must not be empty");
    return chest;
}

ChestBase ReadLevelChests(const TableFile& file) {
    auto chest = ReadChest(file, ChestType::LevelChest);
    const auto& table = chest.chestDataHolder.chestRewardDictionary;
    // Reading begin() is valid because ReadChest has already required a table that is not empty.
    file.Require(table.begin()->first == 5, Key(std::to_string(table.begin()->first)),
                 "level chests must start at level 5");
    file.Require(table.rbegin()->first == 905, Key(std::to_string(table.rbegin()->first)),
                 "level chests must end at level 905");
    int previous = table.begin()->first;
    for (const auto& [level, data] : table) {
        // The first round compares the lowest level with itself, a gap of 0. After 5, a next key
        // of 15 passes and 16 fails.
        file.Require(level - previous <= 10, Key(std::to_string(level)),
                     "level chests must lie at most 10 levels apart");
        previous = level;
    }
    return chest;
}

ChestBase ReadFortuneChests(const TableFile& file) {
    auto chest = ReadChest(file, ChestType::FortunePathChest);
    const auto& table = chest.chestDataHolder.chestRewardDictionary;
    for (const auto& [streak, data] : table)
        file.Require(streak % 3 == 0 && streak <= 30, Key(std::to_string(streak)),
                     "fortune chests are keyed by the streaks 0, 3, 6, ..., 30");
    // The loop above refuses foreign keys and this one refuses gaps; together they leave exactly
    // the eleven streaks from 0 to 30.
    for (int streak = 0; streak <= 30; streak += 3)
        file.Require(table.count(streak) == 1, Key(std::to_string(streak)), "fortune chest missing for this streak");
    return chest;
}

CollectionReward ReadJourney(const TableFile& file) {
    auto raw = file.Read<JourneyFile>();
    // The map in raw sorts its keys as text, with "100" ahead of "11", so the order is taken from
    // the file's own key list and raw is used only for lookup.
    auto keys = file.Keys({"journeyRewardHolder"});
    file.Require(keys.size() == 24, "journeyRewardHolder", "must hold key \"0\" and 23 more");
    CollectionReward journey;
    std::set<std::string> themes;
    std::size_t nextTile = 0;
    int previous = -1, early = 0;
    for (const auto& key : keys) {
        auto level = DecimalKey(key);
        file.Require(level.has_value(), Key(key), "a key must be a level in decimal digits");
        file.Require(*level > previous, Key(key), "keys must ascend");
        // previous is still -1 only in the first round, so this tests the first key alone.
        if (previous < 0) file.Require(*level == 0, Key(key), "the first key must be \"0\"");
        previous = *level;
        if (*level >= 6 && *level <= 100) ++early;
        const auto& entry = raw.journeyRewardHolder.at(key);
        const auto& theme = entry.themeReward.rewardId;
        if (*level == 0) file.Require(theme == "bg_1", Key(key), "the starting theme must be \"bg_1\"");
        bool known = false;
        for (int n = 1; n <= kThemeCount; ++n)
            known = known || theme == "bg_" + std::to_string(n);
        file.Require(known, Key(key), "theme \"" + theme + "\" is not one of bg_1 to bg_24");
        // With 24 entries, 24 known names and no repeats, every theme from bg_1 to bg_24 is given
        // exactly once.
        file.Require(themes.insert(theme).second, Key(key), "theme \"" + theme + "\" is given twice");
        // The start hands out 12 tiles and the 23 later chests 2 each: 12 + 46 = 58, the length of
        // the tile order. A change to the number of tiles or entries must keep this sum.
        std::size_t wanted = *level == 0 ? 12 : 2;
        file.Require(entry.tileRewards.size() == wanted, Key(key),
                     *level == 0 ? "the starting collection must hold 12 tiles" : "a journey chest must hold 2 tiles");
        for (const auto& tile : entry.tileRewards) {
            const auto order = TileTypeOrder();
            // nextTile runs on across entries, so the tiles of all chests joined together must
            // follow the tile order. The message is put together even when the check passes, hence
            // its own bounds test before order is indexed.
            file.Require(nextTile < order.size() && tile.rewardId == order[nextTile], Key(key),
                         "tile \"" + tile.rewardId + "\" is out of the tile order (expected \"" +
                             std::string(nextTile < order.size() ? order[nextTile] : "") + "\")");
            ++nextTile;
        }
        journey.journeyRewardHolder.emplace_back(key, entry);
    }
    file.Require(previous == 911, Key(keys.back()), "the last key must be \"911\"");
    file.Require(early >= 8, "journeyRewardHolder", "at least 8 keys must lie between levels 6 and 100");
    return journey;
}

CollectionRewardRecurring ReadRecurring(const TableFile& file) {
    auto recurring = file.Read<CollectionRewardRecurring>();
    // One check serves both lists; name and index form the key in messages, such as
    // levelRewards[0] for the first chest.
    auto check = [&](const std::vector<RecurringReward>& list, const std::string& name) {
        file.Require(!list.empty(), name, "must not be empty");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string key = name + "[" + std::to_string(i) + "]";
            const auto& rewards = list[i].chestRewards;
            file.Require(IsShowableCount(static_cast<int>(rewards.size())), key,
                         "a chest must hold 1, 2, 3 or 5 rewards");
            for (const auto& reward : rewards) {
                file.Require(!RewardTypeName(reward.rewardType).empty(), key, "unknown reward type");
                file.Require(reward.rewardType != RewardType::Theme, key, "a recurring chest cannot hold a theme");
                file.Require(reward.rewardType != RewardType::Chest && reward.rewardType != RewardType::GoldenTile &&
                                 reward.rewardType != RewardType::Tile,
                             key, "a recurring chest must hold rewards that grant something");
                // Unlimited lives are exempt from the lower bound, so such a reward may carry a
                // value of 0, while 0 coins are refused.
                file.Require(reward.rewardValue > 0 || reward.rewardType == RewardType::Lifeinfinity, key,
                             "a reward amount must be above 0");
            }
        }
    };
    check(recurring.levelRewards, "levelRewards");
    check(recurring.journeyRewards, "journeyRewards");
    return recurring;
}

}  // namespace ChestTables

}  // namespace Quillon
