#pragma once

// The authored rewards and boards of the features: the golden-tile stages of the home meter, the daily
// puzzle's milestone rewards, month plants and progress map, the timed event's two art sets and chest, and
// the lucky board's columns and pictures. Read from content/tables/ and checked as they load.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/resources/RewardType.h"
#include "economy/tables/ChestTables.h"
#include "economy/tables/TableFile.h"

namespace Quillon {

// One stage of the golden-tile meter.
struct GoldenTileStage {
    std::int32_t stageIndex = 1;
    std::int32_t goldenTileRequired = 0;
    RewardType rewardType = RewardType::Coin;
    std::int32_t rewardCount = 0;  // minutes for LifeUnlimitedForMin
    ENGINE_JSON_FIELDS(stageIndex, goldenTileRequired, rewardType, rewardCount)
};

struct GoldenTileRewardData {
    std::vector<GoldenTileStage> rewardData;
    ENGINE_JSON_FIELDS(rewardData)

    // The first stage carrying that number, or null.
    const GoldenTileStage* GetGoldenTileStage(std::int32_t index) const {
        for (const auto& stage : rewardData)
            if (stage.stageIndex == index) return &stage;
        return nullptr;
    }
    std::int32_t GetStageCount() const { return static_cast<std::int32_t>(rewardData.size()); }
};

struct RewardTypeContainer {
    RewardType rewardType = RewardType::Coin;
    std::int32_t rewardAmount = 0;
    ENGINE_JSON_FIELDS(rewardType, rewardAmount)
};

// One milestone of a month of daily puzzles.
struct CoinsAndPowerUpRewards {
    std::string checkpointName;
    std::string disabledReward;
    std::string enabledReward;
    std::vector<RewardTypeContainer> rewardDataHolder;
    ENGINE_JSON_FIELDS(checkpointName, disabledReward, enabledReward, rewardDataHolder)
};

struct DailyPuzzleNewRewards {
    std::vector<CoinsAndPowerUpRewards> rewardsContainer;
    ENGINE_JSON_FIELDS(rewardsContainer)

    // Grants every entry of the set, in order, as pending rewards; a set outside the list grants nothing.
    void HandleRewards(int winCount) const;
    void SearchReward(int index) const;
    static void GiveRewards(RewardType rewardType, int rewardAmount);
    // The set's lit plant; "" outside the list.
    std::string GetRewardSprite(int index) const;
};

enum class Plantname : int {
    peace_lily = 0,
    monstera_deliciosa = 1,
    bamboo_plant = 2,
    aloe_vera = 3,
    jade_plant = 4,
    raphis_palm = 5,
};
// "Peace Lily" and so on; "" outside the list.
std::string_view PlantDisplayName(Plantname plant);
// The row's name ("peace_lily"); "" outside the list.
std::string_view PlantRowName(Plantname plant);

struct MonthlyPlants {
    std::vector<std::string> lockedPlants;    // one picture per milestone
    std::vector<std::string> unlockedplants;  // one picture per milestone
    Quillon::Plantname Plantname = Quillon::Plantname::peace_lily;
    ENGINE_JSON_FIELDS(lockedPlants, unlockedplants, Plantname)
};

struct PlantRewards {
    std::map<int, MonthlyPlants> monthlyPlants;  // month 1 to 12
};

// The daily puzzle's milestone rewards, month plants and the progress map (completed days to a position on
// a bar 31 long; keys in rising order, the entries after the first being the milestones).
struct DailyRewardTables {
    DailyPuzzleNewRewards rewards;
    PlantRewards plants;
    std::vector<std::pair<int, int>> dynamicProgressBar;
};

// A reward icon of the timed event's strip.
struct TimedEventRewardIcon {
    RewardType rewardType = RewardType::Coin;
    ENGINE_JSON_FIELDS(rewardType)
};

// One art set of the timed event; the even ones are festive, the odd ones generic.
struct EventPopupData {
    std::string title;
    std::string eligibilityDesctiption;
    std::string eventNotActiveDesctiption;
    std::string activeEventDesctiption;
    std::string eventCompletedAndClaimedDesctiption;
    std::string eventCompletedAndNotClaimedDesctiption;
    std::string eventComebackDescription;
    std::string timedEventBg;
    std::string timedEventButton;
    std::string timedEventButtonCap;
    std::string giftboxImage;
    std::string giftboxOpenedImage;
    std::string popUpHeader;
    std::string popUpFooter;
    std::vector<TimedEventRewardIcon> eventRewardData;
    ENGINE_JSON_FIELDS(title, eligibilityDesctiption, eventNotActiveDesctiption, activeEventDesctiption,
                       eventCompletedAndClaimedDesctiption, eventCompletedAndNotClaimedDesctiption,
                       eventComebackDescription, timedEventBg, timedEventButton, timedEventButtonCap, giftboxImage,
                       giftboxOpenedImage, popUpHeader, popUpFooter, eventRewardData)
};

struct TimedEventConfig {
    std::string description;
    std::vector<EventPopupData> eventPopUpData;
    ENGINE_JSON_FIELDS(description, eventPopUpData)
};

struct TimedEventTables {
    TimedEventConfig timedEventData;
    // Entry 0 of its table is what the event's chest pays.
    ChestBase timedEventChestRewardsData;
};

// One tile of the lucky board as authored: its face and its speed in the bar.
struct LuckyTileContent {
    std::string tileSprite;
    std::int32_t unitsPerSecondToMoveTile = 3000;
    ENGINE_JSON_FIELDS(tileSprite, unitsPerSecondToMoveTile)
};

// The lucky board: three columns of equal length (index 0 at the bottom) and the pictures the faces are
// drawn from, more of them than a full board has triples.
struct LuckyBoardContent {
    std::vector<LuckyTileContent> columnOneTiles;
    std::vector<LuckyTileContent> columnTwoTiles;
    std::vector<LuckyTileContent> columnThreeTiles;
    std::vector<std::string> tileImages;
    ENGINE_JSON_FIELDS(columnOneTiles, columnTwoTiles, columnThreeTiles, tileImages)
};

namespace FeatureTables {

// "golden_tiles.json": 8 stages numbered 1 to 8, each with a required count and a reward that grants.
GoldenTileRewardData ReadGoldenTiles(const TableFile& file);
// "daily_rewards.json": 4 milestone sets, the 12 months' plants and the progress map.
DailyRewardTables ReadDailyRewards(const TableFile& file);
// "timed_event.json": 2 art sets and the event chest.
TimedEventTables ReadTimedEvent(const TableFile& file);
// "lucky_board.json": 3 columns of 4 tiles and 8 pictures.
LuckyBoardContent ReadLuckyBoard(const TableFile& file);

// Whether granting the type changes the player's resources or lives.
bool Grants(RewardType type);

}  // namespace FeatureTables

}  // namespace Quillon
