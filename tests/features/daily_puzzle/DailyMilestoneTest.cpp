/*
 * Wins a daily puzzle through the level flow and counts the calls that follow. The store's answer,
 * new day or not, is set as a function before play, and it alone decides whether the month's chest
 * is shown, because the month is full in both cases.
 */
#include "board/level/LevelFixture.h"
#include "board/level/LevelServices.h"

namespace Quillon::testing {
namespace {

// The level flow pays a month's milestone only for a day that the win made new.
class DailyMilestoneTest : public LevelFixture {
protected:
    void TearDown() override {
        // The hooks are static and would carry one test's answer into the next.
        LevelServices::DailyPuzzle() = {};
        LevelFixture::TearDown();
    }
    // The month's last day is won; the store answers whether it was new.
    static void Prepare(bool newDay) {
        // With 31 of 31 days done the milestone is due.
        LevelServices::Stand().monthCompletedCount = 31;
        LevelServices::Stand().daysInSelectedMonth = 31;
        LevelServices::Stand().monthRewards = {{RewardType::Coin, 300}};
        LevelServices::DailyPuzzle().markComplete = [newDay] { return newDay; };
    }
    void WinTheDay() {
        AddFlatLayout("1_1", 6);
        GlobalVariables::CurrentDailyPuzzleKey = "1_1";
        Play(15, GameType::DailyPuzzle);
        for (int guard = 0; guard < 40 && !PlayTiles().empty(); ++guard) {
            // Prefers a free tile that equals the bar's last picture, so that triples get
            // completed and the bar does not fill up with different pictures.
            std::string want = flow->bottomCollection.empty() ? "" : flow->bottomCollection.back();
            auto tile = want.empty() ? engine::Ref<TileEntity>() : FreeTileShowing(want);
            if (!tile && !FreeTiles().empty()) tile = FreeTiles().front();
            ASSERT_TRUE(tile);
            TapTile(tile);
            Seconds(0.8);
        }
        Seconds(3);
        ASSERT_EQ(manager->GetCurrentScreen(), Window::GameOverScreen);
    }
};

TEST_F(DailyMilestoneTest, ANewLastDayPaysTheMonthChest) {
    Prepare(true);
    WinTheDay();
    EXPECT_EQ(Count("MarkDailyPuzzleAsComplete"), 1);
    EXPECT_EQ(Count("ShowMonthChest"), 1);
}

TEST_F(DailyMilestoneTest, ADayWonAgainPaysNothing) {
    Prepare(false);
    WinTheDay();
    EXPECT_EQ(Count("MarkDailyPuzzleAsComplete"), 1);
    EXPECT_EQ(Count("ShowMonthChest"), 0);
}

}  // namespace
}  // namespace Quillon::testing
