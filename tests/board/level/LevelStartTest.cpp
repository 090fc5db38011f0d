/*
 * Checks how a level begins and moves on: which board key is picked, when an attempt is counted,
 * and what happens when a board has no data. Most tests lay out boards under "level_board" keys
 * and start them with Play. The last one feeds tables of cases straight into the static rules for
 * attempt records and chest markers, with no board at all.
 */
#include "board/level/LevelFixture.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon::testing {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

class LevelStartTest : public LevelFixture {};

TEST_F(LevelStartTest, ATwoBoardLevelCountsOneAttemptAndWinsAfterItsSecondBoard) {
    AddFlatLayout("12_0", 6);
    AddFlatLayout("12_1", 9);
    Play(12);
    EXPECT_EQ(GlobalVariables::CurrentSelectedLevelKey, "12_0");
    // This is an attempt record, not a board key: level 12, attempt 1. It merely looks like the
    // key of the second board.
    EXPECT_EQ(GlobalVariables::noOfAttemptsToCompleteLevel(), "12_1");
    EXPECT_EQ(static_cast<int>(PlayTiles().size()), 6);

    // Clear board 0 by taking its tiles in picture order.
    auto clear = [&] {
        // Goes for the picture of the last tray tile so that groups finish before the tray fills,
        // and takes any free tile when there is none to follow. The cap of 40 taps stops the loop
        // if the board never empties.
        for (int guard = 0; guard < 40 && !PlayTiles().empty(); ++guard) {
            std::string want;
            if (!flow->bottomCollection.empty()) want = flow->bottomCollection.back();
            auto tile = want.empty() ? engine::Ref<TileEntity>() : FreeTileShowing(want);
            if (!tile && !FreeTiles().empty()) tile = FreeTiles().front();
            ASSERT_TRUE(tile);
            TapTile(tile);
            Seconds(0.8);
        }
        // Leaves time for the last match to clear and for the next board or the end screen to
        // appear.
        Seconds(1.5);
    };
    clear();
    EXPECT_EQ(GlobalVariables::CurrentSelectedLevelKey, "12_1");
    EXPECT_EQ(GlobalVariables::noOfAttemptsToCompleteLevel(), "12_1") << "the second board counts no attempt";
    EXPECT_EQ(static_cast<int>(PlayTiles().size()), 9);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::Gameplay);

    clear();
    EXPECT_EQ(manager->GetCurrentScreen(), Window::GameOverScreen);
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevel, 13);
    EXPECT_EQ(GlobalVariables::HighestUnlockedLevelKey, "13_0");
    EXPECT_EQ(GlobalVariables::gameResult, GameResult::Win);
    // Clearing the first board records no win; the level counts as won once, after its last board.
    EXPECT_EQ(Count("RecordLevelWon"), 1);
}

TEST_F(LevelStartTest, AFirstBoardWithoutDataFallsBackToBoardOneAndCountsTheAttempt) {
    AddFlatLayout("12_1", 9);
    Play(12);
    EXPECT_EQ(GlobalVariables::CurrentSelectedLevelKey, "12_1");
    EXPECT_EQ(GlobalVariables::CurrentLoadedLevelKey, "12_1");
    // The attempt is counted although play starts on board 1, where normally only board 0 counts
    // one.
    EXPECT_EQ(GlobalVariables::noOfAttemptsToCompleteLevel(), "12_1");
    EXPECT_TRUE(flow->IsLastSubLevel());
    EXPECT_EQ(flow->GetNextLevelKey(), "13_0");
}

TEST_F(LevelStartTest, ARecurringLevelPlaysTheMappedBoardUnderItsOwnKey) {
    AddFlatLayout("101_0", 9);
    // No layout exists under "301_0", so the nine tiles can only come from the mapped board.
    data->reccuringLevelDataMapping.AddKeyAndValues("301_0", "101_0");
    Play(301);
    EXPECT_EQ(GlobalVariables::CurrentSelectedLevelKey, "301_0");
    EXPECT_EQ(GlobalVariables::CurrentLoadedLevelKey, "101_0");
    EXPECT_EQ(static_cast<int>(PlayTiles().size()), 9);
}

TEST_F(LevelStartTest, ABoardThatCannotBeBuiltGoesHomeWithoutTheQuitMark) {
    Play(12);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_player_exited_previous_match, false));
}

TEST_F(LevelStartTest, AttemptRecordsAndChestMarkersMoveAsTheRulesSay) {
    struct Case {
        const char* record;
        int level;
        bool quit;
        const char* after;
    };
    // At the same level a finished attempt adds one and a quit adds two, so "40_2" becomes "40_3"
    // or "40_4". A record for another level, an unreadable one or an empty one restarts at 1, even
    // after a quit.
    for (auto c : {Case{"40_2", 40, true, "40_4"}, Case{"39_2", 40, true, "40_1"}, Case{"40_2", 40, false, "40_3"},
                   Case{"garbage", 40, false, "40_1"}, Case{"", 7, false, "7_1"}}) {
        GlobalVariables::noOfAttemptsToCompleteLevel(c.record);
        GlobalVariables::CurrentSelectedLevelIndex = c.level;
        GamePlayManager::UpdateNoOfAttempts(c.quit);
        EXPECT_EQ(GlobalVariables::noOfAttemptsToCompleteLevel(), c.after) << c.record;
    }
    // Reads the record left by the last case, "7_1", so this check depends on the order of the
    // table.
    EXPECT_EQ(GamePlayManager::GetNoOfAttemts(), 1);

    struct Marker {
        int level, levelChest, journeyChest;
    };
    // The level marker moves in steps of 10 and the journey marker in steps of 20, each to the
    // last step strictly below the level. At 935 the level marker is 925, not 935, while the
    // journey marker has moved to 931.
    for (auto m : {Marker{915, 905, 911}, Marker{931, 925, 911}, Marker{935, 925, 931}, Marker{941, 935, 931},
                   Marker{951, 945, 931}}) {
        // Both markers start afresh for each case, so every row is measured from 905 and 911.
        PlayerPrefWrapper::SetPlayerPrefsInt(Keys::last_level_chest_reward, 905);
        PlayerPrefWrapper::SetPlayerPrefsInt(Keys::last_journey_chest_reward, 911);
        GlobalVariables::CurrentSelectedLevelIndex = m.level;
        GamePlayManager::ManageReward();
        EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Keys::last_level_chest_reward, 0), m.levelChest) << m.level;
        EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Keys::last_journey_chest_reward, 0), m.journeyChest) << m.level;
    }
}

}  // namespace
}  // namespace Quillon::testing
