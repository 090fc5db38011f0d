/*
 * Calls the hooks that the board, level, settings and screen code use, and checks that the facade
 * turns them into the right events. The service functions are static, so the tests start the
 * facade, set the globals or hooks they need, call the services and read the events back. Counters
 * raised through one service must appear in the completion event sent through another.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "board/bridge/BoardServices.h"
#include "board/level/LevelServices.h"
#include "board/screens/ScreenServices.h"
#include "economy/resources/EconomyAnalytics.h"
#include "economy/settings/SettingPopupServices.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;

class AnalyticsGameLinksTest : public ServicesFixture {};

TEST_F(AnalyticsGameLinksTest, TheBoardAndTheLevelFlowReportThroughTheFacadeWithTheirCounters) {
    auto& facade = Start();
    engine::Object::Create("Tracker")->Add<QuillonAnalyticsCurrencyTracker>();
    GlobalVariables::CurrentSelectedLevelKey = "4_0";
    BoardServices::SetDifficultyLevel(2);
    BoardServices::RecordLevelStarted();
    // The counter is returned by reference, so incrementing it here changes the value that the
    // completion event reports as powerup_undo.
    ++LevelServices::PowerUpUses(PowerUpType::Undo);
    LevelServices::UpdateCoinsUsedForPowerUps(30);
    LevelServices::IncrementTileCollectedCount();
    // The matched count is in tiles: a single collected increment counts as three.
    EXPECT_EQ(LevelServices::TileMatchedCount(), 3);
    LevelServices::RecordLevelCompleted();
    LevelServices::UpdateCoins("Purchase_Powerup", 40, false);

    auto events = Events();
    ASSERT_THAT(EventNames(events), ElementsAre("level_started", "level_completed", "source_free_coins"));
    EXPECT_EQ(events[1].params["powerup_undo"], "1");
    EXPECT_EQ(events[1].params["coins_powerup"], "30");
    EXPECT_EQ(events[1].params["difficulty_level_started"], "2");
    EXPECT_EQ(events[2].params["source"], "purchase_powerup");
    // The uses counter is back at zero after completion, so the next level does not inherit this
    // one's undo.
    EXPECT_EQ(LevelServices::PowerUpUses(PowerUpType::Undo), 0);
    EXPECT_EQ(facade.GetLevelDifficulty(), 2);
    EXPECT_TRUE(EconomyAnalytics::IsAnalyticsReady());
}

TEST_F(AnalyticsGameLinksTest, LeavingADailyPuzzleFromTheSettingsIsNeverReportedAsWon) {
    Start();
    // A win is set on purpose; the event must still say 0, because leaving through the settings
    // does not count as one.
    GlobalVariables::gameResult = GameResult::Win;
    // Confirms that the hook is connected before it is called.
    ASSERT_TRUE(SettingPopupServices::RecordDailyPuzzleCompleted);
    SettingPopupServices::RecordDailyPuzzleCompleted(12, "1/1/2027");
    SettingPopupServices::RecordOptionsActions(SettingPopupServices::kOptionHome, true);
    SettingPopupServices::RecordQuitConfirmation("trigger");
    auto events = Events();
    ASSERT_THAT(EventNames(events), ElementsAre("daily_puzzle_completed", "home_click", "quit_confirmation"));
    EXPECT_EQ(events[0].params["win"], "0");
    EXPECT_EQ(SettingPopupServices::DeviceUniqueIdentifier(), kDevice);
}

TEST_F(AnalyticsGameLinksTest, TheOutOfSpaceAndOutOfTimeScreensNameTheDayBeingPlayed) {
    auto& facade = Start();
    ScreenServices::Connect({});
    SettingPopupServices::SelectedDailyPuzzleDate = [] { return std::string("2027-03-05"); };
    facade.RecordDailyPuzzleOutOfTime("trigger", "2027-03-05", false);
    // The screen passes only the action and the ad flag, as text. The date is not among the
    // arguments, yet the event must carry 2027-03-05, and "true" must become yes.
    ScreenServices::Record("RecordDailyPuzzleOutOfPostTrigger", {"play_on", "true"});
    // The hook is static and would otherwise outlast this test.
    SettingPopupServices::SelectedDailyPuzzleDate = nullptr;

    auto events = Events();
    ASSERT_THAT(EventNames(events), ElementsAre("daily_puzzle_oot", "daily_puzzle_oot"));
    EXPECT_EQ(events[1].params["action"], "play_on");
    EXPECT_EQ(events[1].params["isAdAvailable"], "yes");
    EXPECT_EQ(events[1].params["date"], "2027-03-05");
}

}  // namespace
}  // namespace Quillon::testing
