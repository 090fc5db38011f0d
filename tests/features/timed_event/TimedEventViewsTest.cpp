/*
 * Checks what the popup, the home button and the reward strip show for each state of the event.
 * The tests change the manager, through a fetched schedule, wins, the level or passing time, let
 * some frames run, and then read texts, panels and buttons. The windows need the window world as
 * well as the event fixture, so the setup joins the two.
 */
#include "features/timed_event/TimedEventFixture.h"
#include "features/timed_event/TimedEventMenuButton.h"
#include "features/timed_event/TimedEventPopup.h"
#include "features/timed_event/TimedEventWindows.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

class TimedEventViewsTest : public TimedEventFixture, public WindowsWorld {
protected:
    void SetUp() override {
        TimedEventFixture::SetUp();
        // The base setup has already launched the game. That run is ended so that the window world
        // is up before the second launch, and the lives manager is made anew for it.
        Quit();
        StartWorld();
        Launch();
        lives = engine::Object::Create("LivesManager")->Add<LivesManager>();
        RegisterTimedEventWindows(LUMO_SOURCE_CONTENT_DIR);
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_DASHBOARD_REWARDS_EFFECT_REQUESTED,
                                                    EventSystem::Callback(&rewardsEffect, &EventTally::On), 0);
        // The popup opens additively, so a screen must already be there beneath it.
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
    }
    void TearDown() override {
        StopWorld();
        // These globals outlive the test and would change what the next one sees.
        GlobalVariables::canShowTimedEventOnDayChange = false;
        GlobalVariables::HighestUnlockedLevel = 1;
        TimedEventFixture::TearDown();
    }

    engine::Ref<TimedEventPopup> OpenPopup() {
        Open(Window::TimedEventPopup, ScreenType::Additive);
        // The window has to finish opening before it can be looked up. Callers check the result,
        // since it may be empty.
        Settle();
        return WindowOf<TimedEventPopup>(Window::TimedEventPopup);
    }
    // An empty reference counts as not shown, so a false answer does not prove that the object
    // exists.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& component) {
        return component && component->GetObject().ActiveInHierarchy();
    }
    const EventPopupData& Art(int index = 0) const { return tables.timedEventData.eventPopUpData[index]; }

    EventTally rewardsEffect;
};

TEST_F(TimedEventViewsTest, TheBarRunsFromZeroToFourOverTheTwentyFiveWins) {
    EXPECT_FLOAT_EQ(TimedEventPopup::ProgressValue(0), 0);
    // The bar has four units for 25 wins: 10 * 4 / 25 = 1.6.
    EXPECT_FLOAT_EQ(TimedEventPopup::ProgressValue(10), 1.6f);
    EXPECT_FLOAT_EQ(TimedEventPopup::ProgressValue(25), 4.0f);

    RunningEventWith(10);
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->progressbar->Value(), 1.6f);
    EXPECT_EQ(popup->progressionText->Text(), "10/25");
    EXPECT_EQ(popup->StartsOrEndsInTxt->Text(), "Ends In: ");
    EXPECT_EQ(popup->eventDescriptionText->Text(), Art().activeEventDesctiption);
    EXPECT_EQ(popup->title->Text(), Art().title);
    EXPECT_TRUE(Shown(popup->liveEventPanel));
    // The event is live but the chest is not finished, so the claim cannot be pressed yet.
    EXPECT_FALSE(popup->claimBtn->Interactable());
    // The festive set shows its own decorations, not the generic ones.
    EXPECT_TRUE(Shown(popup->genericToDisableObjects[0]));
    EXPECT_FALSE(Shown(popup->genericToEnableObjects[0]));
}

