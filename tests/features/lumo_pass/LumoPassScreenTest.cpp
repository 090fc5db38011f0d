/*
 * Plays whole visits to the season pass: cups are set, the pass is opened, frames run its
 * animations, and then balances, saved values and the current window are read. Pending cups become
 * credited ones on the screen, and credited cups unlock tiers whose cards can be claimed. When the
 * countdown runs out, the screen turns to claiming all, and after that to activating a new season.
 * Several tests leave that path early, by quitting or closing, to show that a reward is paid once
 * and that the season still moves on.
 */
#include "engine/tween/TransformTweens.h"
#include "features/lumo_pass/LumoPassFixture.h"
#include "features/lumo_pass/LumoPassInfoScreen.h"
#include "features/lumo_pass/LumoPassNewSeasonPopup.h"

namespace Quillon::testing {
namespace {

using PRM = PlayerResourceManager;

class LumoPassScreenTest : public LumoPassFixture {
protected:
    // Names come in child order, so a comparison also checks where the plus signs stand between
    // the cards.
    static std::vector<std::string> ChildNames(const engine::Ref<engine::Object>& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent->Children())
            names.push_back(child->Name());
        return names;
    }
    // Joins the tier number and its cups, as in "2 2/5" for two of the five cups that tier 2
    // takes.
    std::string Header() {
        auto screen = LumoPassScreen::Instance;
        return screen->tierNumberText->Text() + " " + screen->trophyRequiredText->Text();
    }
    // Ends the season: the countdown runs out while the screen shows it.
    void EndSeason() { Pass(kSeasonSeconds + 2); }
};

TEST_F(LumoPassScreenTest, RowsShowTheirCardsWithPlusSignsTenAtTheTop) {
    auto screen = OpenPass();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->scrollContent->Children().size(), 11u);
    // The first child is the top row, so the ladder is built from tier 10 down to tier 0.
    EXPECT_EQ(screen->scrollContent->Children().front()->Get<LumoPassLevelItem>()->lumoPassData.tier, 10);
    auto cards = [&](int tier) { return ChildNames(screen->tierItemDict[tier]->parent); };
    EXPECT_EQ(cards(2), (std::vector<std::string>{"RewardCard", "GoldenPlus", "RewardCard"}));
    EXPECT_EQ(cards(7), (std::vector<std::string>{"RewardCard", "Plus", "RewardCard"}));
    EXPECT_EQ(cards(9), (std::vector<std::string>{"RewardCard"}));
    auto tier8 = screen->tierItemDict[8]->rewardCardList;
    ASSERT_EQ(tier8.size(), 2u);
    EXPECT_EQ(tier8[0]->rewardType, RewardType::Coin);
    EXPECT_EQ(tier8[0]->rewardCountTxt->Text(), "x20");
    // Card indexes count from 1, unlike positions in the list: the second card, at [1], has index
    // 2.
    EXPECT_EQ(tier8[1]->rewardIndex, 2);
    EXPECT_EQ(screen->tierItemDict[9]->rewardCardList[0]->rewardType, RewardType::Chest);
}

TEST_F(LumoPassScreenTest, PendingCupsFillTheBarUnlockTheTierAndMoveToCredited) {
    SetCups(3, 4);
    auto screen = OpenPass();
    EXPECT_EQ(Header(), "1 3/5");
    // 3 + 4 = 7 cups pass the 5 of tier 1. The credit is already made here, while the header still
    // has to move on to tier 2, where 7 - 5 = 2 cups count.
    Pass(1.2);
    EXPECT_EQ(storage->CurrentTrophyCount(), 7);
    EXPECT_EQ(storage->CollectedTrophyCount(), 0);
    EXPECT_TRUE(screen->tierItemDict[1]->IsTierUnlocked);
    EXPECT_EQ(screen->currentProgressTier, 2);
    Pass(4.2);  // the header waits 3 s for the next tier, then fills again
    EXPECT_EQ(Header(), "2 2/5");
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::viewed_current_lumopass_unlocked_tier, 0), 1);
}

