/*
 * Drives the lucky bonus window inside a running game world: tiles are tapped, frames are stepped,
 * and the bar, the reward ladder, the saved rung and the player's balances are read back. The
 * fixture joins the economy set-up to a window world, and its helpers open the window with a
 * chosen number of tries, tap a top tile or play out a board. The rung lives in the player prefs,
 * so a test that needs a given rung stores it before opening. Sixty frames make a second, and the
 * waits between taps and checks are part of what is tested.
 */
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "economy/tables/FeatureTables.h"
#include "economy/tables/TableFile.h"
#include "engine/storage/TamperResistantClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/SnapScrollView.h"
#include "features/lucky_bonus/LuckyBonusMenu.h"
#include "features/lucky_bonus/LuckyBonusScreen.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/timers/TimerData.h"
#include "framework/timers/TimerManager.h"
#include "framework/windows/WindowsFixture.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

namespace Quillon::testing {
namespace {

using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;
using Key = PlayerPrefWrapper::PlayerPrefKeys;

// Sends the restart event directly, so a test need not wait for a timer to run out. The type
// travels in the payload, and listeners tell the timers apart by it.
void RestartTimer(TimerType type) {
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_RESTARTED, PayloadTable{{"timerTaskType", type}});
}

// Reads the saved rung, not the one the open window holds in currentActiveRewardIndex. Without a
// stored value the ladder stands at rung 0.
int RungIndex() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 0);
}

// Owns the clock for the length of a test, beside the state of its two bases. The timers and the
// board content are read from the source content directory, so a change to those files can change
// what these tests see.
class LuckyBonusScreenTest : public EconomyFixture, public WindowsWorld {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartWorld();
        // Shared ahead of the timer manager and the launch, so the time is available to whatever
        // starts after it.
        clock_ = std::make_unique<engine::TamperResistantClock>(Store());
        clock_->MakeShared();
        // The task list is assigned before the launch and the first frame, so the manager has its
        // tasks when it begins to run.
        engine::Object::Create("Timers")->Add<TimerManager>()->timerTasksData =
            TimerListData::Load(LUMO_SOURCE_CONTENT_DIR "/timers.json");
        Launch();
        SetLuckyBoardContent(
            FeatureTables::ReadLuckyBoard(TableFile::Open(LUMO_SOURCE_CONTENT_DIR "/tables", "lucky_board.json")));
        // The template has to be registered before a test asks for the window by its id.
        RegisterWindowTemplate(Window::LuckyBonusScreen, LuckyBonusScreenTemplate);
        Frames(1);
    }
    void TearDown() override {
        StopWorld();
        // The event table is static: listeners a test leaves behind, such as the one for landed
        // tiles, would otherwise reach into the next test. The windows are stopped first and the
        // economy goes last.
        QuillEventHandler::CleanUpTable();
        EconomyFixture::TearDown();
    }
    // Opens the window and then sets Tries, which steers the luck of the tiles: 1 is full luck,
    // while 5 loses in the test of a lost attempt. The result is null when no instance of the
    // screen is live.
    engine::Ref<LuckyBonusScreen> OpenScreen(int tries) {
        // A window that is already open is left for the main page first, so that the next Open
        // makes the screen take in the saved rung again. The loop over the saved rungs 5 and 9
        // relies on this.
        if (manager->GetCurrentScreen() == Window::LuckyBonusScreen) {
            Open(Window::MainNavigation, ScreenType::Replace);
            Settle();
        }
        Open(Window::LuckyBonusScreen, ScreenType::Replace);
        Settle();
        auto screen = LuckyBonusScreen::Instance;
        if (screen) screen->luckyBonusProbabilityController->Tries = tries;
        return screen;
    }
    // A tap released over the top tile of the first column that still has one.
    static bool TapATopTile(const engine::Ref<LuckyBonusScreen>& screen) {
        auto board = screen->luckyBonusBoardController;
        // Pointers are listed so that the tile vectors are not copied. A column is walked from its
        // back, because the last active tile in the list is the top one.
        for (const auto* column : {&board->columnOneTiles, &board->columnTwoTiles, &board->columnThreeTiles})
            for (auto it = column->rbegin(); it != column->rend(); ++it)
                if ((*it)->GetObject().ActiveSelf() && (*it)->isInteractable) {
                    (*it)->OnClickTileEntity();
                    // True means that a tile was tapped, not that the bar took it: a tap refused
                    // by a full bar returns true as well.
                    return true;
                }
        // False once no column has an active tile that can be tapped, which is what ends PlayOut.
        return false;
    }
    std::unique_ptr<engine::TamperResistantClock> clock_;
    static int Balance(const std::string& item) { return PlayerResourceManager::GetBalance(item); }
    // Each tile is let land and match before the next tap.
    static void PlayOut(const engine::Ref<LuckyBonusScreen>& screen) {
        // Twelve accepted taps take 12 * 45 = 540 frames, nine seconds. The loop stops when
        // nothing is left to tap, so it needs a board that gets cleared; the tests call it with
        // Tries at 1.
        while (TapATopTile(screen))
            Frames(45);
        // The last triple still has to match and bring the attempt to its end before a result can
        // be read.
        Frames(60);
    }
};

