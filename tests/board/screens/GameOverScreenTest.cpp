/*
 * Checks the level-complete screen from the payment of a win to the buttons that leave it.
 * OpenGameOver sets the level and opens the screen; the tests then run frames through its timed
 * steps and read scales, positions and texts. Chest steps are handed over by events: the screen
 * raises an unlock, the test's listener answers with the matching claim, and the sequence goes on.
 * Chest tables, streak and attempts live in the fixture and are set before the screen opens.
 */
#include "board/screens/LevelEndFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon::testing {
namespace {

using EventSystem::QuillEventHandler;
using Key = PlayerPrefWrapper::PlayerPrefKeys;

class GameOverScreenTest : public LevelEndFixture {
protected:
    engine::Ref<GameOverScreen> Screen() { return WindowOf<GameOverScreen>(Window::GameOverScreen); }
    // Judged by scale, not by the active flag, since these buttons are shown by growing. The limit
    // of one half leaves room for a scale that is not exactly 1.
    static bool Shown(const engine::Ref<engine::Object>& button) { return button->Rect().LocalScale().x > 0.5f; }
    // Where a button or reward stands across its row: what shows is centred, with no empty place beside it.
    static float Across(const engine::Object& object) { return object.Rect().AnchoredPosition().x; }
    // A chest manager that answers each unlock as a claim would, after the player's tap.
    void ClaimChestsWhenAsked() {
        // The stack is emptied before the claim is raised, so a handler that asks whether chests
        // are left already gets the answer "none". The whole exchange happens inside the unlock
        // event.
        auto claim = [this](EventID unlock, EventID claimed) {
            unlocks.push_back(unlock);
            chestStack.clear();
            QuillEventHandler::TriggerEvent(claimed);
        };
        // The listener is held by pointer so that the address given to AddListener stays fixed.
        // Call this once in a test, before the screen opens: a second call would destroy the
        // object that the earlier registrations name.
        listener = std::make_unique<Listener>();
        listener->onUnlock = claim;
        QuillEventHandler::AddListener(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST, {listener.get(), &Listener::Level});
        QuillEventHandler::AddListener(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, {listener.get(), &Listener::Journey});
        QuillEventHandler::AddListener(EventID::EVENT_ON_UNLOCK_FORTUNE_CHEST, {listener.get(), &Listener::Fortune});
    }
    struct Listener {
        std::function<void(EventID, EventID)> onUnlock;
        EventSystem::Payload lastPayload;
        void Level(const EventSystem::Payload&) {
            onUnlock(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST, EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED);
        }
        void Journey(const EventSystem::Payload&) {
            onUnlock(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED);
        }
        void Fortune(const EventSystem::Payload& payload) {
            // The payload is copied before the claim is raised, because the test reads it long
            // after the event has ended.
            lastPayload = payload;
            onUnlock(EventID::EVENT_ON_UNLOCK_FORTUNE_CHEST, EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED);
        }
    };
    std::unique_ptr<Listener> listener;
    std::vector<EventID> unlocks;
};

TEST_F(GameOverScreenTest, AWinPaysItsRewardsAndTrophiesByAttempt) {
    struct Case {
        int level, attempt, trophies;
    };
    // The first two cases bracket the start of trophies: a first attempt earns none at level 19
    // and three at level 20. The others show the fall with attempts: two trophies for the second,
    // one for the fourth.
    for (const Case& c : {Case{19, 1, 0}, Case{20, 1, 3}, Case{21, 2, 2}, Case{22, 4, 1}}) {
        // Each case starts from the main screen, so the level-complete screen opens anew and pays
        // again.
        Open(Window::MainNavigation, ScreenType::Replace);
        Frames(20);
        attempts = c.attempt;
        int coins = Coins();
        int trophiesBefore = StorageManager::Instance()->CollectedTrophyCount();
        OpenGameOver(c.level);
        // Only the two frames of OpenGameOver have run, so the payment is made on opening and does
        // not wait for the reveal that the 120 frames below play.
        EXPECT_EQ(Coins(), coins + 10) << c.level;
        EXPECT_EQ(StorageManager::Instance()->CollectedTrophyCount() - trophiesBefore, c.trophies) << c.level;
        EXPECT_EQ(Screen()->canShowTrophy, c.trophies > 0);
        Frames(120);
        EXPECT_FLOAT_EQ(Screen()->rewardCoin->alpha, 1);
        EXPECT_FLOAT_EQ(Screen()->rewardTrophyCanvasGroup->alpha, c.trophies > 0 ? 1.0f : 0.0f) << c.level;
        // Two rewards centred on 0 have positions that cancel out, so the sum is 0. With a trophy
        // the sum of coin and currency is -290, which puts the trophy at 290 if the three are
        // centred.
        EXPECT_FLOAT_EQ(Across(Screen()->rewardCoin->GetObject()) + Across(Screen()->rewardCurrency->GetObject()),
                        c.trophies > 0 ? -290.0f : 0.0f)
            << c.level;
    }
    EXPECT_EQ(PlayerResourceManager::GetBalance(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID) > 0, true);
}

TEST_F(GameOverScreenTest, EveryRoadEndsInTheButtonsOnce) {
    // Level 13 with no chest due: Continue, then Home three seconds later.
    OpenGameOver(13);
    // After 360 frames Continue stands alone; the 240 frames further down bring Home beside it.
    Frames(6 * 60);
    auto screen = Screen();
    EXPECT_EQ(screen->ButtonStepsRun(), 1);
    EXPECT_TRUE(Shown(screen->contiueButton));
    EXPECT_FALSE(Shown(screen->homebutton));
    Frames(4 * 60);
    EXPECT_TRUE(Shown(screen->homebutton));
    // With both buttons up they share the row, Home left of the centre and Continue right of it. A
    // button on its own is expected at exactly 0.
    EXPECT_LT(Across(*screen->homebutton), -200);
    EXPECT_GT(Across(*screen->contiueButton), 200);
    EXPECT_EQ(Count("interstitial 5"), 1);

    // A new player's level 3: Continue alone, in the middle.
    Open(Window::MainNavigation, ScreenType::Replace);
    Frames(20);
    OpenGameOver(3);
    Frames(10 * 60);
    EXPECT_TRUE(Shown(Screen()->contiueButton));
    EXPECT_FALSE(Shown(Screen()->homebutton));
    EXPECT_FLOAT_EQ(Across(*Screen()->contiueButton), 0);

    // Level 10 with its chest due: the track fills to 5 / 5, the chest is claimed, then Home alone.
    Open(Window::MainNavigation, ScreenType::Replace);
    Frames(20);
    // The track counts from the previous chest to the next one: 10 - 5 = 5 levels, all of them
    // done at level 10, hence "5 / 5".
    levelChests.chestDataHolder.chestRewardDictionary = {{5, {}}, {10, {}}};
    ClaimChestsWhenAsked();
    OpenGameOver(10);
    Frames(8 * 60);
    // The reference is fetched again, since each return to the main screen replaced the earlier
    // window.
    screen = Screen();
    EXPECT_EQ(screen->levelChestProgTxt->Text(), "5 / 5");
    EXPECT_EQ(unlocks, std::vector<EventID>{EventID::EVENT_ON_UNLOCK_LEVEL_CHEST});
    EXPECT_EQ(screen->ButtonStepsRun(), 1);
    EXPECT_TRUE(Shown(screen->homebutton));
    EXPECT_FALSE(Shown(screen->contiueButton));
    EXPECT_FLOAT_EQ(Across(*screen->homebutton), 0);

    // A late claim does not offer the buttons again.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED);
    Frames(120);
    // The count must stay at 1: the sequence has already reached its buttons, so a claim arriving
    // now has no step to finish.
    EXPECT_EQ(screen->ButtonStepsRun(), 1);
}

TEST_F(GameOverScreenTest, TheFortunePathEndsInTheButtonsForAnyStreak) {
    ClaimChestsWhenAsked();
    struct Case {
        int streak;
        bool chest;
    };
    // 0: no streak at all; 7: no chest; 9: a chest with a marker; 11 with 11 in the table: a third chest
    // number in the block, which has no marker left.
    fortuneChests.chestDataHolder.chestRewardDictionary = {{7, {}}, {11, {}}};
    for (const Case& c : {Case{0, false}, Case{8, false}, Case{9, true}, Case{11, true}}) {
        Open(Window::MainNavigation, ScreenType::Replace);
        Frames(20);
        // Cleared for each case because the size is compared per case. The `calls` log is not
        // cleared, so the count after the loop covers the whole table.
        unlocks.clear();
        streak = c.streak;
        GlobalVariables::HighestUnlockedLevel = 41;
        OpenGameOver(41);
        Frames(10 * 60);
        auto screen = Screen();
        EXPECT_EQ(screen->ButtonStepsRun(), 1) << c.streak;
        EXPECT_EQ(unlocks.size(), c.chest ? 1u : 0u) << c.streak;
        if (c.chest) {
            // Read only for cases with a chest: before the first fortune unlock the payload is
            // empty, and the cast would throw. Casting to a const reference reads the table in
            // place.
            const auto& table = std::any_cast<const EventSystem::PayloadTable&>(listener->lastPayload);
            EXPECT_EQ(std::any_cast<int>(table.at("fortune_streak")), c.streak);
            EXPECT_TRUE(std::any_cast<engine::Ref<engine::Object>>(table.at("fortune_chest_rect")));
        }
    }
    // Streak 8 shows 7 to 12 with 7 reached before and fills the 8th.
    EXPECT_EQ(Count("RecordFortunePathClaim"), 2);
}

TEST_F(GameOverScreenTest, TheMultiplierCoinsAreNeverLost) {
    OpenGameOver(50);
    Frames(60);
    // Read after the win's own 10 coins are paid, so the balance grows by the 20 of the multiplier
    // alone, while the label shows both: 10 + 20 = 30.
    int coins = Coins();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_REWARD_MULTIPLIER_REWARD_GRANTED, 20);
    Frames(4 * 60);
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(Screen()->coinRewardTxt->Text(), "30");
    EXPECT_FALSE(Screen()->buttonsBlocker->ActiveSelf());
    EXPECT_EQ(Count("currency coins triple_reward 20"), 1);