TEST_F(TimedEventViewsTest, AFinishedEventIsClaimedThroughThePopupAndClosingAsksForTheRewardsEffect) {
    RunningEventWith(25);
    const int coins = Coins();
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shown(popup->claimBtn));
    EXPECT_TRUE(popup->claimBtn->Interactable());
    EXPECT_FALSE(Shown(popup->understoodBtn));
    EXPECT_EQ(popup->eventDescriptionText->Text(), Art().eventCompletedAndNotClaimedDesctiption);

    // The press sets off the whole claim, and the popup changes in place: the claim button gives
    // way to the understood button and the box is drawn open.
    popup->claimBtn->Press();
    Settle();
    EXPECT_EQ(claimed.count, 1);
    EXPECT_EQ(Coins(), coins + 250);
    EXPECT_FALSE(Shown(popup->claimBtn));
    EXPECT_TRUE(Shown(popup->understoodBtn));
    EXPECT_TRUE(Shown(popup->stayTunedTextPanel));
    EXPECT_TRUE(Shown(popup->giftboxImage));
    EXPECT_EQ(popup->giftboxImage->picture, TimedEventManager::ArtAddress(Art().giftboxOpenedImage));
    EXPECT_EQ(popup->eventDescriptionText->Text(), Art().eventCompletedAndClaimedDesctiption);

    // This button closes the popup, and the dashboard is asked once for the rewards effect.
    popup->understoodBtn->Press();
    Settle();
    EXPECT_EQ(rewardsEffect.count, 1);
    EXPECT_FALSE(Live(Window::TimedEventPopup));
    // Opened again, it shows the claimed look at once.
    popup = OpenPopup();
    // The look comes from the saved claim, not from the popup that was closed.
    EXPECT_TRUE(Shown(popup->stayTunedTextPanel));
    EXPECT_FALSE(Shown(popup->claimBtn));
}

TEST_F(TimedEventViewsTest, AComingOrLockedEventShowsItsLockAndCountdown) {
    Reach(20);
    Serve(Now() + 90, Now() + kDay);
    Start();
    Fetched();
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->StartsOrEndsInTxt->Text(), "Starts In: ");
    EXPECT_EQ(popup->eventTimerTxt->Text(), "1m 30s");
    EXPECT_TRUE(Shown(popup->lockImage));
    EXPECT_FLOAT_EQ(popup->overlayImage->Alpha(), TimedEventPopup::kOverlayAlphaNotActive);
    EXPECT_FALSE(Shown(popup->liveEventPanel));
    Play(5, 300);
    // More frames give the text time to refresh; 90 - 5 leaves 85 seconds, shown as 1m 25s.
    Frames(61);
    EXPECT_EQ(popup->eventTimerTxt->Text(), "1m 25s");
    // The start arrives while it shows: it rebuilds as the running event.
    Play(90, 90);
    // The clock is now at least 95 seconds on, past the start at 90, and the open popup has to
    // follow without being reopened.
    EXPECT_EQ(popup->StartsOrEndsInTxt->Text(), "Ends In: ");
    EXPECT_TRUE(Shown(popup->progressbar));
    EXPECT_TRUE(Shown(popup->giftboxImage));
    EXPECT_FALSE(Shown(popup->lockImage));
    popup->ClosePopup();
    Settle();

    Reach(12);
    // Changing the level alone tells the manager nothing, so it is asked to evaluate again. The
    // event is running by now, but level 12 is below the gate and gives the locked look, without a
    // countdown.
    timedEvent->UpdateTimedEventState();
    popup = OpenPopup();
    EXPECT_FLOAT_EQ(popup->overlayImage->Alpha(), TimedEventPopup::kOverlayAlphaLocked);
    EXPECT_FALSE(Shown(popup->timedEventTimerPanel));
    EXPECT_EQ(popup->eventDescriptionText->Text(), Art().eligibilityDesctiption);
}

TEST_F(TimedEventViewsTest, TheSequenceOffersThePopupOnceADayWhileAnUnfinishedEventRuns) {
    TimedEventPopup member;
    GlobalVariables::canShowTimedEventOnDayChange = true;
    // The refusal does not use up the day's offer: the flag is not set again, and the next call
    // succeeds once the event runs.
    EXPECT_FALSE(member.ShowPopup());  // no event yet
    RunningEventWith(24);
    EXPECT_TRUE(member.ShowPopup());
    Settle();
    EXPECT_TRUE(Live(Window::TimedEventPopup));
    // The offer just made used up the flag.
    EXPECT_FALSE(member.ShowPopup());  // the same day

    // The flag is set again so that the day cannot be the reason for the refusal; the 25th win is.
    GlobalVariables::canShowTimedEventOnDayChange = true;
    Win();
    EXPECT_FALSE(member.ShowPopup());  // finished
}

