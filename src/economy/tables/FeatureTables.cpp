/*
 * Fills typed structs from four JSON tables, stops when a rule is broken, and pays out the daily
 * puzzle's milestone sets. A reader lets TableFile fill a struct first, then passes each rule to
 * Require, which ends the load with an error naming the key. Later statements lean on that stop:
 * they index and dereference without testing again, so a check has to stay above the code that
 * depends on it. The pay-out methods work on the loaded data and hand each reward to
 * RewardHandler.
 */
#include "economy/tables/FeatureTables.h"

#include <set>

#include "economy/resources/RewardHandler.h"

namespace Quillon {

namespace {

// This array and the one below are indexed by the numeric value of Plantname, so their order has
// to follow the enum, and a new plant needs an entry in each at the same position.
constexpr std::string_view kPlantRows[] = {"peace_lily", "monstera_deliciosa", "bamboo_plant",
                                           "aloe_vera",  "jade_plant",         "raphis_palm"};
constexpr std::string_view kPlantTexts[] = {"Peace Lily", "Monstera Deliciosa", "Bamboo Plant",
                                            "Aloe Vera",  "Jade Plant",         "Raphis Palm"};

// Builds the key shown in an error: At("rewardData", 2) gives "rewardData[2]".
std::string At(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// JSON object keys are text, so the months arrive here as strings; ReadDailyRewards turns them
// into the int keys of PlantRewards.
struct PlantsFile {
    std::map<std::string, MonthlyPlants> monthlyPlants;
    ENGINE_JSON_FIELDS(monthlyPlants)
};

}  // namespace

// The count is used unchanged as a zero-based index: with 4 sets, 0 to 3 pay and 4 pays nothing.
void DailyPuzzleNewRewards::HandleRewards(int winCount) const {
    SearchReward(winCount);
}

void DailyPuzzleNewRewards::SearchReward(int index) const {
    if (index < 0 || index >= static_cast<int>(rewardsContainer.size())) return;
    for (const auto& reward : rewardsContainer[index].rewardDataHolder)
        GiveRewards(reward.rewardType, reward.rewardAmount);
}

void DailyPuzzleNewRewards::GiveRewards(RewardType rewardType, int rewardAmount) {
    RewardHandler::AddRewardOfType(rewardType, rewardAmount);
}

std::string DailyPuzzleNewRewards::GetRewardSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(rewardsContainer.size())) return {};
    return rewardsContainer[index].enabledReward;
}

std::string_view PlantDisplayName(Plantname plant) {
    // A negative value wraps to a huge unsigned number, so the one comparison below rejects values
    // under 0 as well as those past 5.
    auto index = static_cast<std::size_t>(plant);
    return index < std::size(kPlantTexts) ? kPlantTexts[index] : std::string_view();
}

std::string_view PlantRowName(Plantname plant) {
    auto index = static_cast<std::size_t>(plant);
    return index < std::size(kPlantRows) ? kPlantRows[index] : std::string_view();
}

