/*
 * Checks the events the facade derives from play: boards started and completed, levels won, daily
 * puzzles and loading. The facade keeps running counters and reads the timer, tile counts and
 * attempts through replaceable functions, which the fixture points at its own members. A test
 * changes those members and the global level state between calls, so the order of the statements
 * is the story of the level. Separate cases check which milestones go to the backend and to
 * attribution, and how numbers and board keys are turned into text.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using OwnParams = std::vector<std::pair<std::string, std::string>>;

class LevelEventsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        facade_ = &Start();
        // The functions read the members at each call, so a test can change the time or the tiles
        // halfway through a level.
        AllAnalyticsManager::readings.levelTimerSeconds = [this] { return std::optional<std::int64_t>(seconds_); };
        AllAnalyticsManager::readings.tilesLeftInLevel = [this] { return std::optional<std::int32_t>(left_); };
        AllAnalyticsManager::readings.totalTilesInLevel = [this](std::string_view) { return total_; };
        AllAnalyticsManager::readings.attempts = [] { return std::optional<std::int32_t>(2); };
    }

    AllAnalyticsManager* facade_ = nullptr;
    std::int64_t seconds_ = 40;
    std::int32_t left_ = 0;
    // Optional because an unknown total and a total of zero are separate cases.
    std::optional<std::int32_t> total_ = 90;
};

TEST_F(LevelEventsTest, ATwoBoardLevelReportsEachBoardAndTheWinInOrder) {
    auto& f = *facade_;
    GlobalVariables::HighestUnlockedLevel = 7;
    GlobalVariables::CurrentSelectedLevelIndex = 7;
    // The key joins level and board: "7_0" is the first board of level 7 and "7_1" the second.
    GlobalVariables::CurrentSelectedLevelKey = "7_0";
    f.SetLevelDifficulty(3);
    f.RecordLevelStarted();
    f.shufflePowerUpsUsed = 1;
    f.undoPowersUsed = 2;
    f.UpdateCoinsUsedForPowerUps(50);
    f.UpdateCoinsUsedForPowerUps(-5);  // refused
    // With 30 of 90 tiles left, 60 are cleared: 66.67 percent, reported as "67".
    left_ = 30;
    GlobalVariables::gameResult = GameResult::Win;
    f.RecordLevelCompleted();
    f.RecordLevelUnlockedLevel("7");

    GlobalVariables::CurrentSelectedLevelKey = "7_1";
    f.RecordLevelStarted();
    seconds_ = 25;
    left_ = 0;
    f.CacheCollectedGoldenTilesInLevel(2);
    f.RecordLevelCompleted();
    // Winning unlocks level 8 before the win is recorded, yet the event must still name level 7.
    GlobalVariables::HighestUnlockedLevel = 8;
    f.RecordLevelWon();

    auto events = Events();
    ASSERT_THAT(EventNames(events), ElementsAre("level_started", "level_completed", "level_unlocked", "level_started",
                                                "level_completed", "level_won"));
    std::string session = SessionTracker::SessionId;
    // The number at the end of level_id rises from event to event: 1 for the start, 2 for the
    // completion.
    EXPECT_EQ(Own(events[0]), (OwnParams{{"level", "7"}, {"sub_level", "0"}, {"level_id", session + "_1"}}));
    EXPECT_EQ(Own(events[1]), (OwnParams{{"level", "7"},
                                         {"sub_level", "0"},
                                         {"win", "1"},
                                         {"powerup_mixer", "1"},
                                         {"powerup_undo", "2"},
                                         {"powerup_super_undo", "0"},
                                         {"completion", "67"},
                                         {"golden_card", "0"},
                                         {"time_duration", "40"},
                                         {"difficulty_level_started", "3"},
                                         {"difficulty_level_completed", "3"},
                                         {"level_id", session + "_2"},
                                         {"coins_powerup", "50"}}));
    // The board's counters start again after each completion.
    EXPECT_EQ(Own(events[4])[3], (std::pair<std::string, std::string>{"powerup_mixer", "0"}));
    EXPECT_EQ(Own(events[4])[6].second, "100");
    // Index 12 is coins_powerup: the 50 coins of the first board must not be charged to the
    // second.
    EXPECT_EQ(Own(events[4])[12].second, "0");
    EXPECT_EQ(Own(events[5]), (OwnParams{{"level", "7"}, {"attempts", "2"}, {"difficulty_level", "3"}}));
    EXPECT_EQ(f.timeDurationForSubLevel_0, 40);
    EXPECT_EQ(f.timeDurationForSubLevel_1, 25);
    // The two boards' times are kept apart and added: 40 + 25 = 65 seconds.
    EXPECT_EQ(f.GetTotalTimeDurationToCompleteLevel(), 65);
}

TEST_F(LevelEventsTest, CompletionIsZeroWhenNoTileWasClearedAndLeftOutWithoutATileTotal) {
    auto& f = *facade_;
    GlobalVariables::CurrentSelectedLevelKey = "3_0";
    left_ = 90;
    f.RecordLevelCompleted();
    // A total of zero would be a division by zero, so the parameter is left out; with 90 of 90
    // tiles left it is present and reads "0".
    total_ = 0;
    f.RecordLevelCompleted();
    total_.reset();
    // A reading without a function is allowed: the event still goes out, only without
    // time_duration.
    AllAnalyticsManager::readings.levelTimerSeconds = nullptr;
    GlobalVariables::CurrentSelectedLevelKey = "3";  // a key without its board half
    f.RecordLevelCompleted();

    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].params["completion"], "0");
    EXPECT_FALSE(events[1].params.contains("completion"));
    EXPECT_FALSE(events[2].params.contains("sub_level"));
    EXPECT_FALSE(events[2].params.contains("time_duration"));
    EXPECT_EQ(events[2].params["level"], "3");
}

TEST_F(LevelEventsTest, BackendMilestonesForLevelsOneFiveTenFifteenAndTwentyOnly) {
    auto& f = *facade_;
    for (int won : {1, 2, 5, 10, 11, 20, 21, 25}) {
        // The milestone is worked out from the highest unlocked level less one, so winning level 5
        // means 6 here. Levels 2, 11, 21 and 25 must leave no line.
        GlobalVariables::HighestUnlockedLevel = won + 1;
        f.RecordBackendLevelWon();
    }
    EXPECT_THAT(Names("backend.jsonl"), ElementsAre("level_1_won", "level_5_won", "level_10_won", "level_20_won"));
    // A backend-only event carries the common parameters alone.
    EXPECT_EQ(Keys(Lines("backend.jsonl")[0].params), kCommon);
}

TEST_F(LevelEventsTest, AttributionHearsOfLevelsOneSixAndEight) {
    auto& f = *facade_;
    for (int level = 1; level <= 10; ++level) {
        // Attribution goes by the selected level; of the ten wins, only 1, 6 and 8 write a line.
        GlobalVariables::CurrentSelectedLevelIndex = level;
        f.RecordLevelWon();
    }
    auto lines = Lines("attribution.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "af_level_achieved");
    EXPECT_EQ(lines[0].params, nlohmann::ordered_json({{"af_level", "1"}}));
    EXPECT_EQ(lines[1].params["af_level"], "6");
    EXPECT_EQ(lines[2].params["af_level"], "8");
}

TEST_F(LevelEventsTest, DailyFollowUpsGoWhereTheLastTriggerSent) {
    auto& f = *facade_;
    f.RecordDailyPuzzleOutOfTime("trigger", "d", false);
    // The follow-up call does not say which trigger it belongs to, so the facade has to remember
    // the last one. It switches from time to space and back to time here, to show that the memory
    // is updated both ways.
    f.RecordDailyPuzzleOutOfPostTrigger("give_up", "d", true);
    f.RecordDailyPuzzleOutOfSpace("trigger", "d");
    f.RecordDailyPuzzleOutOfPostTrigger("give_up", "d", true);
    f.RecordDailyPuzzleOutOfTime("trigger", "d", false);
    f.RecordDailyPuzzleOutOfPostTrigger("play_on", "d", false);
    auto events = Events();
    EXPECT_THAT(EventNames(events), ElementsAre("daily_puzzle_oot", "daily_puzzle_oot", "daily_puzzle_oos",
                                                "daily_puzzle_oos", "daily_puzzle_oot", "daily_puzzle_oot"));
    EXPECT_EQ(Own(events[5]), (OwnParams{{"action", "play_on"}, {"isAdAvailable", "no"}, {"date", "d"}}));
}

TEST_F(LevelEventsTest, DailyCompletionClearsThePowerUpCountersAndAnAbandonedPuzzleIsNotWon) {
    auto& f = *facade_;
    GlobalVariables::gameResult = GameResult::Win;
    f.IncrementTileCollectedCount();
    f.IncrementTileCollectedCount();
    f.undoPowersUsed = 3;
    f.UpdateCoinsUsedForPowerUps(20);
    f.RecordDailyPuzzleCompleted(12, "d");
    // Only the power-up counters are cleared by a daily completion; the coins spent stay at 20.
    EXPECT_EQ(f.undoPowersUsed, 0);
    EXPECT_EQ(f.coinsUsedForPowerups, 20);
    f.RecordDailyPuzzleAbandoned(12, "d");
    auto events = Events();
    // Each call to IncrementTileCollectedCount stands for three tiles, so two calls give "6".
    EXPECT_EQ(Own(events[0]), (OwnParams{{"level", "12"}, {"date", "d"}, {"win", "1"}, {"tiles_collected", "6"}}));
    // The global result still says Win, but giving up must report "0" whatever that result is.
    EXPECT_EQ(events[1].params["win"], "0");
}

TEST_F(LevelEventsTest, LoadingIsMeasuredOncePerRun) {
    auto& f = *facade_;
    f.RecordLoadingStart();
    // 150 frames of 0.02 seconds make the 3 seconds expected below.
    engine::World::RunFrames(150, 0.02);  // three seconds
    f.RecordLoadingEnd();
    f.RecordLoadingStart();
    f.RecordLoadingEnd();
    auto events = Events();
    // The second start and end add nothing, since loading is reported once per run.
    ASSERT_THAT(EventNames(events), ElementsAre("loading_started", "loading_completed"));
    EXPECT_EQ(events[1].params["time_duration"], "3");
    // Only the start of loading is sent to the backend.
    EXPECT_THAT(Names("backend.jsonl"), ElementsAre("loading_started"));
}

TEST_F(LevelEventsTest, ALoadingEndWithoutAStartReportsZero) {
    facade_->RecordLoadingEnd();
    EXPECT_EQ(Events().back().params["time_duration"], "0");
}

TEST(FormatN0Test, RoundsAndGroups) {
    EXPECT_EQ(FormatN0(66.6), "67");
    EXPECT_EQ(FormatN0(0.4), "0");
    // A half is rounded away from zero; rounding to the even neighbour would give 1,234.
    EXPECT_EQ(FormatN0(1234.5), "1,235");
    EXPECT_EQ(FormatN0(-12), "-12");
    EXPECT_EQ(FormatN0(1e7), "10,000,000");
    // The result counts boards from one, so board "1" is 2. Text that is not a number falls back
    // to the first board, 1.
    EXPECT_EQ(AllAnalyticsManager::GetSubLevel("1"), 2);
    EXPECT_EQ(AllAnalyticsManager::GetSubLevel("x"), 1);
}

}  // namespace
}  // namespace Quillon::testing
