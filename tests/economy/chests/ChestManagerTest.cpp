/*
 * Plays whole chests through ChestManager, the reward screen and its animator, from the unlock
 * event to the claimed event. The level, journey and fortune tests set the current level or
 * streak, push a chest where the case needs one, raise the unlock and run frames until the screen
 * is there. They then check what is shown, when it is paid and which event ends it. Other tests
 * cover unlocks with nothing to open, a screen that fails to load, chests opened without the
 * manager, and the older panel. Counts add up within a test, so later expectations include earlier
 * claims.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "economy/chests/ChestFixture.h"
#include "economy/chests/ChestPopUp.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon::testing {
namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using Rewards = ChestManager::Rewards;

class ChestManagerTest : public ChestFixture {
protected:
    engine::Ref<engine::Object> Origin() { return kit::Place(canvas, "ChestIcon", {300, 900}, {160, 160}); }
    // Sets the level first, since it decides which table entry the chest pays. The event carries
    // positions for both icons, and three frames are enough for the screen to be built, even when
    // its first attempt fails.
    void UnlockLevelChest(int level) {
        GlobalVariables::CurrentSelectedLevelIndex = level;
        chestManager->PushChest(ChestType::LevelChest);
        Raise(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST,
              EventSystem::PayloadTable{{"level_chest_rect", Origin()}, {"journey_chest_rect", Origin()}});
        Frames(3);
    }
    // Keeps just type and amount, so a comparison does not depend on sprites or ids.
    static std::vector<std::pair<RewardType, int>> Shown(const Rewards& rewards) {
        std::vector<std::pair<RewardType, int>> shown;
        for (const auto& reward : rewards)
            shown.emplace_back(reward.rewardType, reward.rewardValue);
        return shown;
    }
    // Needs an open screen; the texts come in the order the reward cells were created.
    std::vector<std::string> CellTexts() {
        std::vector<std::string> texts;
        for (auto& cell : Screen()->chestAnimator->instantiatedRewards)
            texts.push_back(cell->rewardAmountText->Text());
        return texts;
    }
};

// Follows one table chest from start to end. The payment is made on opening and the event is sent
// on Claim, so the two are checked apart: before Claim the coins are there and no event has been
// heard, after it there is one event and the same 100 coins.
TEST_F(ChestManagerTest, ATableLevelChestPaysAsItOpensAndTellsTheScreenOnClaim) {
    UnlockLevelChest(50);
    ASSERT_TRUE(Screen());
    using P = std::pair<RewardType, int>;
    EXPECT_EQ(Shown(Screen()->rewards),
              (std::vector<P>{
                  {RewardType::Coin, 100}, {RewardType::UndoPowerups, 1}, {RewardType::LifeUnlimitedForMin, 30}}));
    // Unlimited life is shown as minutes and seconds, so 30 minutes become 30:00.
    EXPECT_EQ(CellTexts(), (std::vector<std::string>{"100", "1", "30:00"}));
    // Opened from a position: pending from the start, before any Claim.
    EXPECT_EQ(Pending("COIN_CURRENCY"), 100);
    EXPECT_EQ(Pending("UNDO_POWERUP"), 1);
    EXPECT_TRUE(chestManager->IsChestStackEmpty());
    EXPECT_EQ(mrecShown, 0);  // over the level-complete screen

    PlayOpening();
    EXPECT_EQ(Screen()->chestAnimator->chestImage->picture, Screen()->chestAnimator->levelChestOpenSprite);
    EXPECT_EQ(sounds, std::vector<int>{ChestServices::kGiftOpenBoxClip});
    // The button is scaled into view; the margin allows for a scale that ends just short of 1.
    EXPECT_GE(Screen()->claimButton->Rect().LocalScale().x, 0.99f);
    EXPECT_EQ(heard.Total(), 0);

    Claim();
    Claim();  // a second tap does nothing
    EXPECT_EQ(heard[EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED], 1);
    EXPECT_EQ(heard.Total(), 1);
    // This key belongs to the recurring track, so a chest from the level table must not write it.
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(Key::last_level_chest_reward));
    EXPECT_EQ(Pending("COIN_CURRENCY"), 100);  // paid once
    EXPECT_EQ(mrecHidden, 0);
    Frames(90);
    // Claim starts a fade, and 90 frames are enough for the screen to be gone and the window stack
    // empty.
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Stack().empty());
}

// The recurring list has two entries and the stored position is that of the next one. Starting
// from 2 it reads entry 0 and stores 1, then reads entry 1 and stores 2, which is past the end
// again and so leads back to the start. No chest is pushed first: the level alone selects the
// recurring list.
TEST_F(ChestManagerTest, RecurringLevelChestsTakeTheirTurnAndMoveTheTrackOn) {
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::last_level_chest_reward_index, 2);  // past the end: from 0
    GlobalVariables::nextLevelChestReward = 915;
    GlobalVariables::CurrentSelectedLevelIndex = 915;
    Raise(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST, EventSystem::PayloadTable{});
    Frames(3);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Shown(Screen()->rewards), (std::vector<std::pair<RewardType, int>>{{RewardType::Coin, 40}}));
    // The position has moved on while the chest is still unclaimed, so the next chest takes the
    // next entry even before Claim.
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_level_chest_reward_index, 0), 1);
    PlayOpening();
    Claim();
    // The level of the claimed chest is stored, here 915.
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_level_chest_reward, 0), 915);
    EXPECT_EQ(heard[EventID::EVENT_ON_JOURNEY_CHEST_REWARD], 1);  // 915 is past the journey tables too
    Frames(90);

    // The next one takes entry 1, zero amounts included.
    GlobalVariables::CurrentSelectedLevelIndex = 925;
    Raise(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST, EventSystem::PayloadTable{});
    Frames(3);
    ASSERT_TRUE(Screen());
    // Unlike table chests, which drop zero amounts, a recurring entry is shown as listed, so Coin
    // 0 keeps its place.
    EXPECT_EQ(Shown(Screen()->rewards),
              (std::vector<std::pair<RewardType, int>>{{RewardType::UndoPowerups, 2}, {RewardType::Coin, 0}}));
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_level_chest_reward_index, 0), 2);
}

// The first chest takes the single entry, 3 shuffles, and moves the position from 0 to 1. With the
// list then emptied, the next unlock must still open a screen, with no rewards, whose Claim raises
// the event; the count of 2 covers both.
TEST_F(ChestManagerTest, RecurringJourneyChestsCycleAndAnEmptyListStillOpensAChest) {
    GlobalVariables::CurrentSelectedLevelIndex = 931;
    GlobalVariables::nextJourneyChestReward = 931;
    Raise(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, EventSystem::PayloadTable{});
    Frames(3);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Shown(Screen()->rewards), (std::vector<std::pair<RewardType, int>>{{RewardType::ShufflePowerups, 3}}));
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_journey_chest_reward_index, 0), 1);
    PlayOpening();
    Claim();
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_journey_chest_reward, 0), 931);
    EXPECT_EQ(heard[EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED], 1);
    Frames(90);

    chestManager->collectionReward.journeyRewards.clear();
    Raise(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, EventSystem::PayloadTable{});
    Frames(3);
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(Screen()->rewards.empty());
    PlayOpening();
    Claim();
    EXPECT_EQ(heard[EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED], 2);
}

// Level 40 has a collection of one theme and two tiles. Opening shows the three and records the
// level in the storage manager; the theme is selected on Claim, both in the global and in the
// preferences, so it is still chosen after a restart.
TEST_F(ChestManagerTest, AJourneyChestShowsItsThemeAndTilesAndSelectsTheThemeOnClaim) {
    GlobalVariables::CurrentSelectedLevelIndex = 40;
    chestManager->PushChest(ChestType::JourneyChest);
    Raise(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, EventSystem::PayloadTable{{"journey_chest_rect", Origin()}});
    Frames(3);
    ASSERT_TRUE(Screen());
    ASSERT_EQ(Screen()->rewards.size(), 3u);
    EXPECT_EQ(Screen()->rewards[0].rewardType, RewardType::Theme);
    EXPECT_EQ(Screen()->rewards[0].rewardId, "bg_4");
    EXPECT_EQ(Screen()->rewards[2].rewardId, "Fern");
    EXPECT_EQ(StorageManager::Instance()->CollectionChestRewardedLevel(), 40);
    // The tile cells show their backdrop, the theme's is the large cell.
    auto& cells = Screen()->chestAnimator->instantiatedRewards;
    // The theme is cell 0 and has no backdrop; the tiles follow it in the order of the collection.
    EXPECT_FALSE(cells[0]->tileRewardBg->ActiveSelf());
    EXPECT_TRUE(cells[1]->tileRewardBg->ActiveSelf());
    EXPECT_EQ(cells[0]->rootRectTransfrom->Rect().SizeDelta().x, 300);
    EXPECT_EQ(GlobalVariables::selectedThemeId, "");  // only on Claim

    PlayOpening();
    Claim();
    EXPECT_EQ(GlobalVariables::selectedThemeId, "bg_4");
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsString(Key::selected_theme_bg, ""), "bg_4");
    EXPECT_EQ(heard[EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED], 1);
}

// The level-complete screen learns from these events that a chest is done, so an unlock that opens
// nothing must still raise one. The four cases run in one world, and each count is read straight
// after Raise, which shows that the event is sent at once and not on a later frame.
TEST_F(ChestManagerTest, EveryUnlockWithNothingToOpenStillEndsInItsClaimedEvent) {
    // A journey level without a collection entry.
    GlobalVariables::CurrentSelectedLevelIndex = 41;
    Raise(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, EventSystem::PayloadTable{});
    EXPECT_EQ(heard[EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED], 1);
    // A fortune chest that nobody pushed.
    Raise(EventID::EVENT_ON_UNLOCK_FORTUNE_CHEST, EventSystem::PayloadTable{{"fortune_streak", 3}});
    // Streak 3 has an entry in the table; the chest fails to open because none was pushed.
    EXPECT_EQ(heard[EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED], 1);
    // A recurring level chest without a recurring list.
    chestManager->collectionReward.levelRewards.clear();
    GlobalVariables::CurrentSelectedLevelIndex = 920;
    Raise(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST, EventSystem::PayloadTable{});
    // A recurring level chest ends in this event rather than in the level chest's claimed event,
    // as it would after a real Claim.
    EXPECT_EQ(heard[EventID::EVENT_ON_JOURNEY_CHEST_REWARD], 1);
    // A table level chest whose level the table lacks, with no journey chest to hand on to.
    chestManager->chests.resize(1);
    // The table has 50 and 60 but not 55, and the resize above removed the journey chest that
    // could have followed.
    GlobalVariables::CurrentSelectedLevelIndex = 55;
    Raise(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST, EventSystem::PayloadTable{});
    EXPECT_EQ(heard[EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED], 1);
    Frames(3);
    // None of the four cases may leave a screen or window behind.
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Stack().empty());
}

// Streak 3 pays its own entry, 50 coins. A streak of 31, text in place of a number and a payload
// that is no table at all fall back to entry 0, which pays 25.
TEST_F(ChestManagerTest, FortuneChestsReadTheirStreakAndAnOverlongOneAsZero) {
    struct Case {
        EventSystem::Payload payload;
        int coins;
    };
    std::vector<Case> cases{{EventSystem::PayloadTable{{"fortune_streak", 3}}, 50},
                            {EventSystem::PayloadTable{{"fortune_streak", 31}}, 25},
                            // Payloads of the wrong kind read as streak 0 rather than crash.
                            {EventSystem::PayloadTable{{"fortune_streak", std::string("3")}}, 25},
                            {7, 25}};
    for (auto& c : cases) {
        // An unlock takes a chest off the stack, so each case pushes its own; the stack must be
        // empty at the end.
        chestManager->PushChest(ChestType::FortunePathChest);
        Raise(EventID::EVENT_ON_UNLOCK_FORTUNE_CHEST, c.payload);
        Frames(3);
        ASSERT_TRUE(Screen());
        EXPECT_EQ(Screen()->rewards.front().rewardValue, c.coins);
        EXPECT_EQ(Screen()->chestType, ChestType::FortunePathChest);
        PlayOpening();
        // Fortune chests have no art of their own and open with the common sprite.
        EXPECT_EQ(Screen()->chestAnimator->chestImage->picture, Screen()->chestAnimator->commonChestOpenSprite);
        Claim();
        Frames(90);
        EXPECT_FALSE(Screen());
    }
    EXPECT_EQ(heard[EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED], 4);
    EXPECT_TRUE(chestManager->IsChestStackEmpty());
}

// Level 60 gives four rewards and level 70 none. Claim has to scale in for both, or the player
// would be stuck on the screen.
TEST_F(ChestManagerTest, ChestsOfAnyCountReachClaim) {
    // 4 and 0 rewards have no authored layout; they are laid out all the same.
    for (int level : {60, 70}) {
        UnlockLevelChest(level);
        ASSERT_TRUE(Screen()) << level;
        PlayOpening();
        EXPECT_GE(Screen()->claimButton->Rect().LocalScale().x, 0.99f) << level;
        Claim();
        Frames(90);
        EXPECT_FALSE(Screen()) << level;
    }
    EXPECT_EQ(heard[EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED], 2);
}

// The screen is a single instance, and ten frames after Claim the old one is still there. A
// journey chest requested then must wait for the fade and open by itself: within 90 frames the
// screen must have changed from the level chest to the journey chest.
TEST_F(ChestManagerTest, AChestAskedForWhileTheLastOneFadesOpensAfterIt) {
    UnlockLevelChest(50);
    PlayOpening();
    Claim();
    Frames(10);  // fading out
    ASSERT_TRUE(Screen());
    GlobalVariables::CurrentSelectedLevelIndex = 40;
    chestManager->PushChest(ChestType::JourneyChest);
    // No position is sent here, and the chest must open without one.
    Raise(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, EventSystem::PayloadTable{});
    Frames(90);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->chestType, ChestType::JourneyChest);
    PlayOpening();
    Claim();
    EXPECT_EQ(heard[EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED], 1);
}

// The first build of the screen throws and the second works. The three frames in UnlockLevelChest
// must hold the failure and the retry, and the player is paid 100 coins once, not 200. The journey
// chest afterwards shows that the failed load leaves nothing that blocks later chests.
TEST_F(ChestManagerTest, AChestWhoseScreenFailedToLoadOpensOnALaterFrameAndFreesTheNext) {
    int builds = 0;
    RegisterWindowTemplate(Window::ChestRewardScreen, [&builds](engine::Ref<engine::Object> parent) {
        // Counted before the throw, so the next call sees 2 and builds the real screen.
        if (++builds == 1) throw std::runtime_error("broken template");
        return ChestRewardScreenTemplate(parent);
    });
    UnlockLevelChest(50);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Pending("COIN_CURRENCY"), 100);
    PlayOpening();
    Claim();
    EXPECT_EQ(heard[EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED], 1);
    Frames(90);

    GlobalVariables::CurrentSelectedLevelIndex = 40;
    chestManager->PushChest(ChestType::JourneyChest);
    Raise(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, EventSystem::PayloadTable{});
    Frames(3);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->chestType, ChestType::JourneyChest);
}

// Opens the screen directly, without ChestManager, over a window other than the level-complete
// one, so the rectangle ad shows and is hidden on Claim. No payment is made on opening, in
// contrast to a level chest opened from a position; the 10 coins arrive with Claim, and a second
// press neither pays nor calls back again.
TEST_F(ChestManagerTest, ACommonChestOverAnotherWindowSettlesOnClaimWithTheRectangleAd) {
    Open(Window::MainNavigation, ScreenType::Replace);
    Settle();
    int claims = 0;
    // The callback runs once the window is up, which is what lets it use Screen().
    Open(Window::ChestRewardScreen, ScreenType::Additive, [&] {
        Screen()->ShowChestReward(
            {{RewardType::Coin, "", "", 10}}, [&] { ++claims; }, ChestType::CommonChest);
    });
    Frames(3);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(mrecShown, 1);
    EXPECT_EQ(Pending("COIN_CURRENCY"), 0);
    PlayOpening();
    // Read just before Claim, so the difference is due to the claim alone.
    int before = PlayerResourceManager::GetNonCollectedBalance("COIN_CURRENCY");
    Claim();
    Claim();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(PlayerResourceManager::GetNonCollectedBalance("COIN_CURRENCY"), before + 10);
    EXPECT_EQ(mrecHidden, 1);
}

// The screen shows the 10 coins but leaves the total balance alone, so paying them is up to
// whoever opened it. The balance is read before opening, which covers both opening and Claim. The
// claim callback is empty, and Claim must cope with that.
TEST_F(ChestManagerTest, ATimedEventChestGrantsNothingItself) {
    int before = PlayerResourceManager::GetBalance("COIN_CURRENCY");
    Open(Window::ChestRewardScreen, ScreenType::Additive, [&] {
        Screen()->ShowChestReward({{RewardType::Coin, "", "", 10}}, {}, ChestType::TimedEventChest);
    });
    Frames(3);
    PlayOpening();
    EXPECT_EQ(Screen()->chestAnimator->chestImage->picture, Screen()->chestAnimator->timedEventChestOpenSprite);
    Claim();
    EXPECT_EQ(PlayerResourceManager::GetBalance("COIN_CURRENCY"), before);
}

// After one frame the static instance and the test's own reference both read as empty. Level 41 is
// chosen because an active manager answers that unlock at once with a claimed event, so a total of
// 0 shows that it no longer listens.
TEST_F(ChestManagerTest, AnInactiveManagerIsGoneAndHearsNothing) {
    chestManager->GetObject().SetActive(false);
    Frames(1);
    EXPECT_FALSE(ChestManager::Instance);
    EXPECT_FALSE(chestManager);
    GlobalVariables::CurrentSelectedLevelIndex = 41;
    Raise(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, EventSystem::PayloadTable{});
    EXPECT_EQ(heard.Total(), 0);
}

// ChestPopUp works without the reward screen: SetUpChest fills a list of rows and grants the
// rewards in the same call, and ClaimButton closes the panel. The panel and its row are put
// together by hand here, as no window template is involved.
TEST_F(ChestManagerTest, TheOldChestPanelListsAndGrantsALevelChestAtOnce) {
    auto panel = kit::Place(canvas, "ChestPanel", {}, {800, 600});
    auto popUp = panel->Add<ChestPopUp>();
    popUp->rewardShowLayout = kit::Place(panel, "Rows", {}, {800, 400});
    popUp->chestTxt = kit::Label(panel, {.text = ""});
    popUp->chestRewardPrefab = [](engine::Ref<engine::Object> parent) {
        auto row = kit::Place(parent, "Row", {}, {400, 100});
        auto view = row->Add<RewardPrefab>();
        view->image = kit::Picture(row, {});
        view->amount = kit::Label(row, {.text = ""});
        return row;
    };
    // A copy, so the added level 80 stays out of the manager's own tables.
    ChestRewards chest = chestManager->chests[0];
    chest.chestDataHolder.chestRewardDictionary[80] = {"", 50, 0, 2, 0, 0};
    popUp->SetUpChest(chest, 80);
    EXPECT_EQ(popUp->chestTxt->Text(), "LevelChest");
    // 50 coins and 2 undos make two rows; the zero amounts get none.
    ASSERT_EQ(popUp->rewardShowLayout->ChildCount(), 2);
    EXPECT_EQ(popUp->rewardShowLayout->Child(0)->Name(), "Coin");
    EXPECT_EQ(popUp->rewardShowLayout->Child(1)->Name(), "UndoPowerups");
    EXPECT_EQ(Pending("COIN_CURRENCY"), 50);
    EXPECT_EQ(Pending("UNDO_POWERUP"), 2);

    // Another type, or a level the table lacks: a label and nothing else.
    popUp->SetUpChest(chestManager->chests[1], 80);
    EXPECT_EQ(popUp->chestTxt->Text(), "JourneyChest");
    popUp->SetUpChest(chest, 81);
    // Still the two rows and 50 coins of the first call: a level without an entry adds no row and
    // pays nothing.
    EXPECT_EQ(popUp->rewardShowLayout->ChildCount(), 2);
    EXPECT_EQ(Pending("COIN_CURRENCY"), 50);
    popUp->ClaimButton();
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace Quillon::testing