TEST_F(LumoPassScreenTest, CupsPastTheLastTierFillItAndNothingMovesOnceAllAreReached) {
    SetCups(128, 5);
    auto screen = OpenPass();
    // The tiers before the last take 100 cups, so 128 show as 28 of 30. With 133 the header stops
    // at 30/30, though all five cups are credited.
    EXPECT_EQ(Header(), "10 28/30");
    Pass(2);
    EXPECT_EQ(storage->CurrentTrophyCount(), 133);
    EXPECT_EQ(Header(), "10 30/30");
    Open(Window::MainNavigation, ScreenType::Replace);
    Frames(3);
    // All tiers are reached by now, so these cups have to stay pending through both the opening
    // and the closing of the pass.
    storage->AddCollectedTrophy(4);
    OpenPass();
    Pass(2);
    EXPECT_EQ(storage->CollectedTrophyCount(), 4);  // still pending: there is nothing left to climb
    EXPECT_EQ(storage->CurrentTrophyCount(), 133);
    Open(Window::MainNavigation, ScreenType::Replace);
    Frames(3);
    EXPECT_EQ(storage->CollectedTrophyCount(), 4);  // closing the pass credits none of them either
    EXPECT_EQ(storage->CurrentTrophyCount(), 133);
}

TEST_F(LumoPassScreenTest, EveryCardPaysOnceBetweenClaimsByHandAndTheSeasonsClaimAll) {
    SetCups(15, 0);  // tiers 0 to 3 reached; tier 3 is the chest of 30 coins, 1 undo, 1 mixer
    auto screen = OpenPass();
    int coins = Balance(PRM::COINS_ITEM_ID);
    int undo = Balance(PRM::UNDO_POWERUP_ITEM_ID);
    int mixer = Balance(PRM::SHUFFLE_POWERUP_ITEM_ID);
    auto tier2 = screen->tierItemDict[2]->rewardCardList;
    ASSERT_TRUE(tier2[0]->claimButton->ActiveSelf());
    // 15 cups stop short of tier 4, so its card offers no claim.
    EXPECT_FALSE(screen->tierItemDict[4]->rewardCardList[0]->claimButton->ActiveSelf());
    // The first tap pays and marks the card as claimed; the second must find that mark and add
    // nothing.
    tier2[0]->OnClickCollected();
    tier2[0]->OnClickCollected();  // a late second tap
    EXPECT_EQ(Balance(PRM::UNDO_POWERUP_ITEM_ID), undo + 1);
    EXPECT_TRUE(tier2[0]->collectedImg->ActiveSelf());

    EndSeason();
    ASSERT_EQ(screen->buttonType, LumoPassScreen::ButtonType::ClaimAll);
    // The screen is rebuilt in place when the season ends. Rows left over from the first build
    // would make this 22.
    EXPECT_EQ(screen->scrollContent->Children().size(), 11u);  // the first build's rows went
    EXPECT_EQ(screen->lumoPassTimerText->Text(), "Finished");
    EXPECT_TRUE(screen->activateBtn->ActiveSelf());
    screen->OnClickActivateBtn();
    // Tier 0 mixer, tier 1 undo, tier 2's mixer (its undo was claimed by hand) and tier 3's chest.
    EXPECT_EQ(Balance(PRM::UNDO_POWERUP_ITEM_ID), undo + 1 + 1 + 1);
    EXPECT_EQ(Balance(PRM::SHUFFLE_POWERUP_ITEM_ID), mixer + 1 + 1 + 1);
    EXPECT_EQ(Balance(PRM::COINS_ITEM_ID), coins + 30);
    // The claim leaves this mark for the new season's popup, which does not show without it.
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::lumo_pass_season_started, false));
    Frames(10);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);

    // Back on the pass before the new season is started: nothing can be claimed again.
    auto again = OpenPass();
    EXPECT_EQ(again->buttonType, LumoPassScreen::ButtonType::Activate);
    for (auto& card : Cards())
        EXPECT_FALSE(card->claimButton->ActiveSelf()) << card->tierNumber;
}

