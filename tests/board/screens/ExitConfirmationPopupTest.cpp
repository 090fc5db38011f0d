/*
 * Drives the exit confirmation popup along its two roads, over the settings of a running level and
 * from the give-up button of the out-of-space screen. The tests set the streak, tiles and ad
 * answers first, open the popup, call its click handlers directly, and run frames so that windows
 * can open and close. Outcomes are read from the popup's panel type, the window manager's current
 * screen, the player's balances and the call log that the fixture's stand fills.
 */
#include "board/screens/LevelEndFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Quillon::testing {
namespace {

using EventSystem::QuillEventHandler;
using ScreenServices::AdEvent;

class ExitConfirmationPopupTest : public LevelEndFixture {
protected:
    // The base SetUp registers the windows that PlayLevel then relies on, so it runs first. The
    // listener is given the address of `counter`, a member of the fixture; the base TearDown
    // empties the event table before that member goes.
    void SetUp() override {
        LevelEndFixture::SetUp();
        PlayLevel(30);
        QuillEventHandler::AddListener(EventID::EVENT_ON_PLAYER_DEFEATED, {&counter, &Counter::Defeated});
    }
    void FromSettings() {
        Open(Window::SettingPopup, ScreenType::Additive);
        Frames(40);
        Open(Window::ExitConfirmationPopup, ScreenType::Additive);
        Frames(60);
    }
    // OpenOutOfSpace has already run 150 frames, so the give-up button is pressed on a settled
    // screen. The popup then lies on top of that screen, not on the settings.
    void FromOutOfSpace() {
        OpenOutOfSpace();
        Press(Window::OutOfSpaceScreen, "Panel/give-up");
        Frames(60);
    }
    engine::Ref<ExitConfirmationPopup> Popup() {
        return WindowOf<ExitConfirmationPopup>(Window::ExitConfirmationPopup);
    }
    int Lives() { return LivesManager::Instance()->getCurrentLives(); }
    struct Counter {
        int defeats = 0;
        void Defeated(const EventSystem::Payload&) { ++defeats; }
    } counter;
};

TEST_F(ExitConfirmationPopupTest, FromSettingsTheItemsComeOneByOneThenOneLifeGoes) {
    // Three tiles at stake add a second question: the first quit moves from the lives panel to the
    // tiles panel, and the next one leaves.
    levelGoldenTiles = 3;
    int lives = Lives();
    FromSettings();
    auto popup = Popup();
    EXPECT_TRUE(popup->quitBtn->ActiveSelf());
    EXPECT_FALSE(popup->payToContinueBtn->ActiveSelf());
    EXPECT_EQ(popup->currentPopUpType, PopUpType::LivesPopUp);
    popup->OnClickQuit();
    EXPECT_EQ(popup->currentPopUpType, PopUpType::GoldenTilePopUp);
    EXPECT_EQ(popup->confirmationElementValueText->Text(), "3");
    popup->OnClickQuit();
    popup->OnClickQuit();  // a double tap quits once
    Frames(60);
    // Three calls of OnClickQuit cost one life: the first only turned the page, the second quit
    // and the third was ignored. The defeat event and the log lines below must also come once, not
    // twice.
    EXPECT_EQ(Lives(), lives - 1);
    EXPECT_EQ(counter.defeats, 1);
    EXPECT_EQ(Count("golden saved"), 1);
    EXPECT_EQ(Count("RecordQuitConfirmation quit"), 1);
    EXPECT_EQ(Count("interstitial 9"), 0);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
}

// levelGoldenTiles stays at its default 0, so there is no tiles panel and a single quit leaves the
// level. Closing from this road removes only the popup, which is why the settings are on top
// again.
TEST_F(ExitConfirmationPopupTest, WithNoGoldenTilesTheFirstQuitLeavesAndCloseGoesBackToSettings) {
    FromSettings();
    Popup()->OnCloseClick();
    Frames(60);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
    EXPECT_EQ(Count("RecordQuitConfirmation close"), 1);

    Open(Window::ExitConfirmationPopup, ScreenType::Additive);
    Frames(60);
    // The popup is looked up again because the one used above was closed; a kept reference would
    // point at the old window.
    Popup()->OnClickQuit();
    Frames(60);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
}

TEST_F(ExitConfirmationPopupTest, AWinStreakComesFirstAndIsResetOnQuit) {
    streak = 4;
    FromSettings();
    auto popup = Popup();
    EXPECT_EQ(popup->currentPopUpType, PopUpType::FortunePathPopUp);
    EXPECT_FLOAT_EQ(popup->fortunePathPopup->alpha, 1);
    // The streak's panel is the one panel that shows: nothing of the confirmation shows through it.
    EXPECT_FALSE(popup->confirmationContent->ActiveSelf());
    // The hierarchy is asked here because a button can be active itself and still be hidden by an
    // inactive parent.
    EXPECT_FALSE(popup->quitBtn->ActiveInHierarchy());
    popup->OnClickFortunePathQuit();
    // No frames run between the click and these checks, so the panels must swap within the click
    // itself.
    EXPECT_EQ(popup->currentPopUpType, PopUpType::LivesPopUp);
    EXPECT_FLOAT_EQ(popup->fortunePathPopup->alpha, 0);
    EXPECT_TRUE(popup->quitBtn->ActiveInHierarchy());
    EXPECT_TRUE(popup->confirmationElementText->GetObject().ActiveInHierarchy());
    popup->OnClickQuit();
    Frames(60);
    EXPECT_EQ(streak, 0);
}

TEST_F(ExitConfirmationPopupTest, OnlyItsOwnInterstitialEndsTheLevel) {
    // The stand now answers that an interstitial is showing, so the popup has to wait for its
    // dismissal before it leaves.
    interstitialShown = true;
    FromOutOfSpace();
    auto popup = Popup();
    EXPECT_TRUE(popup->payToContinueBtn->ActiveSelf());
    EXPECT_EQ(popup->coinText->Text(), "60");
    // A background load failure while the player decides changes nothing.
    AdState(AdEvent::INTERSTITIAL_FAIL);
    Frames(30);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::ExitConfirmationPopup);