// The balance is read before play, after the win and after the claim, so a grant that comes too
// early fails just as a grant that never comes.
TEST_F(LuckyBonusScreenTest, AWonRungIsClaimedOnceAndTheLadderMovesOn) {
    auto screen = OpenScreen(1);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentActiveRewardIndex, 0);
    for (const auto& card : screen->rewardObjects)
        EXPECT_FALSE(card->completeImg->GetObject().ActiveSelf());
    EXPECT_EQ(screen->rewardObjects[0]->rewardCountText->Text(), "x1");
    EXPECT_EQ(screen->rewardObjects[3]->rewardCountText->Text(), "x50");

    const int mixers = Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID);
    PlayOut(screen);
    EXPECT_TRUE(screen->IsAttemptOver());
    EXPECT_FALSE(screen->tileSelectionPanel->ActiveSelf());
    EXPECT_TRUE(screen->bottomCollection.empty());
    // Nothing is granted until the claim has played.
    EXPECT_EQ(Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID), mixers);
    screen->OnClaimBtnClicked();
    // A second press while the claim is still playing must not grant again: the check wants mixers
    // + 1, not mixers + 2.
    screen->OnClaimBtnClicked();
    Frames(120);
    EXPECT_EQ(Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID), mixers + 1);
    EXPECT_EQ(RungIndex(), 1);
    EXPECT_TRUE(screen->rewardObjects[0]->completeImg->GetObject().ActiveSelf());
    EXPECT_TRUE(screen->tileSelectionPanel->ActiveSelf());
    EXPECT_FALSE(screen->IsAttemptOver());
    // The new board gets one more second to be dealt before its tiles are counted.
    Frames(60);
    EXPECT_EQ(screen->luckyBonusBoardController->ActiveTileCount(), 12);
}

TEST_F(LuckyBonusScreenTest, ALostAttemptTakesNoMoreTapsAndTheNextRunsWithMoreLuck) {
    auto screen = OpenScreen(5);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(TapATopTile(screen));
        // Five frames are far fewer than the 45 PlayOut waits, so four tiles are tapped within 20
        // frames, a third of a second, and the fifth tap comes before the loss is declared.
        Frames(5);
    }
    // A fifth tap while four tiles stand in the bar is ignored.
    EXPECT_TRUE(TapATopTile(screen));
    // The helper reported a tap, but the count shows that no fifth tile entered the bar.
    EXPECT_EQ(screen->bottomCollectionTiles.size(), 4u);
    Frames(60);
    EXPECT_TRUE(screen->IsAttemptOver());
    EXPECT_TRUE(screen->tryAgainPanel->ActiveSelf());
    // A lost attempt takes one off Tries, here 5 to 4, and a lower number means more luck.
    EXPECT_EQ(screen->luckyBonusProbabilityController->Tries, 4);
    // While the notice shows, no tap counts.
    TapATopTile(screen);
    EXPECT_EQ(screen->bottomCollectionTiles.size(), 4u);

    // Two seconds later the notice has closed by itself, the bar is empty and a full board of
    // twelve is dealt. The saved rung stays where it was, so a loss costs no progress.
    Frames(120);
    EXPECT_FALSE(screen->tryAgainPanel->ActiveSelf());
    EXPECT_TRUE(screen->bottomCollection.empty());
    EXPECT_FALSE(screen->IsAttemptOver());
    EXPECT_EQ(screen->luckyBonusBoardController->ActiveTileCount(), 12);
    EXPECT_EQ(RungIndex(), 0);
    // At full luck the same rung is won.
    screen->luckyBonusProbabilityController->Tries = 1;
    PlayOut(screen);
    EXPECT_TRUE(screen->IsAttemptOver());
    EXPECT_TRUE(screen->bottomCollection.empty());
}