TEST_F(LumoPassScreenTest, QuittingInClaimAllClaimsAndStartsTheNewSeasonsCount) {
    SetCups(5, 0);
    auto screen = OpenPass();
    EndSeason();
    int mixer = Balance(PRM::SHUFFLE_POWERUP_ITEM_ID);
    int undo = Balance(PRM::UNDO_POWERUP_ITEM_ID);
    // Quitting skips the button, so the rewards of tiers 0 and 1, a mixer and an undo, must be
    // paid here, and the count and the ended mark cleared along with them.
    screen->OnApplicationQuit();
    EXPECT_EQ(Balance(PRM::SHUFFLE_POWERUP_ITEM_ID), mixer + 1);
    EXPECT_EQ(Balance(PRM::UNDO_POWERUP_ITEM_ID), undo + 1);
    EXPECT_EQ(storage->CurrentTrophyCount(), 0);
    EXPECT_FALSE(LumoPassSeason::HasEnded());
}

TEST_F(LumoPassScreenTest, ASeasonEndSeenBeforeAQuitIsClaimedOnTheNextOpening) {
    SetCups(5, 3);
    // The mark alone must carry the season's end over to the next opening. Setting it also drops
    // the three pending cups, which leaves 5 credited, enough for tiers 0 and 1.
    LumoPassSeason::MarkEnded();  // the widget saw the end, then the game was killed
    EXPECT_EQ(storage->CollectedTrophyCount(), 0);
    auto screen = OpenPass();
    EXPECT_EQ(screen->buttonType, LumoPassScreen::ButtonType::ClaimAll);
    int undo = Balance(PRM::UNDO_POWERUP_ITEM_ID);
    // Closing without a tap on the claim button still pays, and it clears the mark so that the
    // next opening does not claim again.
    screen->OnCloseClick();
    EXPECT_EQ(Balance(PRM::UNDO_POWERUP_ITEM_ID), undo + 1);
    EXPECT_FALSE(LumoPassSeason::HasEnded());
}

TEST_F(LumoPassScreenTest, TheNewSeasonPopupOpensOnceAndStartsTheSeasonOnThePass) {
    auto holder = engine::Object::Create("Holder");
    // This copy serves just to call ShowPopup; the popup that opens is a separate one, looked up
    // by its window further down.
    holder->SetActive(false);
    auto member = holder->Add<LumoPassNewSeasonPopup>();
    OpenHome(25);
    // No new season is marked as started yet, so there is nothing to show.
    EXPECT_FALSE(member->ShowPopup());
    SetCups(20, 2);
    PlayerPrefWrapper::SetPlayerPrefsInt(LumoPassRewardCard::ClaimedKey(1, 1), 1);  // claimed last season
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::lumo_pass_season_started, true);
    EXPECT_TRUE(member->ShowPopup());
    // From here a quit before the popup is closed still starts the new season on the pass.
    EXPECT_TRUE(PlayerPrefWrapper::GetSecurePlayerPrefsBool(Key::lumopass_reset_detected, false));
    // The first successful call used up the mark, so a repeated call may not open a second popup.
    EXPECT_FALSE(member->ShowPopup());
    Settle();
    auto popup = WindowOf<LumoPassNewSeasonPopup>(Window::LumoPassNewSeasonPopup);
    ASSERT_TRUE(popup);
    // Closing the popup is what brings up the pass; the test does not open it itself.
    popup->OnCloseClick();
    Frames(5);
    auto screen = LumoPassScreen::Instance;
    ASSERT_TRUE(screen);
    EXPECT_EQ(storage->CurrentTrophyCount(), 0);
    EXPECT_EQ(storage->CollectedTrophyCount(), 0);
    // The default is the opposite of the expected value, so a missing entry would fail the check.
    // The -1 below does the same for the claimed card.
    EXPECT_FALSE(PlayerPrefWrapper::GetSecurePlayerPrefsBool(Key::lumopass_reset_detected, true));
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(LumoPassRewardCard::ClaimedKey(1, 1), -1), 0);
    Pass(2.5);  // tier 0 unlocks with its animation and offers its card again
    EXPECT_TRUE(screen->tierItemDict[0]->rewardCardList[0]->claimButton->ActiveSelf());
}