TEST_F(TimedEventViewsTest, TheHomeButtonFollowsTheState) {
    auto slot = kit::Place(canvas, "Slot", {0, 0}, {240, 300});
    engine::Ref<TimedEventMenuButton> button;
    {
        engine::Construction built;
        button = TimedEventButtonTemplate(slot)->Get<TimedEventMenuButton>();
    }
    ASSERT_TRUE(button);
    // The label's parent is the part that is shown or hidden, so the checks look at that.
    auto unlock = button->unlockLevelText->GetObject().Parent();

    Reach(20);
    Start();
    Frames(2);
    EXPECT_FALSE(button->timedEventBtn->Interactable());  // no event
    EXPECT_TRUE(Shown(button->comingSoonPanel));
    EXPECT_TRUE(button->grayScaleEffectList[0]->greyscale);
    EXPECT_FALSE(Shown(button->timedEventBtnCap));  // the shipped sets have no cap

    Reach(10);
    Serve(Now() + 90, Now() + kDay);
    Fetched();
    // A locked event is grey but can still be tapped, whereas with no event the button takes no
    // taps.
    EXPECT_TRUE(button->timedEventBtn->Interactable());
    EXPECT_TRUE(Shown(unlock));
    EXPECT_EQ(button->unlockLevelText->Text(), "Unlocks at level 16");
    EXPECT_FALSE(Shown(button->eventTimerPanel));
    EXPECT_TRUE(button->grayScaleEffectList[0]->greyscale);

    Reach(20);
    // Past the gate the colour returns and the countdown shows, though the event has not started.
    timedEvent->UpdateTimedEventState();
    EXPECT_TRUE(Shown(button->eventTimerPanel));
    EXPECT_EQ(button->startsOrEndsInText->Text(), "Starts In ");
    EXPECT_FALSE(button->grayScaleEffectList[0]->greyscale);
    Play(1, 70);
    Frames(61);
    EXPECT_EQ(button->eventStartOrEndTimer->Text(), "1m 29s");

    // 1 + 91 = 92 seconds carry the clock past the start at 90.
    Play(91, 91);
    EXPECT_EQ(button->startsOrEndsInText->Text(), "Ends In ");
    EXPECT_FALSE(Shown(button->exclamationMark));
    Win();
    // Called by hand, so the mark is checked against the new win without waiting for the button to
    // look on its own.
    button->CheckForProgressionOrRewards();
    EXPECT_TRUE(Shown(button->exclamationMark));
    // A tap opens the popup and takes the mark away.
    button->OnClickTimedEventButton();
    Settle();
    EXPECT_TRUE(Live(Window::TimedEventPopup));
    EXPECT_FALSE(Shown(button->exclamationMark));
    // Opening the popup also clears the manager's own mark, or the next check would bring the
    // exclamation mark back.
    EXPECT_FALSE(timedEvent->isPlayerProgressed);

    // The times would allow a running event, so it is canRun alone that takes the button back to
    // its look without an event.
    Serve(Now() - kHour, Now() + kDay, /*canRun=*/false);
    Fetched();
    EXPECT_FALSE(button->timedEventBtn->Interactable());
    EXPECT_TRUE(Shown(button->comingSoonPanel));
    EXPECT_FALSE(Shown(button->eventTimerPanel));
}

TEST_F(TimedEventViewsTest, TheRewardStripShowsOneIconForEachRewardOfTheSet) {
    RunningEventWith(3);
    auto popup = OpenPopup();
    // Tapped twice on purpose: the strip must not add a second row of icons, and neither must the
    // SetView() call below.
    popup->OnClickProgressbarGiftBox();
    popup->OnClickProgressbarGiftBox();
    EXPECT_TRUE(Shown(popup->toolTipPanel));
    EXPECT_EQ(popup->toolTip->instantiatedObjects.size(), Art().eventRewardData.size());
    popup->toolTip->SetView(nullptr);
    EXPECT_EQ(popup->toolTip->instantiatedObjects.size(), Art().eventRewardData.size());
    popup->OnClickToolTipCloseBtn();
    EXPECT_FALSE(Shown(popup->toolTipPanel));
    // Closing empties the list, so the next opening starts from nothing.
    EXPECT_TRUE(popup->toolTip->instantiatedObjects.empty());
}

}  // namespace
}  // namespace Quillon::testing