    // Leaving while the effect waits still pays.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_REWARD_MULTIPLIER_REWARD_GRANTED, 20);
    // Ten frames are too few for the effect to finish, so the second 20 must be paid as the screen
    // goes. With the first grant that makes 40.
    Frames(10);
    Open(Window::MainNavigation, ScreenType::Replace);
    Frames(60);
    EXPECT_EQ(Coins(), coins + 40);
}

TEST_F(GameOverScreenTest, TheMultiplierCountResetsOnANewDayAndTheDevKeysNeedDev) {
    // The stored count belongs to a day other than the current one, so opening the screen sets it
    // back to 0. The default of -1 in the read below tells a missing key from a real zero.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::triple_reward_rv_ads_used_count, 3);
    PlayerPrefWrapper::SetPlayerPrefsAsString(Key::triple_rv_ads_reset_date, "2026-12-31");
    OpenGameOver(41);
    Frames(2);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::triple_reward_rv_ads_used_count, -1), 0);
    EXPECT_TRUE(Screen()->CheckForTripleRVAvailability());

    // Without the development flag the key does nothing and the level stays 41. With it, "a" and
    // "B" together move the selection by 6, to 47; the capital shows that case does not matter.
    Screen()->OnDevKeyReleased("a");
    EXPECT_EQ(GlobalVariables::CurrentSelectedLevelIndex, 41);
    GlobalVariables::isDevelopmentBuild = true;
    Screen()->OnDevKeyReleased("a");
    Screen()->OnDevKeyReleased("B");
    EXPECT_EQ(GlobalVariables::CurrentSelectedLevelIndex, 47);
    // The flag is global and outlives the fixture, so it is put back for the tests that follow.
    GlobalVariables::isDevelopmentBuild = false;
}

TEST_F(GameOverScreenTest, ADailyPuzzleShowsItsLineAndHomeOnly) {
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    OpenGameOver(40);
    Frames(6 * 60);
    auto screen = Screen();
    EXPECT_FLOAT_EQ(screen->rewardChestProgressPanel->alpha, 0);
    // The date comes from the stand, which answers 24 December. The leading space is part of the
    // expected text.
    EXPECT_EQ(screen->dailyPuzzleCompletedTxt->Text(), " December 24 Completed");
    EXPECT_TRUE(Shown(screen->homebutton));
    EXPECT_FALSE(Shown(screen->contiueButton));
    EXPECT_FLOAT_EQ(Across(*screen->homebutton), 0);
    Press(Window::GameOverScreen, "Buttons/home");
    // Press fails if it cannot find the button, so this also shows that the screen is still live
    // one frame after the first tap.
    Press(Window::GameOverScreen, "Buttons/home");  // a second tap changes nothing
    Frames(60);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    EXPECT_EQ(Count("interstitial 4"), 1);
    GlobalVariables::SelectedGameType = GameType::LevelMatch;
}

}  // namespace
}  // namespace Quillon::testing