namespace FeatureTables {

// A type missing from this list counts as granting nothing, and the golden-tile and daily readers
// then refuse a table that uses it. A new reward type that pays something has to be added here.
bool Grants(RewardType type) {
    switch (type) {
        case RewardType::Coin:
        case RewardType::Lifeinfinity:
        case RewardType::BuildCurrency:
        case RewardType::Return3Powerups:
        case RewardType::UndoPowerups:
        case RewardType::ShufflePowerups:
        case RewardType::LifeUnlimitedForMin: return true;
        default: return false;
    }
}

GoldenTileRewardData ReadGoldenTiles(const TableFile& file) {
    auto data = file.Read<GoldenTileRewardData>();
    // With exactly 8 entries, numbers limited to 1 to 8 and no repeats, each stage is present
    // once. The order in the file is not checked, so look a stage up by number with
    // GetGoldenTileStage and not by position.
    file.Require(data.rewardData.size() == 8, "rewardData", "must hold 8 stages");
    std::set<int> numbers;
    for (std::size_t i = 0; i < data.rewardData.size(); ++i) {
        const auto& stage = data.rewardData[i];
        auto key = At("rewardData", i);
        file.Require(stage.stageIndex >= 1 && stage.stageIndex <= 8, key, "stages are numbered 1 to 8");
        file.Require(numbers.insert(stage.stageIndex).second, key, "stage number given twice");
        file.Require(stage.goldenTileRequired > 0, key, "a stage must require golden tiles");
        file.Require(Grants(stage.rewardType), key, "a stage's reward must grant something");
        file.Require(stage.rewardCount > 0, key, "a stage's reward amount must be above 0");
    }
    return data;
}

DailyRewardTables ReadDailyRewards(const TableFile& file) {
    DailyRewardTables tables;
    tables.rewards = file.Read<DailyPuzzleNewRewards>("dailyPuzzleNewRewards");
    const auto& sets = tables.rewards.rewardsContainer;
    file.Require(sets.size() == 4, "dailyPuzzleNewRewards.rewardsContainer", "must hold 4 milestone sets");
    for (std::size_t i = 0; i < sets.size(); ++i) {
        auto key = At("dailyPuzzleNewRewards.rewardsContainer", i);
        file.Require(!sets[i].rewardDataHolder.empty() && sets[i].rewardDataHolder.size() <= 5, key,
                     "a milestone must hold 1 to 5 rewards");
        for (const auto& reward : sets[i].rewardDataHolder) {
            file.Require(Grants(reward.rewardType), key, "a milestone's rewards must grant something");
            file.Require(reward.rewardAmount > 0, key, "a reward amount must be above 0");
        }
    }

    auto plants = file.Read<PlantsFile>("plantRewards");
    for (const auto& [month, entry] : plants.monthlyPlants) {
        auto number = DecimalKey(month);
        std::string key = "plantRewards.monthlyPlants[\"" + month + "\"]";
        file.Require(number && *number >= 1 && *number <= 12, key, "months are numbered 1 to 12");
        // PlantRowName doubles as the range test: it gives an empty name for a value outside the
        // enum, so no row name may be blank.
        file.Require(!PlantRowName(entry.Plantname).empty(), key, "unknown plant");
        file.Require(entry.lockedPlants.size() == 4 && entry.unlockedplants.size() == 4, key,
                     "a month needs 4 locked and 4 lit plant pictures");
        tables.plants.monthlyPlants[*number] = entry;
    }
    // The keys all lie in 1 to 12 by now, so 12 distinct entries mean that no month is missing.
    file.Require(tables.plants.monthlyPlants.size() == 12, "plantRewards.monthlyPlants", "must hold the 12 months");

    auto keys = file.Keys({"DynamicProgressBar"});
    auto bar = file.Root().Find("DynamicProgressBar");
    // Each key adds one entry to the bar, so this count is what lets the checks after the loop
    // read entries 0 to 4 directly.
    file.Require(keys.size() == 5, "DynamicProgressBar", "must hold 0 and the 4 milestones");
    // Starting at -1 lets 0 through as the first key. After that each key has to exceed the one
    // before, which also rules out repeats.
    int previous = -1;
    for (const auto& key : keys) {
        auto days = DecimalKey(key);
        std::string where = "DynamicProgressBar[\"" + key + "\"]";
        file.Require(days && *days > previous, where, "keys must be day counts in rising order");
        auto value = bar->Find(key)->AsInteger();
        file.Require(value && *value >= 0 && *value <= 31, where, "a position must be a whole number from 0 to 31");
        tables.dynamicProgressBar.emplace_back(*days, static_cast<int>(*value));
        previous = *days;
    }
    file.Require(tables.dynamicProgressBar.front().first == 0, "DynamicProgressBar", "the first key must be 0");
    // The last milestone starts at 28 because that is the shortest month: keys 0, 1, 3, 10, 28
    // pass, while 0, 1, 3, 10, 27 stop the load.
    file.Require(tables.dynamicProgressBar[1].first == 1 && tables.dynamicProgressBar[2].first == 3 &&
                     tables.dynamicProgressBar[3].first == 10 && tables.dynamicProgressBar[4].first >= 28,
                 "DynamicProgressBar", "the milestones are the 1st, 3rd and 10th day and the whole month");
    return tables;
}

TimedEventTables ReadTimedEvent(const TableFile& file) {
    TimedEventTables tables;
    tables.timedEventData = file.Read<TimedEventConfig>("timedEventData");
    const auto& sets = tables.timedEventData.eventPopUpData;
    file.Require(sets.size() == 2, "timedEventData.eventPopUpData", "must hold 2 art sets");
    for (std::size_t i = 0; i < sets.size(); ++i) {
        auto key = At("timedEventData.eventPopUpData", i);
        const auto& set = sets[i];
        for (const auto* text : {&set.title, &set.eligibilityDesctiption, &set.eventNotActiveDesctiption,
                                 &set.activeEventDesctiption, &set.eventCompletedAndClaimedDesctiption,
                                 &set.eventCompletedAndNotClaimedDesctiption, &set.eventComebackDescription})
            file.Require(!text->empty(), key, "every text of an art set must be written");
        // timedEventButtonCap and popUpHeader are not in this list, so they may be empty; the
        // picture check in GameTables::Load skips empty names.
        for (const auto* picture :
             {&set.timedEventBg, &set.timedEventButton, &set.giftboxImage, &set.giftboxOpenedImage, &set.popUpFooter})
            file.Require(!picture->empty(), key, "an art set needs its background, button, gift box and footer");
        file.Require(!set.eventRewardData.empty(), key, "the reward strip must not be empty");
    }
    tables.timedEventChestRewardsData =
        ChestTables::ReadChest(file, ChestType::TimedEventChest, "timedEventChestRewardsData");
    file.Require(tables.timedEventChestRewardsData.chestDataHolder.chestRewardDictionary.count(0) == 1,
                 "timedEventChestRewardsData", "the event chest is the entry \"0\"");
    return tables;
}

LuckyBoardContent ReadLuckyBoard(const TableFile& file) {
    auto board = file.Read<LuckyBoardContent>();
    for (auto [column, name] :
         {std::pair{&board.columnOneTiles, "columnOneTiles"}, std::pair{&board.columnTwoTiles, "columnTwoTiles"},
          std::pair{&board.columnThreeTiles, "columnThreeTiles"}}) {
        file.Require(column->size() == 4, name, "a column must hold 4 tiles");
        for (std::size_t i = 0; i < column->size(); ++i)
            file.Require((*column)[i].unitsPerSecondToMoveTile > 0, At(name, i), "a tile's speed must be above 0");
    }
    // Three columns of 4 make 12 tiles, or 4 triples, so 8 pictures are twice what a board needs
    // to give each triple its own face.
    file.Require(board.tileImages.size() == 8, "tileImages", "the board draws its faces from 8 pictures");
    std::set<std::string> distinct(board.tileImages.begin(), board.tileImages.end());
    // A set drops repeats, so one name listed twice leaves 7 of 8 and fails.
    file.Require(distinct.size() == board.tileImages.size(), "tileImages", "a picture is listed twice");
    return board;
}

}  // namespace FeatureTables

}  // namespace Quillon