TEST_F(LuckyBonusScreenTest, AtFullLuckTapsFasterThanTheFlightsNeverOverfillTheBar) {
    auto screen = OpenScreen(1);
    // Keeps the highest count seen. Without it the limit check in the loop would also pass for a
    // bar that never came near its limit.
    std::size_t fullest = 0;
    // A tap every frame: triples are still flying while the next tiles are tapped.
    for (int frame = 0; frame < 600 && !screen->IsAttemptOver(); ++frame) {
        // The result is ignored on purpose: near the end there may be no tile left to tap while
        // the last triples are still flying.
        TapATopTile(screen);
        fullest = std::max(fullest, screen->bottomCollectionTiles.size());
        ASSERT_LE(screen->bottomCollectionTiles.size(), LuckyBonusScreen::kBarSlots) << "frame " << frame;
        Frames(1);
    }
    EXPECT_EQ(fullest, LuckyBonusScreen::kBarSlots) << "the bar was never full";
    // The taps refused while it was full were taken later: the board is cleared and the rung won.
    EXPECT_TRUE(screen->IsAttemptOver());
    EXPECT_TRUE(screen->luckyBonusBoardController->IsBoardEmpty());
    EXPECT_TRUE(screen->bottomCollection.empty());
    EXPECT_TRUE(screen->claimButton->GetObject().ActiveSelf());
}

TEST_F(LuckyBonusScreenTest, TheBarKeepsEqualPicturesTogether) {
    auto screen = OpenScreen(1);
    // The collections are filled by hand here, so the index rules can be checked with no tile in
    // flight.
    screen->bottomCollection = {"3", "3", "7"};
    // A picture goes in right behind its last twin: with 3s at 0 and 1 the next 3 gets index 2. A
    // picture new to the bar goes to the end, index 3.
    EXPECT_EQ(screen->GetIndexOfEntry("3"), 2);
    EXPECT_EQ(screen->GetIndexOfEntry("5"), 3);
    screen->bottomCollection = {"3", "3", "3", "7"};
    screen->tileImageIdMatchCollection = {"3", "7", "3"};
    // The 3s stand at 0 to 2, so their triple starts at 0. The call also takes the 3s out of the
    // list of landed pictures, which leaves the 7. One 7 makes no triple and gives -1.
    EXPECT_EQ(screen->GetMatchFoundIndex("3"), 0);
    EXPECT_EQ(screen->tileImageIdMatchCollection, std::vector<std::string>{"7"});
    EXPECT_EQ(screen->GetMatchFoundIndex("7"), -1);

    // Landings come in the order of the flights: a tile whose triple stands in the bar, still waiting for
    // its last tile to land, is no unmatched tile.
    screen->bottomCollection = {"1", "1", "1", "2", "4"};
    screen->tileImageIdMatchCollection = {"1", "2", "1", "4"};
    // Four landings are noted, but the bar holds three 1s of which two have landed. The third will
    // complete a match, so the attempt is not lost yet.
    EXPECT_FALSE(screen->HasGameEndedInDefeat());
    screen->bottomCollection = {"1", "1", "2", "4"};
    // Two 1s, a 2 and a 4 have landed and no picture stands three times in the bar, so no match is
    // left to wait for.
    EXPECT_TRUE(screen->HasGameEndedInDefeat());
    // Slots 0 and 3 lie 576 units apart, which is 192 for each of the three steps, at an unchanged
    // height of 2.
    EXPECT_EQ(LuckyBonusScreen::GetDestinationPointInBottomCollectionsBar(0), (engine::Vec2{-10, 2}));
    EXPECT_EQ(LuckyBonusScreen::GetDestinationPointInBottomCollectionsBar(3), (engine::Vec2{566, 2}));
    EXPECT_EQ(LuckyBonusScreen::RewardContentPadding(1080, 2400), 369);
}

