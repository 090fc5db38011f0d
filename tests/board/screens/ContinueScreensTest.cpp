/*
 * Plays through the screens offered when the player runs out of space or time, with the fixture's
 * stand supplying coins, ads and a log of calls. Each test opens a screen, presses its buttons or
 * sends ad events, runs frames so that closing can finish, and then checks coins, price and the
 * current screen. Prices, the game type and the watched-video count live in shared state outside
 * the screens, so the order of steps within a test matters.
 */
#include "board/screens/LevelEndFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/widgets/QuillonButton.h"

namespace Quillon::testing {
namespace {

using EventSystem::QuillEventHandler;
using ScreenServices::AdEvent;
using Key = PlayerPrefWrapper::PlayerPrefKeys;

class ContinueScreensTest : public LevelEndFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, since PlayLevel works on what it prepares.
        LevelEndFixture::SetUp();
        PlayLevel(30);
    }
    engine::Ref<OutOfSpaceScreen> Screen() { return OutOfSpaceScreen::Instance; }
    void SetCoins(int coins) {
        // Takes away the whole current balance before adding, so the result is exact whatever the
        // player held before.
        PlayerResourceManager::Instance->DeductCoins(Coins());
        PlayerResourceManager::Instance->AddCoins(coins);
    }
};

TEST_F(ContinueScreensTest, CoinContinuesRiseInPriceAndAShortBalanceOpensTheShop) {
    SetCoins(1000);
    // The price climbs from 60 by 30 and stops at 120. The four continues cost 60 + 90 + 120 + 120
    // = 390, so 1000 coins are enough for all of them.
    for (int price : {60, 90, 120, 120}) {
        OpenOutOfSpace();
        EXPECT_EQ(Screen()->coinText_PlayOnCoins->Text(), std::to_string(price));
        int before = Coins();
        Press(Window::OutOfSpaceScreen, "Panel/continue");
        Frames(60);
        EXPECT_EQ(before - Coins(), price);
        EXPECT_FALSE(Live(Window::OutOfSpaceScreen));
    }
    EXPECT_EQ(Count("RecordOutOfSpace play_on"), 4);

    // 70 coins against 90: the shop, no charge, the screen stays at its price.
    ConnectStand();  // a new level: the counters start again
    // One counted continue moves the price from 60 to 90 without spending coins, which puts it
    // just out of reach of the 70 set next.
    ScreenServices::IncrementPlayOnCounter();
    SetCoins(70);
    OpenOutOfSpace();
    Press(Window::OutOfSpaceScreen, "Panel/continue");
    Frames(60);
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MiniStore);
    EXPECT_TRUE(Live(Window::OutOfSpaceScreen));
    EXPECT_EQ(ScreenServices::PlayOnPrice(), 90);
}

TEST_F(ContinueScreensTest, ARefusedContinueNeitherClosesNorRaisesThePrice) {
    SetCoins(500);
    // The game itself turns the continue down here. Coins are taken and the price is raised only
    // once it has accepted, so the same press works later at the old price of 60.
    refuseContinue = true;
    OpenOutOfSpace();
    Press(Window::OutOfSpaceScreen, "Panel/continue");
    Frames(60);
    EXPECT_TRUE(Live(Window::OutOfSpaceScreen));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(ScreenServices::PlayOnPrice(), 60);
    refuseContinue = false;
    Press(Window::OutOfSpaceScreen, "Panel/continue");
    Frames(60);
    EXPECT_FALSE(Live(Window::OutOfSpaceScreen));
    EXPECT_EQ(ScreenServices::PlayOnPrice(), 90);
}

TEST_F(ContinueScreensTest, AVideoContinueIsFreeCountedAndOnlyItsOwnVideoCounts) {
    rewardedReady = true;
    OpenOutOfSpace();
    EXPECT_TRUE(Screen()->playOnAdsButton->Interactable());
    // Ad news before any video was asked for is not this screen's.
    AdState(AdEvent::REWARDED_RECEIVE_REWARD);
    AdState(AdEvent::REWARDED_DISMISSED);
    EXPECT_EQ(Count("free continue"), 0);

    Press(Window::OutOfSpaceScreen, "Panel/watch");
    // The second press comes while the first video is still pending and must not ask for another
    // one, hence a single request in the log.
    Press(Window::OutOfSpaceScreen, "Panel/watch");
    EXPECT_EQ(Count("rewarded 0"), 1);
    AdState(AdEvent::REWARDED_DISMISSED);  // closed early: back to the buttons
    EXPECT_TRUE(Live(Window::OutOfSpaceScreen));
    // The early dismissal has to make the button usable again, otherwise this press would do
    // nothing and the reward after it would belong to no request.
    Press(Window::OutOfSpaceScreen, "Panel/watch");
    AdState(AdEvent::REWARDED_RECEIVE_REWARD);
    AdState(AdEvent::REWARDED_DISMISSED);
    Frames(60);
    EXPECT_EQ(Count("free continue"), 1);
    EXPECT_FALSE(Live(Window::OutOfSpaceScreen));
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::out_of_space_rv_ads_watched, 0), 1);
    EXPECT_EQ(ScreenServices::PlayOnPrice(), 60);  // a video leaves the coin price alone

    // Five videos today: the button is grey and off, until the date changes.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::out_of_space_rv_ads_watched, 5);
    OpenOutOfSpace();
    EXPECT_FALSE(Screen()->playOnAdsButton->Interactable());
    EXPECT_TRUE(Screen()->videoAdSprite->Get<engine::ui::Image>()->greyscale);
    manager->CloseLastAdditiveScreen();
    Frames(60);
    // Storing a different reset date makes the five videos belong to another day, so the next
    // opening offers the button again.
    PlayerPrefWrapper::SetPlayerPrefsAsString(Key::out_of_space_rv_ads_reset_date, "2026-12-31");
    OpenOutOfSpace();
    EXPECT_TRUE(Screen()->playOnAdsButton->Interactable());
}