TEST_F(LumoPassScreenTest, TooltipsListAChestsPartsAndSayWhatACardNeeds) {
    SetCups(5, 0);
    auto screen = OpenPass();
    Pass(0.5);
    screen->tierItemDict[6]->rewardCardList[0]->OnClickReward();  // super-undo, mixer, undo
    ASSERT_TRUE(screen->toolTip->GetObject().ActiveSelf());
    EXPECT_TRUE(screen->toolTipCloseBtn->ActiveSelf());
    // Three parts need two plus signs between them, five children in all.
    EXPECT_EQ(ChildNames(screen->toolTip->parent),
              (std::vector<std::string>{"TipReward", "TipPlus", "TipReward", "TipPlus", "TipReward"}));
    EXPECT_FALSE(screen->toolTip->dialogueText->GetObject().ActiveSelf());
    screen->OnClickInfoCloseBtn();
    // The parts are looked for after two more frames, which gives their removal time to take
    // effect.
    Frames(2);
    EXPECT_TRUE(screen->toolTip->parent->Children().empty());

    // With 5 cups tier 4 is out of reach and its card unclaimed, which selects the sentence about
    // collecting cups.
    screen->tierItemDict[4]->rewardCardList[0]->OnClickReward();
    EXPECT_EQ(screen->toolTip->dialogueText->Text(), "Collect cups to earn\n this reward");
    screen->OnClickInfoCloseBtn();
    screen->tierItemDict[4]->OnClickTierProgress();
    EXPECT_EQ(screen->toolTip->dialogueText->Text(), "Collect cups to move\n to the next stage");
    // Either arrow will do, as which one shows depends on where the tooltip is placed.
    EXPECT_TRUE(screen->toolTip->topLeftArrow->ActiveSelf() || screen->toolTip->bottomLeftArrow->ActiveSelf());
}

TEST_F(LumoPassScreenTest, TheInfoScreenPopsInStepByStepAndItsCloseStopsEveryTween) {
    auto screen = OpenPass();
    screen->OnClickInfoBtn();
    Frames(5);
    auto info = WindowOf<LumoPassInfoScreen>(Window::LumoPassInfoScreen);
    ASSERT_TRUE(info);
    Pass(0.2);
    // After 0.2 seconds the heading has begun to grow while the last part is still at scale 0,
    // which shows that the parts follow one another.
    EXPECT_GT(info->headingText->Rect().LocalScale().x, 0);
    EXPECT_EQ(info->tapToContinueButton->Rect().LocalScale().x, 0);  // the last part waits for the others
    Pass(3.5);
    for (const auto& part : {info->step1Arrow, info->step2Trophy2Text, info->step3Text, info->tapToContinueButton})
        EXPECT_FLOAT_EQ(part->Rect().LocalScale().x, 1) << part->Name();
    // This tween runs on an object of the pass, not of the info screen, and no frame runs before
    // the check. If it is inactive afterwards, closing has stopped tweens beyond its own window.
    auto elsewhere = engine::tween::Scale(screen->activateBtn, 2.0f, 10);
    info->OnCloseClick();
    EXPECT_FALSE(elsewhere.IsActive());
    Settle();
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace Quillon::testing