TEST_F(LuckyBonusScreenTest, ABarTileFliesAtASteadySpeedAndOneSentWhereItStandsAnnouncesNothing) {
    // Collects the picture ids announced by landings. The any_cast throws when the payload holds
    // something other than a string, so a changed payload type fails the test.
    struct Landings {
        std::vector<std::string> ids;
        void OnEvent(const EventSystem::Payload& arg) { ids.push_back(std::any_cast<std::string>(arg)); }
    } landings;
    auto screen = OpenScreen(1);
    auto tile = screen->bottomTileTemplate(screen->bottomCollectionParent);
    Frames(1);
    tile->tileImageId = "6";
    tile->GetObject().Rect().SetAnchoredPosition({0, 0});
    // Registered before either flight, so that a wrong announcement by the first would be caught
    // too.
    QuillEventHandler::AddListener(EventID::EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION, {&landings, &Landings::OnEvent});
    // Start and target are the same point, so there is no flight. An announcement here would leave
    // two 6s in the final list.
    tile->TweenAnchoredPosition({0, 0}, true);
    // 1500 units at 3000 a second: halfway after a quarter of a second, not further along as an easing would be.
    tile->TweenAnchoredPosition({1500, 0}, true);
    Frames(15);
    // The tile covers 50 units a frame, so the tolerance of 60 allows for little more than one
    // frame either way.
    EXPECT_NEAR(tile->GetObject().Rect().AnchoredPosition().x, 750, 60);
    EXPECT_TRUE(landings.ids.empty());
    // The whole flight takes half a second, 30 frames. After 15 + 20 = 35 the tile has to rest
    // exactly on its target and to have announced itself once.
    Frames(20);
    EXPECT_FLOAT_EQ(tile->GetObject().Rect().AnchoredPosition().x, 1500);
    EXPECT_EQ(landings.ids, std::vector<std::string>{"6"});
}

TEST_F(LuckyBonusScreenTest, TheSavedRungIsShownAndClampedToTheLadder) {
    // Stored before the window opens, because the screen takes its rung from the prefs at that
    // point.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 2);
    auto screen = OpenScreen(1);
    EXPECT_EQ(screen->currentActiveRewardIndex, 2);
    // Cards below the saved rung are marked as done: with 2 saved, cards 0 and 1 carry the mark
    // and cards 2 to 4 do not.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(screen->rewardObjects[i]->completeImg->GetObject().ActiveSelf(), i < 2);
    EXPECT_EQ(screen->scrollSnap->CurrentIndex(), 2);
    EXPECT_TRUE(screen->tileSelectionPanel->ActiveSelf());

    // Five is one past the last of the five cards and stands for a finished ladder; 9 is pulled
    // down to the same value. Both show the waiting message in place of a board.
    for (int saved : {5, 9}) {
        PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, saved);
        screen = OpenScreen(1);
        EXPECT_EQ(screen->currentActiveRewardIndex, 5);
        EXPECT_FALSE(screen->tileSelectionPanel->ActiveSelf());
        EXPECT_FALSE(screen->topRewardCreative->ActiveInHierarchy()) << "no board to clear";
        EXPECT_TRUE(screen->completeMessagePanel->ActiveSelf());
        const std::string text = screen->messageText->Text();
        // The time between these words depends on the clock, so the fixed text around it is
        // compared instead.
        EXPECT_TRUE(text.starts_with("Come back after ")) << text;
        EXPECT_TRUE(text.ends_with(" for new challenges ")) << text;
    }
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, -4);
    EXPECT_EQ(OpenScreen(1)->currentActiveRewardIndex, 0);
}

TEST_F(LuckyBonusScreenTest, ATimerRestartWhileOpenRestartsTheLadderOnLeaving) {
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 3);
    auto screen = OpenScreen(1);
    // The restart of another timer must leave the flag alone.
    RestartTimer(TimerType::FortunePath);
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, false));
    // While the window is open the restart is merely noted in the flag and the rung stays at 3, so
    // the ladder does not change under the player. The close button then sets the rung to 0 and
    // clears the flag.
    RestartTimer(TimerType::LuckyBonus);
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, false));
    EXPECT_EQ(RungIndex(), 3);
    EXPECT_EQ(screen->currentActiveRewardIndex, 3);
    screen->OnCloseClick();
    Settle();
    EXPECT_EQ(RungIndex(), 0);
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, false));
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);

    // A restart noted by a window that was not left through its button is applied by the home page.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 4);
    // Sets up by hand what such a window leaves behind, rung 4 with the flag raised. The menu has
    // to act on it within its first two frames.
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, true);
    auto menu = engine::Object::Create("Home")->Add<LuckyBonusMenu>();
    Frames(2);
    EXPECT_EQ(RungIndex(), 0);
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_lucky_bonus_reset_dedected, false));
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::lucky_bonus_active_reward_index, 4);
    RestartTimer(TimerType::GoldenTileReward);
    EXPECT_EQ(RungIndex(), 4);
    // With the menu present and the window closed, the rung is reset by the event itself; nothing
    // has to be left first.
    RestartTimer(TimerType::LuckyBonus);
    EXPECT_EQ(RungIndex(), 0);
}

