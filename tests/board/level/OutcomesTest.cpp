/*
 * Follows a game from a full tray or an ended countdown to the continue screen and back into play.
 * FillTray puts seven different pictures into the tray. The tests then use coins, a video, a
 * purchase or added time to go on, and check the tiles, the balance, the timer and the window
 * stack. Daily puzzle tests must set the puzzle key before Play. Two further tests cover the quit
 * mark and the month chest.
 */
#include "board/level/LevelFixture.h"
#include "features/daily_puzzle/PuzzleTimer.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon::testing {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::QuillEventHandler;

class OutcomesTest : public LevelFixture {
protected:
    // Seven different pictures into the tray: it is full.
    void FillTray() {
        // Needs a density of at least seven. The tests use 27 tiles and nine pictures, and seven
        // different ones can never form a match, so the tray really fills.
        auto seven = DistinctFreeTiles(7);
        ASSERT_EQ(seven.size(), 7u);
        for (auto& tile : seven) {
            TapTile(tile);
            // Each tile has to land before the next tap, with 60 frames as the limit.
            for (int i = 0; i < 60 && flow->PendingLandingCount() > 0; ++i)
                Frames(1);
        }
        ASSERT_EQ(flow->BottomCollectionTileCount(), 7);
    }
    int OpenContinueScreens() const {
        // Looks through the whole stack and not only at its top, so a second continue screen
        // hidden under another window is counted too.
        auto stack = Stack();
        return static_cast<int>(std::count(stack.begin(), stack.end(), Window::OutOfSpaceScreen));
    }
};

TEST_F(OutcomesTest, AFullTrayOpensItsPopupOnceAndHoldsPowerUpsStoreAndSettingsUntilThen) {
    SetDensity(9);
    AddFlatLayout("12_0", 27);
    Play(12);
    SetBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, 3);
    SetBalance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, 3);
    SetBalance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID, 3);
    FillTray();
    for (int i = 0; i < 60 && flow->PendingLandingCount() > 0; ++i)
        Frames(1);
    // There is no Settle before this point on purpose of the check: the tray is full but the popup
    // has not opened yet, and the calls below must fall into that gap.
    ASSERT_TRUE(flow->IsOutOfSpacePending());
    // The bar is still sliding away: every power-up, the store and the settings wait for the popup.
    flow->OnClickUndo();
    flow->OnClickShuffle();
    flow->OnCkickRetur3();
    flow->ABTestingShopAndMiniStore();
    GamePlayScreen::Instance->GetObject().FindDeep("settings")->Get<kit::QuillonButton>()->Press();
    // Three uses were asked for and none was paid: each balance is still 3, and the tray below
    // still holds seven tiles.
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 3);
    EXPECT_EQ(Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID), 3);
    EXPECT_EQ(Balance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID), 3);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 7);
    // Later matching routines of earlier landings find the full tray too; still one popup.
    flow->RunEndTests();
    Settle();
    EXPECT_EQ(manager->GetCurrentScreen(), Window::OutOfSpaceScreen);
    EXPECT_EQ(OpenContinueScreens(), 1);
    EXPECT_EQ(Count("RecordOutOfSpace trigger"), 1);
    EXPECT_EQ(GlobalVariables::outOfType, OutOfType::OutOfSpace);

    // The coin continue: 60 coins, three tiles back to the board, the bar back in place, play goes on.
    SetCoins(100);
    int uses = LevelServices::PowerUpUses(PowerUpType::Super_Undo);
    flow->OnClickReturn3(true);
    EXPECT_EQ(LevelServices::PowerUpUses(PowerUpType::Super_Undo), uses + 1) << "a continue is a Super-Undo used";
    manager->CloseLastAdditiveScreen();
    Settle();
    // The continue costs 60 of the 100 coins and takes three of the seven tiles out of the tray,
    // leaving 40 coins and 4 tiles.
    EXPECT_EQ(Balance(PlayerResourceManager::COINS_ITEM_ID), 40);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 4);
    EXPECT_FALSE(flow->IsOutOfSpacePending());
    EXPECT_NEAR(flow->powerUpsParent->Rect().WorldPosition().y, flow->powerUpParentPosition.y, 0.5f);
    ExpectTrayConsistent();
}