    int lives = Lives();
    popup->OnCloseClick();  // from the full tray, closing means giving up
    Frames(30);
    EXPECT_TRUE(popup->IsWaitingForInterstitial());
    EXPECT_EQ(Count("interstitial 9"), 1);
    EXPECT_EQ(Count("RecordOutOfSpace give_up_confirm"), 1);
    // The life is gone while the ad is still up; only the change of screen waits for the
    // dismissal.
    EXPECT_EQ(Lives(), lives - 1);
    AdState(AdEvent::INTERSTITIAL_DISMISSED);
    Frames(60);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
}

TEST_F(ExitConfirmationPopupTest, ContinuingFromItGoesThroughTheOutOfSpaceScreenOnce) {
    PlayerResourceManager::Instance->AddCoins(500);
    int coins = Coins();
    FromOutOfSpace();
    auto popup = Popup();
    popup->OnClickPayToContinue();
    popup->OnClickPayToContinue();
    Frames(60);
    // Two taps charge the price once: 60 coins go, not 120.
    EXPECT_EQ(Coins(), coins - 60);
    EXPECT_EQ(Count("continue 60"), 1);
    // An empty stack means that the popup and the out-of-space screen beneath it have both closed.
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    EXPECT_EQ(Count("RecordOutOfSpace play_on"), 1);

    // With a video: its reward continues for free and both windows close.
    rewardedReady = true;
    FromOutOfSpace();
    EXPECT_TRUE(Popup()->adImage->ActiveSelf());
    Popup()->OnClickPayToContinue();
    AdState(AdEvent::REWARDED_RECEIVE_REWARD);
    AdState(AdEvent::REWARDED_DISMISSED);
    Frames(60);
    EXPECT_EQ(Count("free continue"), 1);
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    EXPECT_EQ(manager->GetCurrentScreen(), Window::Gameplay);
}

}  // namespace
}  // namespace Quillon::testing