TEST_F(LuckyBonusScreenTest, LeavingWhileTheRewardShowsGrantsNothing) {
    auto screen = OpenScreen(1);
    const int coins = PlayerResourceManager::Instance->GetCoinBalance();
    const int mixers = Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID);
    PlayOut(screen);
    ASSERT_TRUE(screen->IsAttemptOver());
    screen->OnClaimBtnClicked();
    screen->OnCloseClick();  // before the reward has landed on its card
    Settle();
    // In the first test a claim left alone is granted within the same two seconds, so a late grant
    // from the closed window would show up here.
    Frames(120);
    EXPECT_EQ(Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID), mixers);
    EXPECT_EQ(PlayerResourceManager::Instance->GetCoinBalance(), coins);
    EXPECT_EQ(RungIndex(), 0);
}

TEST_F(LuckyBonusScreenTest, EachCardGrantsItsRungAndTheChestListsItsContents) {
    // The tracker has to be in the scene before the first claim, since the counts of free items
    // are compared around the claims.
    auto tracker = engine::Object::Create("Tracker")->Add<QuillonAnalyticsCurrencyTracker>();
    Frames(2);
    auto screen = OpenScreen(1);
    // BucketsOf gives the pref keys under which a power-up's sources are counted; the free ones
    // are read before and after a claim.
    const auto undoBucket = QuillonAnalyticsCurrencyTracker::BucketsOf(PowerUpType::Undo).free;
    const auto superBucket = QuillonAnalyticsCurrencyTracker::BucketsOf(PowerUpType::Super_Undo).free;
    auto bucket = [](Key key) { return PlayerPrefWrapper::GetPlayerPrefsInt(key, 0); };

    const int undos = Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID);
    const int undoRecords = bucket(undoBucket);
    // Claimed on the card itself with no board played, so the cards can be checked in an order the
    // ladder would not allow.
    screen->rewardObjects[1]->ClaimReward();
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), undos + 1);
    EXPECT_EQ(bucket(undoBucket), undoRecords + 1);

    const int coins = PlayerResourceManager::Instance->GetCoinBalance();
    screen->rewardObjects[3]->ClaimReward();
    EXPECT_EQ(PlayerResourceManager::Instance->GetCoinBalance(), coins + 50);

    const int supers = Balance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID);
    const int superRecords = bucket(superBucket);
    screen->rewardObjects[2]->ClaimReward();
    // The chest's 100 coins come on top of the 50 from the fourth card, hence 150 over the count
    // taken earlier. It also brings an undo, the second one in this test.
    EXPECT_EQ(PlayerResourceManager::Instance->GetCoinBalance(), coins + 150);
    EXPECT_EQ(Balance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID), supers + 1);
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), undos + 2);
    EXPECT_EQ(bucket(superBucket), superRecords);  // a chest's contents write no source record
    EXPECT_EQ(bucket(undoBucket), undoRecords + 1);
    EXPECT_TRUE(screen->rewardObjects[2]->completeImg->GetObject().ActiveSelf());

    // A card with a single reward has no contents to list, so its tap opens no tooltip.
    screen->rewardObjects[0]->OnClickReward();
    EXPECT_FALSE(screen->toolTipPanel->ActiveSelf());
    screen->rewardObjects[2]->OnClickReward();
    screen->rewardObjects[2]->OnClickReward();  // once, however often it is tapped
    EXPECT_TRUE(screen->toolTipPanel->ActiveSelf());
    // Two taps still give five rows; filling the list again on the second tap would have made ten.
    EXPECT_EQ(screen->luckyBonusToolTip->instantiatedObjects.size(), 5u);
    auto firstRow = screen->luckyBonusToolTip->instantiatedObjects[0];
    EXPECT_EQ(firstRow->GetInChildren<engine::ui::Label>()->Text(), "x100");
    screen->OnClickToolTipClose();
    EXPECT_FALSE(screen->toolTipPanel->ActiveSelf());
    EXPECT_FALSE(screen->toolTipCloseButton->ActiveSelf());
    // Closing has to empty the list, or the rows would still be there at the next opening.
    EXPECT_TRUE(screen->luckyBonusToolTip->instantiatedObjects.empty());
    (void)tracker;
}

}  // namespace
}  // namespace Quillon::testing