// A store opened while the seventh tile still flies stays on top until the player closes it; only then
// does the continue screen open, once, so the store's close button closes the store and not the popup.
TEST_F(OutcomesTest, AStoreOpenedAsTheTrayFillsHoldsTheContinueScreenBackUntilItCloses) {
    SetDensity(9);
    AddFlatLayout("12_0", 27);
    Play(12);
    auto seven = DistinctFreeTiles(7);
    ASSERT_EQ(seven.size(), 7u);
    for (std::size_t i = 0; i < seven.size(); ++i) {
        TapTile(seven[i]);
        // Waits after each of the first six taps but not after the seventh, since i + 1 is then 7.
        // That leaves the last tile in flight when the store opens.
        for (int frame = 0; i + 1 < seven.size() && frame < 60 && flow->PendingLandingCount() > 0; ++frame)
            Frames(1);
    }
    ASSERT_GT(flow->PendingLandingCount(), 0);
    flow->ABTestingShopAndMiniStore();
    // Long enough for the seventh tile to land, so the continue screen is now due and held back
    // only by the store.
    Seconds(2);
    EXPECT_TRUE(flow->IsOutOfSpacePending());
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MiniStore);
    EXPECT_EQ(OpenContinueScreens(), 0);

    manager->CloseLastAdditiveScreen();
    Settle();
    Seconds(1);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::OutOfSpaceScreen);
    EXPECT_EQ(OpenContinueScreens(), 1);
    auto stack = Stack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), Window::MiniStore), 0);
    EXPECT_EQ(Count("RecordOutOfSpace trigger"), 1);
}

TEST_F(OutcomesTest, TheDailyCountdownEndingOverAFullTrayTurnsThePopupToOutOfTimeAndTimeAddedLooksAgain) {
    SetDensity(9);
    AddFlatLayout("1_1", 27);
    GlobalVariables::CurrentDailyPuzzleKey = "1_1";
    Play(15, GameType::DailyPuzzle);
    ASSERT_TRUE(flow->puzzleTimer->isStarted);
    FillTray();
    Settle();
    EXPECT_FALSE(flow->puzzleTimer->isStarted) << "the full tray stops the countdown";
    ASSERT_EQ(OpenContinueScreens(), 1);

    // The full tray has already stopped the countdown, so its end is raised by hand. The open
    // screen changes its reason and no second one is added.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIMER_COMPLETE);
    Settle();
    EXPECT_EQ(OpenContinueScreens(), 1) << "no second continue screen";
    EXPECT_EQ(GlobalVariables::outOfType, OutOfType::OutOfTime);

    // More time with the tray still full: once the screen has gone, the tray is looked at again.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIME_ADDED);
    manager->CloseLastAdditiveScreen();
    Settle();
    // The first Settle sees the old screen out and the second lets its replacement open. The count
    // of 1 below is that new screen, with its reason back to a full tray.
    Settle();
    EXPECT_EQ(OpenContinueScreens(), 1);
    EXPECT_EQ(GlobalVariables::outOfType, OutOfType::OutOfSpace);
}

TEST_F(OutcomesTest, TheVideoContinueOfADailyPuzzleGoesOnAgainstTheClock) {
    SetDensity(9);
    AddFlatLayout("1_1", 27);
    GlobalVariables::CurrentDailyPuzzleKey = "1_1";
    Play(15, GameType::DailyPuzzle);
    FillTray();
    Settle();
    ASSERT_FALSE(flow->puzzleTimer->isStarted);
    flow->OnFreePlayOn(true);
    manager->CloseLastAdditiveScreen();
    Settle();
    EXPECT_EQ(flow->BottomCollectionTileCount(), 4);
    EXPECT_TRUE(flow->puzzleTimer->isStarted);
    // A started flag alone would not show that time is running, so the remaining time is compared
    // over two seconds.
    double left = flow->puzzleTimer->countDownTime;
    Seconds(2);
    EXPECT_LT(flow->puzzleTimer->countDownTime, left);
}

TEST_F(OutcomesTest, TheMiniStorePurchaseContinuesAsTheCoinContinue) {
    SetDensity(9);
    AddFlatLayout("12_0", 27);
    // Starts with no coins, so the continue cannot be paid until the purchase, which SetCoins(500)
    // plays out below.
    Play(12, GameType::LevelMatch, 0);
    FillTray();
    Settle();
    ASSERT_TRUE(OutOfSpaceScreen::Instance);
    SetCoins(500);
    OutOfSpaceScreen::Instance->OnPurchaseSuccessFromMiniStore();
    Settle();
    // 500 less the first price of 60 leaves 440. The following continue is priced at 90.
    EXPECT_EQ(Balance(PlayerResourceManager::COINS_ITEM_ID), 440);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 4);
    EXPECT_EQ(PlayOnCoins::instance->GetCoinCountToContinuePlaying(), 90) << "the next continue costs more";
    // The test closes nothing itself here: a purchase from the store also takes the continue
    // screen away.
    EXPECT_EQ(OpenContinueScreens(), 0);
}