TEST_F(ContinueScreensTest, OutOfTimeAddsTimeForAVideoOrThirtyCoins) {
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    int timeAdded = 0;
    struct Counter {
        int* count;
        void Added(const EventSystem::Payload&) { ++*count; }
    } counter{&timeAdded};
    // The listener points at a local object, so it must be removed with the same object and method
    // before the test returns; a later event would otherwise reach a dead object.
    QuillEventHandler::AddListener(EventID::EVENT_ON_PUZZLE_TIME_ADDED, {&counter, &Counter::Added});
    rewardedReady = true;
    OpenOutOfSpace(OutOfType::OutOfTime);
    EXPECT_TRUE(Screen()->videoAdSprite_DailyPuzzle->ActiveSelf());
    Press(Window::OutOfSpaceScreen, "Panel/continue-daily");
    AdState(AdEvent::REWARDED_RECEIVE_REWARD);
    AdState(AdEvent::REWARDED_DISMISSED);
    Frames(60);
    EXPECT_EQ(timeAdded, 1);
    EXPECT_TRUE(GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime);

    // With no video ready and the free one already used, the same button charges coins: 100 - 30 =
    // 70.
    rewardedReady = false;
    SetCoins(100);
    OpenOutOfSpace(OutOfType::OutOfTime);
    EXPECT_EQ(Screen()->coinText_DailyPuzzle->Text(), "30");
    Press(Window::OutOfSpaceScreen, "Panel/continue-daily");
    Frames(60);
    EXPECT_EQ(timeAdded, 2);
    EXPECT_EQ(Coins(), 70);
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_PUZZLE_TIME_ADDED, {&counter, &Counter::Added});
    // The game type and the video flag are globals and outlive the test, so both are set back by
    // hand.
    GlobalVariables::SelectedGameType = GameType::LevelMatch;
    GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime = false;
}

TEST_F(ContinueScreensTest, ADailyGiveUpGoesHomeWithoutALife) {
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    int lives = LivesManager::Instance()->getCurrentLives();
    OpenOutOfSpace();
    auto screen = Screen();
    // Two taps in a row must act as one: the log may show only a single interstitial. The life
    // count is compared with the value taken before the screen opened.
    screen->OnClickGiveUpBtn();
    screen->OnClickGiveUpBtn();
    Frames(60);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    EXPECT_EQ(LivesManager::Instance()->getCurrentLives(), lives);
    EXPECT_EQ(Count("interstitial 4"), 1);
    GlobalVariables::SelectedGameType = GameType::LevelMatch;
}

TEST_F(ContinueScreensTest, TheOutOfTimePopupPaysOnceOrOpensTheStore) {
    SetCoins(100);
    Open(Window::OutOfTimePopup, ScreenType::Additive);
    Frames(60);
    auto popup = WindowOf<OutOfTimeScreen>(Window::OutOfTimePopup);
    EXPECT_EQ(popup->coinText->Text(), "60");
    popup->OnClickPay();
    // The second tap falls before any frame has run. Only one charge may go through, so 100 - 60
    // leaves 40.
    popup->OnClickPay();
    Frames(60);
    EXPECT_EQ(Coins(), 40);
    EXPECT_FALSE(Live(Window::OutOfTimePopup));
    EXPECT_EQ(ScreenServices::PlayOnPriceOutOfTime(), 90);
    Open(Window::OutOfTimePopup, ScreenType::Additive);
    Frames(60);
    // The popup is looked up again because the first one has closed. Its price is now 90 against
    // 40 coins, so this tap opens the store and takes nothing.
    WindowOf<OutOfTimeScreen>(Window::OutOfTimePopup)->OnClickPay();
    Frames(60);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::StorePopup);
}

}  // namespace
}  // namespace Quillon::testing
