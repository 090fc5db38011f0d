/*
 * Checks the rules screens ask for buttons, rewards, prices, chest tracks, fortune milestones and
 * video continues. The rules are called as free functions with plain numbers, strings and small
 * structs, and only what they return is compared. No fixture, window or earlier call is needed, so
 * the tests can run in any order.
 */
#include "board/screens/ScreenRules.h"

#include <gtest/gtest.h>

namespace Quillon::ScreenRules {
namespace {

TEST(ScreenRulesTest, TheLevelCompleteButtonsFollowTheLevel) {
    struct Case {
        int level;
        bool continueShown, homeShown, homeLater;
    };
    // Levels 10, 15, 20 and 50 show home alone. Levels 13 and 19 show both buttons with home
    // coming later, while 21 shows both with no delay, so a visible home button does not imply a
    // delayed one.
    for (const Case& c : {Case{1, true, false, false}, Case{9, true, false, false}, Case{10, false, true, false},
                          Case{13, true, true, true}, Case{15, false, true, false}, Case{19, true, true, true},
                          Case{20, false, true, false}, Case{21, true, true, false}, Case{50, false, true, false}}) {
        auto plan = PlanButtons(GameType::LevelMatch, c.level);
        EXPECT_EQ(plan.showContinue, c.continueShown) << c.level;
        EXPECT_EQ(plan.showHome, c.homeShown) << c.level;
        EXPECT_EQ(plan.delayHome, c.homeLater) << c.level;
    }
    auto daily = PlanButtons(GameType::DailyPuzzle, 3);
    EXPECT_FALSE(daily.showContinue);
    EXPECT_TRUE(daily.showHome);
}

TEST(ScreenRulesTest, TrophiesMultiplierAndContinuePrices) {
    EXPECT_EQ(TrophiesForAttempt(1), 3);
    EXPECT_EQ(TrophiesForAttempt(2), 2);
    EXPECT_EQ(TrophiesForAttempt(3), 1);
    // Attempt 0 gets the lowest award, the same as a third attempt, not the top one.
    EXPECT_EQ(TrophiesForAttempt(0), 1);
    EXPECT_TRUE(MultiplierEligible(41, 41));
    EXPECT_FALSE(MultiplierEligible(40, 41));
    // Being past the level fails just as being short of it does: with 41 as the second number, 40
    // and 45 are refused and 41 passes.
    EXPECT_FALSE(MultiplierEligible(45, 41));
    EXPECT_EQ(ContinuePrice(0), 60);
    EXPECT_EQ(ContinuePrice(1), 90);
    EXPECT_EQ(ContinuePrice(2), 120);
    // The price climbs by 30 from 60 to 120 and then stays there.
    EXPECT_EQ(ContinuePrice(3), 120);
}

TEST(ScreenRulesTest, GoldenStagesCycleAndMinutesReadAsAClock) {
    EXPECT_EQ(NextGoldenStage(1, 3), 2);
    EXPECT_EQ(NextGoldenStage(2, 3), 3);
    // Stages count from 1, so the step after the last wraps to 1 and not to 0.
    EXPECT_EQ(NextGoldenStage(3, 3), 1);
    EXPECT_EQ(RewardAmountText(RewardType::LifeUnlimitedForMin, 30), "30:00");
    EXPECT_EQ(RewardAmountText(RewardType::Coin, 250), "250");
}

TEST(ScreenRulesTest, ChestTracksAreBoundedByTheKeysAroundTheLevel) {
    std::vector<std::string> journey{"20", "x", "40"};  // a key that is no level is passed over
    auto bounds = ChestTrackBounds({10, 5}, journey, 7);
    // For level 7 the first table gives 10 as the nearest key above and 5 as the nearest below,
    // though its keys come in descending order. The second table has 20 above and nothing below,
    // which leaves its lower bound at 0.
    EXPECT_EQ(bounds.upper, (std::array<int, 2>{10, 20}));
    EXPECT_EQ(bounds.lower, (std::array<int, 2>{5, 0}));
    bounds = ChestTrackBounds({5, 10}, journey, 10);
    // A level equal to a key closes the track that ends there: level 10 runs from 5 to 10 and does
    // not start the next track.
    EXPECT_EQ(bounds.upper[0], 10);
    EXPECT_EQ(bounds.lower[0], 5);
    bounds = ChestTrackBounds({5, 10}, journey, 41);  // past both tables: both stay 0
    EXPECT_EQ(bounds.upper, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(bounds.lower, (std::array<int, 2>{0, 0}));
}

TEST(ScreenRulesTest, TheFortunePathShowsTheBlockOfSixHoldingTheStreak) {
    // Blocks start at 1, 7, 13 and so on, so a streak of 7 opens the second block with nothing
    // reached before it. A streak of 12 is still in that block, with 12 - 7 = 5 reached before.
    EXPECT_EQ(FortuneMilestoneNumbers(7), (std::array<int, 6>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(FortuneReachedBefore(7), 0);
    EXPECT_EQ(FortuneMilestoneNumbers(12), (std::array<int, 6>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(FortuneReachedBefore(12), 5);
    EXPECT_EQ(FortuneMilestoneNumbers(3), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(FortuneMilestoneNumbers(0), (std::array<int, 6>{}));
    EXPECT_TRUE(FortuneChestAt(9, {}));
    // Number 7 has no chest of its own and gets one only through the list passed in, while 9 has
    // one with an empty list.
    EXPECT_FALSE(FortuneChestAt(7, {}));
    EXPECT_TRUE(FortuneChestAt(7, {7}));
}

TEST(ScreenRulesTest, VideoContinuesFollowTheSegmentOrTheCountry) {
    SegmentLimits nonPayer{PlayerType::ANDROID_NON_PAYER, 6, 3, 6, 5};
    EXPECT_TRUE(VideoContinueAllowed(GameType::LevelMatch, nonPayer, 10, 4, ""));
    EXPECT_FALSE(VideoContinueAllowed(GameType::LevelMatch, nonPayer, 10, 5, ""));
    EXPECT_FALSE(VideoContinueAllowed(GameType::LevelMatch, nonPayer, 5, 0, ""));  // below the unlock level
    EXPECT_FALSE(VideoContinueAllowed(GameType::LevelMatch, SegmentLimits{}, 50, 0, ""));
    // The segment is left at its defaults, which refused a level match above, so here the country
    // decides: "us" stops at the second video, while "de" still allows one after four.
    EXPECT_TRUE(VideoContinueAllowed(GameType::DailyPuzzle, {}, 50, 1, "us"));
    EXPECT_FALSE(VideoContinueAllowed(GameType::DailyPuzzle, {}, 50, 2, "us"));
    EXPECT_TRUE(VideoContinueAllowed(GameType::DailyPuzzle, {}, 50, 4, "de"));
    EXPECT_EQ(DailyPuzzleCompletedLine(12, 24), " December 24 Completed");
}

}  // namespace
}  // namespace Quillon::ScreenRules