TEST_F(OutcomesTest, TheQuitMarkIsSetOnlyInALevelGame) {
    AddFlatLayout("12_0", 9);
    AddFlatLayout("1_1", 9);
    Play(12);
    static_cast<engine::Component&>(*flow).OnApplicationPause(true);
    // The default passed in is the opposite of the expected value, here and in the checks below,
    // so a mark that was never written fails the test.
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_player_exited_previous_match, false));
    static_cast<engine::Component&>(*flow).OnApplicationPause(false);
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_player_exited_previous_match, true));

    // Switches the game type in place. The mark is already false from the resume above, so this
    // shows that pausing a daily puzzle does not set it again.
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    static_cast<engine::Component&>(*flow).OnApplicationPause(true);
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_player_exited_previous_match, true))
        << "a daily puzzle never costs a life";
}

TEST_F(OutcomesTest, TheMonthChestIsLeftToTheChestScreenAndNeedsNoGameplayWindow) {
    // 31 of 31 days makes the month complete, which is what lets the chest show.
    LevelServices::Stand().monthCompletedCount = 31;
    LevelServices::Stand().daysInSelectedMonth = 31;
    LevelServices::Stand().monthRewards = {{RewardType::Coin, 50}};
    AddFlatLayout("12_0", 9);
    Play(12);
    int coins = Balance(PlayerResourceManager::COINS_ITEM_ID);
    manager->ChangeScreen(Window::MainNavigation, ScreenType::Replace);
    Settle();
    // The chest check below is a static call and has to work with the gameplay window gone.
    ASSERT_FALSE(GamePlayScreen::Instance);
    GamePlayManager::CheckIfPlantRewarded();
    EXPECT_EQ(Count("ShowMonthChest 1"), 1);
    // The claim pays and closes nothing itself: the chest screen has done both.
    GamePlayManager::OnClickClaimAction();
    EXPECT_EQ(Balance(PlayerResourceManager::COINS_ITEM_ID), coins);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);

    LevelServices::Stand().monthCompletedCount = 3;
    GamePlayManager::CheckIfPlantRewarded();
    Settle();
    // Three of 31 days shows no chest. The bare prefix counts the call with any argument, so the
    // total is still the one from before.
    EXPECT_EQ(Count("ShowMonthChest"), 1);
}

TEST_F(OutcomesTest, TheDailyCountdownResumesWhenTheStoreClosesBackToTheLevelAndNeverUnderAContinue) {
    SetDensity(9);
    AddFlatLayout("1_1", 27);
    GlobalVariables::CurrentDailyPuzzleKey = "1_1";
    Play(15, GameType::DailyPuzzle);
    auto timer = flow->puzzleTimer;
    flow->ABTestingShopAndMiniStore();
    Settle();
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MiniStore);
    EXPECT_FALSE(timer->isStarted);
    double left = timer->countDownTime;
    Seconds(3);
    // An exact comparison is right here, because a stopped countdown must not change at all in
    // three seconds.
    EXPECT_EQ(timer->countDownTime, left);
    // Closed without buying: the countdown goes on exactly then.
    manager->CloseLastAdditiveScreen();
    Settle();
    EXPECT_TRUE(timer->isStarted);

    // A store opened over the continue screen closes back to it: the countdown stays stopped.
    FillTray();
    Settle();
    ASSERT_EQ(manager->GetCurrentScreen(), Window::OutOfSpaceScreen);
    // Resuming directly must do nothing while the continue screen is open, whether it is on top,
    // as here, or under the store, as in the second call below.
    flow->ResumeDailyPuzzleTimer();
    manager->ChangeScreen(Window::MiniStore, ScreenType::Additive);
    Settle();
    flow->ResumeDailyPuzzleTimer();
    manager->CloseLastAdditiveScreen();
    Settle();
    EXPECT_FALSE(timer->isStarted);
}

}  // namespace
}  // namespace Quillon::testing
