/*
 * Exercises the whole home window: the reward chain on opening, the pager and its tabs, the doors
 * that lead into a level, and the widgets that depend on the player's level. A typical test sets
 * balances, preferences or widget stubs, opens the window, acts on it and pumps frames. It then
 * reads the window's state, the recorded analytics calls or the number of popup requests.
 * Preparation comes before OpenHome because the window reads its data as it opens. The frame
 * counts treat 60 frames as one second.
 */
#include "economy/home/HomeFixture.h"
#include "economy/home/TopBarUi.h"
#include "engine/render/HeadlessPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SnapScrollView.h"
#include "engine/ui/Toggle.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/timers/TimerData.h"

namespace Quillon::testing {
namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

// The headless painter, but still making the pictures of the frame it drew until told otherwise.
struct PicturesToCome : engine::render::Painter {
    // Starts as true, so the doors meet missing pictures from the first frame until a test lowers
    // it.
    bool missing = true;
    engine::render::HeadlessPainter headless;

    // The one answer that is not passed on to the headless painter. The rest is forwarded, so
    // layout and text behave as in the other tests.
    bool PicturesMissing() override { return missing; }
    std::optional<engine::Vec2> PictureSize(std::string_view address) override { return headless.PictureSize(address); }
    engine::render::LineMetrics Line(const engine::render::FontSpec& font) override { return headless.Line(font); }
    float Advance(const engine::render::FontSpec& font, char32_t code) override { return headless.Advance(font, code); }
    void BeginFrame(engine::Color clear) override { headless.BeginFrame(clear); }
    void DrawTriangles(const engine::render::TriangleBatch& batch) override { headless.DrawTriangles(batch); }
    void PushClip(const engine::Rect& rect) override { headless.PushClip(rect); }
    void PopClip() override { headless.PopClip(); }
    void DrawText(const engine::render::TextRun& run) override { headless.DrawText(run); }
    void EndFrame() override { headless.EndFrame(); }
};

class HomeWindowTest : public HomeFixture {
protected:
    // The shut doors hide the level until it is drawn whole, and not for ever: with the pictures arriving 20
    // frames after the doors shut, or never.
    void ShutDoorsWaitForPictures(bool arrive) {
        PicturesToCome painter;
        // The painter is a local object that the engine sees through a global pointer. The pointer
        // has to be reset at the end of this function, before the object is gone.
        engine::render::Painter::SetCurrent(&painter);
        HomeSreenTab::Instance->OnClickPlayLevel();
        auto doors = ScreenTransition::Instance;
        // The doors need about 60 frames to shut, so after 80 they have been waiting for some 20
        // with the level already loaded behind them.
        Frames(80);
        EXPECT_EQ(manager->GetCurrentScreen(), Window::Gameplay);
        EXPECT_FLOAT_EQ(doors->doorLeftTransfrom->Rect().LocalPosition().x,
                        doors->doorLeftToPos->Rect().LocalPosition().x);
        painter.missing = !arrive;
        // With the pictures there, 65 frames are enough to open fully. Without them, 10 frames
        // later the doors must still be busy, and the 70 after that must be enough for the wait to
        // give up and the doors to open.
        Frames(arrive ? 65 : 10);
        EXPECT_EQ(doors->isPlayingAnimation, !arrive);
        Frames(70);
        EXPECT_FALSE(doors->isPlayingAnimation);
        engine::render::Painter::SetCurrent(nullptr);
    }
};

TEST_F(HomeWindowTest, OpeningWithNothingPendingBlocksForASecondThenAsksForThePopupsOnce) {
    OpenHome(12, false);
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(Screen()->screenBlocker->ActiveSelf());
    // Together with the three frames of OpenHome this makes 53, just short of 60. The next 30
    // bring it to 83, past the pause.
    Frames(50);  // under a second
    EXPECT_TRUE(Screen()->screenBlocker->ActiveSelf());
    EXPECT_EQ(sequenceRequests.count, 0);
    Frames(30);
    EXPECT_FALSE(Screen()->screenBlocker->ActiveSelf());
    EXPECT_EQ(sequenceRequests.count, 1);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Key::main_menu_session_counter, 0), 1);
    EXPECT_EQ(HomeSreenTab::Instance->playButtonTxt->Text(), "Level 12");
    // The first jump to the Home page reports it.
    EXPECT_EQ(GlobalVariables::currentTab, TabType::Home);
    EXPECT_TRUE(Recorded("RecordDashboardOpen:dashboard_open"));
    for (const char* tab : {"tab-Rooms", "tab-CustomizePlace", "tab-Home", "tab-DailyPuzzle", "tab-Collections"})
        EXPECT_TRUE(Find(tab)) << tab;
    EXPECT_TRUE(Find("LevelPlayBtn"));
}

TEST_F(HomeWindowTest, TheRewardChainFoldsEveryPendingAmountAndARequestDuringItRunsAfter) {
    // The gifts come before the window opens, because the chain on opening is what folds them in.
    PlayerResourceManager::Instance->AddCoins(30);
    PlayerResourceManager::Instance->AddBuildCurrency(2);
    PlayerResourceManager::Give(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, 2);
    PlayerResourceManager::Give(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, 1);
    // Read after the gifts and still without them: new amounts wait in the collected balance until
    // the chain moves them over. That is why the end values are these numbers plus 30 and plus 2.
    int coins = PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::COINS_ITEM_ID);
    int undo = PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID);
    OpenHome(12, false);
    auto home = HomeSreenTab::Instance;
    Frames(90);  // the pause is over; the coins fly first
    EXPECT_TRUE(home->IsChainRunning());
    // Asks for a second chain while the first is flying. It must neither be lost nor run
    // alongside, so two popup requests are expected in the end.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_CLOSE_STORE);  // the shop closed meanwhile
    // The limit of 900 frames turns a chain that never ends into a failed check instead of an
    // endless loop. Waiting for the count as well covers the moment between the two chains, when
    // none may be running.
    for (int i = 0; i < 900 && (home->IsChainRunning() || sequenceRequests.count < 2); ++i)
        Frames(1);
    EXPECT_EQ(sequenceRequests.count, 2);  // one chain after the other, each asked once
    EXPECT_FALSE(home->IsChainRunning());
    EXPECT_FALSE(Screen()->screenBlocker->ActiveSelf());
    for (const auto& id : {PlayerResourceManager::COINS_ITEM_ID, PlayerResourceManager::BUILD_CURRENCY_ITEM_ID,
                           PlayerResourceManager::UNDO_POWERUP_ITEM_ID, PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID})
        EXPECT_EQ(PlayerResourceManager::GetCollectedBalance(id), 0) << id;
    EXPECT_EQ(PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::COINS_ITEM_ID), coins + 30);
    EXPECT_EQ(PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), undo + 2);
    EXPECT_EQ(home->topBarUi->coinCount->Text(), TopBarUi::GroupThousands(coins + 30));
}

TEST_F(HomeWindowTest, ChainStepsOfHiddenOrSilentWidgetsStillEndTheChain) {
    // A golden-tile meter that never calls back while hidden, and one that calls back twice.
    HomePages::RegisterWidget(HomePages::Widget::GoldenTileMeter,
                              [](HomeSreenTab& home, engine::Ref<engine::Object> slot) {
                                  // Keeps no hold of the callback and never calls it. If the chain
                                  // entered this step it would hang, so reaching the popup request
                                  // proves that the step was skipped.
                                  home.goldenTileCollectionView = {slot, [](std::function<void()>) {}};
                              });
    HomePages::RegisterWidget(HomePages::Widget::CollectionChest,
                              [](HomeSreenTab& home, engine::Ref<engine::Object> slot) {
                                  home.collectionRewardCollection = {slot, [](std::function<void()> done) {
                                                                         // The second call must be ignored. If it moved the
                                                                         // chain on again, later steps would run twice and
                                                                         // more than one popup request could be counted.
                                                                         done();
                                                                         done();
                                                                     }};
                              });
    OpenHome(12);  // below level 16 the meter is hidden
    EXPECT_EQ(sequenceRequests.count, 1);
    EXPECT_FALSE(Screen()->screenBlocker->ActiveSelf());
}

TEST_F(HomeWindowTest, AnErrorInTheGoldenTileStepUnblocksAndEndsTheChain) {
    HomePages::RegisterWidget(
        HomePages::Widget::GoldenTileMeter, [](HomeSreenTab& home, engine::Ref<engine::Object> slot) {
            home.goldenTileCollectionView = {slot, [](std::function<void()>) { throw std::runtime_error("meter"); }};
        });
    // The meter shows from level 16, so at 20 its step really runs and throws. The chain then
    // stops without asking for popups, but it must still lift the blocker, or the player could tap
    // nothing.
    OpenHome(20);
    EXPECT_EQ(sequenceRequests.count, 0);
    EXPECT_FALSE(Screen()->screenBlocker->ActiveSelf());
    EXPECT_FALSE(HomeSreenTab::Instance->IsChainRunning());
}

TEST_F(HomeWindowTest, OnboardingLocksThePagerAndMovesThePlayButtonUpToLevelFive) {
    // The two levels on either side of the limit: 5 is the last with onboarding and 6 the first
    // without. Running them in one world also shows that the locks are lifted again on the next
    // opening.
    for (int level : {5, 6}) {
        OpenHome(level);
        bool onboarding = level == 5;
        auto handler = NavigationHandler::Instance;
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->Enabled(), !onboarding) << level;
        EXPECT_EQ(handler->navScrollView->Draggable(), !onboarding) << level;
        EXPECT_EQ(Find("storeWidget")->ActiveSelf(), !onboarding);
        auto& play = Screen()->playButton->Rect();
        if (onboarding) {
            EXPECT_EQ(play.AnchorMin().y, 0);
            EXPECT_EQ(play.AnchoredPosition().y, 300);
        }
        // The bar's buttons move nothing during onboarding.
        Find("tab-Rooms")->Get<engine::ui::Toggle>()->SetIsOn(true);
        Frames(60);
        // Pages count from 0 in the order of the bar: Rooms, CustomizePlace, Home, DailyPuzzle,
        // Collections. An ignored tap therefore leaves the pager on 2, while an accepted one
        // brings it to 0.
        EXPECT_EQ(handler->navScrollView->CurrentIndex(), onboarding ? 2 : 0) << level;
        // Puts another window in place of home, so that the next pass opens a new one and reads
        // the new level.
        Open(Window::Gameplay, ScreenType::Replace);
        Frames(5);
    }
}

TEST_F(HomeWindowTest, FeatureWidgetsShowFromTheirLevels) {
    struct Case {
        int level;
        bool golden, bank, pass, fortune, lucky;
    };
    // After the first row, which shows none of them, each row adds the widget that has come into
    // reach: the bank at 7, golden tiles at 16, the pass at 20, the fortune path at 29 and the
    // lucky bonus at 30. Widgets shown at a lower level must stay.
    for (auto c : {Case{6, false, false, false, false, false}, Case{7, false, true, false, false, false},
                   Case{16, true, true, false, false, false}, Case{20, true, true, true, false, false},
                   Case{29, true, true, true, true, false}, Case{30, true, true, true, true, true}}) {
        OpenHome(c.level, false);
        auto screen = Screen();
        EXPECT_EQ(screen->goldenTileProgressBar->ActiveSelf(), c.golden) << c.level;
        EXPECT_EQ(screen->bankPopUp->ActiveSelf(), c.bank) << c.level;
        EXPECT_EQ(screen->lumoPassWidget->ActiveSelf(), c.pass) << c.level;
        EXPECT_EQ(screen->fortunePopUp->ActiveSelf(), c.fortune) << c.level;
        EXPECT_EQ(screen->luckyBonusWidget->ActiveSelf(), c.lucky) << c.level;
        Open(Window::Gameplay, ScreenType::Replace);
        Frames(5);
    }
}

TEST_F(HomeWindowTest, BankAmountAndReturnPageRules) {
    EXPECT_EQ(MainNavigationScreen::BankAmount(1, 1), 0);
    // Ten coins for each level won since the start level, held between 0 and 480: 10 * (49 - 1) =
    // 480 is just full, 60 would give 590 and is cut to 480, and a start level above the current
    // one gives 0 and not a negative amount.
    EXPECT_EQ(MainNavigationScreen::BankAmount(49, 1), 480);
    EXPECT_EQ(MainNavigationScreen::BankAmount(60, 1), 480);
    EXPECT_EQ(MainNavigationScreen::BankAmount(10, 30), 0);
    EXPECT_EQ(MainNavigationScreen::BankAmount(20, 11), 90);

    using P = std::optional<TabType>;
    // Coming from a daily puzzle decides the page at once, whatever the two levels would have
    // said.
    EXPECT_EQ(MainNavigationScreen::ReturnPage(true, 1, 1), P(TabType::DailyPuzzle));
    // With 10 as the second argument, the values 11, 16 and 21, one past a multiple of five, lead
    // to the decoration page. 12 does not, 1 is excluded although it fits the pattern, and 11 with
    // a second argument of 9 gives no page either.
    for (int highest : {11, 16, 21})
        EXPECT_EQ(MainNavigationScreen::ReturnPage(false, 10, highest), P(TabType::CustomizePlace));
    EXPECT_EQ(MainNavigationScreen::ReturnPage(false, 10, 12), P());
    EXPECT_EQ(MainNavigationScreen::ReturnPage(false, 10, 1), P());
    EXPECT_EQ(MainNavigationScreen::ReturnPage(false, 9, 11), P());

    // Stored before opening, because the window fills in the bank on its way up: 10 * (13 - 3) =
    // 100.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::start_level, 3);
    OpenHome(13, false);
    EXPECT_EQ(Screen()->coinInBank->Text(), "100");
}

TEST_F(HomeWindowTest, ComingBackFromADailyPuzzleShowsTheDailyPageOnce) {
    GlobalVariables::ifPreviousGameDailyPuzzle = true;
    OpenHome(12);
    Frames(60);
    EXPECT_EQ(GlobalVariables::currentTab, TabType::DailyPuzzle);
    // The mark is used up by this opening, so a later one is not sent to the daily page again.
    EXPECT_FALSE(GlobalVariables::ifPreviousGameDailyPuzzle);
    EXPECT_TRUE(Recorded("RecordDashboardOpen:daily_puzzle_open"));
}

TEST_F(HomeWindowTest, TabsSelectPagesBookTheirOpeningAndTheLotusSunkOncePerDecorVisit) {
    OpenHome(12);
    auto pager = NavigationHandler::Instance->navScrollView;
    auto tap = [&](const char* tab) {
        // Switches the toggle on as a tap would, then leaves a second for the slide to end. The
        // fade of the other pages takes longer, hence the extra 40 frames before the opacity
        // check.
        Find(tab)->Get<engine::ui::Toggle>()->SetIsOn(true);
        Frames(60);
    };
    tap("tab-Rooms");
    EXPECT_EQ(pager->CurrentIndex(), 0);
    EXPECT_EQ(GlobalVariables::currentTab, TabType::Rooms);
    EXPECT_TRUE(Recorded("RecordDashboardOpen:rooms_open"));
    // Only the current page stays opaque once the others have faded.
    Frames(40);
    for (auto& page : NavigationHandler::Instance->dasboardScreens)
        EXPECT_EQ(page->canvasGroup->alpha, page->tabType == TabType::Rooms ? 1.0f : 0.0f) << TabName(page->tabType);

    // The visit is booked on leaving the decoration page and not on entering it: the count is
    // still 0 after the tap that opens it. Two more page changes follow, and the total of 1 shows
    // that the second adds nothing.
    GlobalVariables::isClickedonCustomisePlace = true;  // the decoration page was visited without a spend
    tap("tab-CustomizePlace");
    EXPECT_EQ(CountRecorded("RecordLumoPassLotusSunk:0"), 0);
    tap("tab-Collections");
    tap("tab-Home");
    EXPECT_EQ(CountRecorded("RecordLumoPassLotusSunk:0"), 1);
    EXPECT_EQ(CountRecorded("RecordCollectionOpen"), 1);

    // Selecting the page that is already current books nothing.
    auto before = records.size();
    NavigationHandler::Instance->ScrollNavigationTo(TabType::Home);
    Frames(30);
    EXPECT_EQ(records.size(), before);

    // After a drag to another page, that page's button and the one left behind both answer again.
    pager->ScrollTo(3);
    Frames(60);
    EXPECT_EQ(GlobalVariables::currentTab, TabType::DailyPuzzle);
    EXPECT_TRUE(Find("tab-DailyPuzzle")->Get<engine::ui::Toggle>()->IsOn());
    tap("tab-Home");
    EXPECT_EQ(GlobalVariables::currentTab, TabType::Home);

    // A tab button shows every page for the slide to its own, which passes over the pages between.
    Find("tab-Collections")->Get<engine::ui::Toggle>()->SetIsOn(true);
    // Two frames are early in the slide, while each page must still be fully opaque. The later 100
    // frames cover both the slide and the fade.
    Frames(2);
    for (auto& page : NavigationHandler::Instance->dasboardScreens)
        EXPECT_EQ(page->canvasGroup->alpha, 1.0f) << TabName(page->tabType);
    Frames(100);
    for (auto& page : NavigationHandler::Instance->dasboardScreens)
        EXPECT_EQ(page->canvasGroup->alpha, page->tabType == TabType::Collections ? 1.0f : 0.0f)
            << TabName(page->tabType);
}

TEST_F(HomeWindowTest, ButtonsAreIgnoredWhileTheDecorBarAnimates) {
    OpenHome(12);
    // The flag is raised and lowered by hand here, so the decoration bar itself need not be
    // running. The tap changes the toggle but must not move the page.
    GlobalVariables::isNavigationButtonsClickable = false;
    Find("tab-Rooms")->Get<engine::ui::Toggle>()->SetIsOn(true);
    Frames(60);
    EXPECT_EQ(GlobalVariables::currentTab, TabType::Home);
    GlobalVariables::isNavigationButtonsClickable = true;
}

TEST_F(HomeWindowTest, PlayingTwiceQuicklyStartsOneTransitionAndTheDoorsOpenOnTheLevel) {
    OpenHome(12);
    int changes = 0;
    // Adds 1 for a change to the gameplay window and 0 for any other. The lambda writes to a local
    // variable, so it is valid only while this test runs.
    ScreenManager::OnScreenChange.Add([&](Window window) { changes += window == Window::Gameplay; });
    auto home = HomeSreenTab::Instance;
    home->OnClickPlayLevel();
    home->OnClickPlayLevel();
    auto doors = ScreenTransition::Instance;
    ASSERT_TRUE(doors);
    EXPECT_TRUE(doors->isPlayingAnimation);
    EXPECT_TRUE(doors->canvas->ActiveSelf());
    Frames(1);
    // Asks what a touch at the centre of the play button would reach. The doors must lie above it,
    // or a player could press play again during the transition.
    auto hit = engine::ui::EventSystem::Raycast(Find("LevelPlayBtn")->Rect().WorldPosition());
    ASSERT_TRUE(hit);
    EXPECT_TRUE(doors->canvas->IsAncestorOf(*hit)) << hit->Name();  // the doors swallow taps meanwhile
    Frames(30);
    // A third press, 31 frames in, while the doors are still closing. It calls the handler
    // directly, past the canvas that blocks touches, so the handler has to refuse it by itself.
    home->OnClickPlayLevel();
    Frames(60);  // a second: shut
    EXPECT_EQ(manager->GetCurrentScreen(), Window::Gameplay);
    Frames(70);  // and open again
    EXPECT_FALSE(doors->isPlayingAnimation);
    EXPECT_FALSE(doors->canvas->ActiveSelf());
    // Three presses in all, yet one window change, and below it one recorded tap: refused presses
    // leave no trace in the analytics either.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GlobalVariables::SelectedGameType, GameType::LevelMatch);
    EXPECT_EQ(CountRecorded("RecordPlayButtonTap"), 1);
}

TEST_F(HomeWindowTest, TheShutDoorsOpenOnceTheLevelsPicturesAreMade) {
    OpenHome(12);
    ShutDoorsWaitForPictures(true);
}

TEST_F(HomeWindowTest, TheShutDoorsWaitForPicturesOnlySoLong) {
    OpenHome(12);
    ShutDoorsWaitForPictures(false);
}

TEST_F(HomeWindowTest, TheDoorsOpenAgainWhenTheLevelWindowFailsToLoad) {
    // The template throws as soon as the gameplay window is built, which happens behind the shut
    // doors. Nothing will then report a finished level, so the doors must recover without it.
    RegisterWindowTemplate(Window::Gameplay, [](engine::Ref<engine::Object>) -> engine::Ref<engine::Object> {
        throw std::runtime_error("broken level window");
    });
    OpenHome(12);
    HomeSreenTab::Instance->OnClickPlayLevel();
    Frames(200);
    auto doors = ScreenTransition::Instance;
    EXPECT_FALSE(doors->isPlayingAnimation);
    EXPECT_FALSE(doors->canvas->ActiveSelf());
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    // The mark set by the first press has to be taken back with the failure, or the play button
    // would stay dead on a home screen that looks normal.
    EXPECT_FALSE(GlobalVariables::isPlayButtonTapped);
    HomeSreenTab::Instance->OnClickPlayLevel();  // and the next try is accepted
    EXPECT_TRUE(doors->isPlayingAnimation);
}

TEST_F(HomeWindowTest, WithoutLivesPlayOpensTheOutOfLivesPopupAndWorksAgainAfterItCloses) {
    // Full lives are five, so five losses leave none.
    for (int i = 0; i < 5; ++i)
        lives->looseOneLife();
    OpenHome(12);
    HomeSreenTab::Instance->OnClickPlayLevel();
    Frames(30);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::OutOfLivesPopup);
    EXPECT_TRUE(Recorded("RecordOutResourcesPopUp:out_of_life"));
    // The doors may never have been created in this test, so the instance is checked before its
    // flag is read.
    EXPECT_FALSE(ScreenTransition::Instance && ScreenTransition::Instance->isPlayingAnimation);
    PressClose(Window::OutOfLivesPopup);
    Frames(30);
    // The press that led to the popup also marked the button as tapped. Closing the popup must
    // clear that mark, or the press after the refill would be ignored.
    EXPECT_FALSE(GlobalVariables::isPlayButtonTapped);
    lives->refillAllLives();
    HomeSreenTab::Instance->OnClickPlayLevel();
    EXPECT_TRUE(ScreenTransition::Instance->isPlayingAnimation);
}

TEST_F(HomeWindowTest, TheQuitMarkTakesALifeOnlyAfterALevelAndIsAlwaysCleared) {
    for (auto type : {GameType::LevelMatch, GameType::DailyPuzzle}) {
        // The previous pass may have taken a life, so each starts again from five and from an
        // empty list of bookings.
        lives->refillAllLives();
        livesBooked.clear();
        PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_player_exited_previous_match, true);
        GlobalVariables::SelectedGameType = type;
        OpenHome(12, false);
        // The game type of the abandoned match decides: a level costs one life, 5 - 1 = 4, and a
        // daily puzzle leaves all five.
        EXPECT_EQ(lives->getCurrentLives(), type == GameType::LevelMatch ? 4 : 5);
        // The booking is the same for both types, so it says nothing about whether a life was
        // really taken.
        EXPECT_EQ(livesBooked, std::vector<std::string>{"level_lost -1"});
        // Falls back to true, so the mark must be stored as false. Were it left standing, the next
        // opening would handle the same exit again.
        EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_player_exited_previous_match, true));
        Open(Window::Gameplay, ScreenType::Replace);
        Frames(5);
    }
}

TEST_F(HomeWindowTest, PlayButtonTextTimerRestartsAndRoomProgress) {
    // The label stops at 5000: a player at 5001 still reads "Level 5000", and 5000 itself is shown
    // unchanged.
    EXPECT_EQ(HomeSreenTab::PlayButtonText(5001), "Level 5000");
    EXPECT_EQ(HomeSreenTab::PlayButtonText(5000), "Level 5000");
    OpenHome(30);
    auto home = HomeSreenTab::Instance;
    // A marker text. It must survive the restart of another timer and turn into "0" when the
    // fortune path's own timer restarts.
    home->fortunePathLevelTxt->SetText("4");
    GlobalVariables::IsTaskTimerRestarted = false;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_RESTARTED,
                                    PayloadTable{{"timerTaskType", TimerType::LumoPass}});
    EXPECT_TRUE(GlobalVariables::IsTaskTimerRestarted);
    EXPECT_EQ(home->fortunePathLevelTxt->Text(), "4");
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_TIMER_RESTARTED,
                                    PayloadTable{{"timerTaskType", TimerType::FortunePath}});
    EXPECT_EQ(home->fortunePathLevelTxt->Text(), "0");

    int newRooms = 0;
    // A static callback that writes to a local counter, so it has to be emptied before this test
    // ends; the last part below does that.
    HomeSreenTab::onNewRoom = [&] { ++newRooms; };
    home->OnClickRoomProgress();  // nothing pending: only the scroll
    Frames(60);
    EXPECT_EQ(GlobalVariables::currentTab, TabType::CustomizePlace);
    EXPECT_EQ(newRooms, 0);
    // From here a room reward counts as claimed, so the button announces a new room, which it did
    // not do before.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::room_reward_claimed, 1);
    home->OnClickRoomProgress();
    EXPECT_EQ(newRooms, 1);
    // Without the rooms feature the button clears the claimed chest itself.
    HomeSreenTab::onNewRoom = {};
    home->OnClickRoomProgress();
    // The fallback of 7 makes sure that the 0 was written by the button and is not just the answer
    // for a missing key.
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::room_reward_claimed, 7), 0);
}

TEST_F(HomeWindowTest, DeveloperButtonsExistOnlyInTheDevelopmentBuildAndFeedTheirWidgets) {
    std::vector<std::string> shown;
    // Both stubs note their call and finish at once, so the list shows which widget was asked to
    // fly, and in which order.
    HomePages::RegisterWidget(HomePages::Widget::LumoPass, [&](HomeSreenTab& home, engine::Ref<engine::Object> slot) {
        home.lumoPassMenu = {slot, [&](std::function<void()> done) {
                                 shown.push_back("cups");
                                 done();
                             }};
    });
    HomePages::RegisterWidget(HomePages::Widget::GoldenTileMeter,
                              [&](HomeSreenTab& home, engine::Ref<engine::Object> slot) {
                                  home.goldenTileCollectionView = {slot, [&](std::function<void()> done) {
                                                                       shown.push_back("golden");
                                                                       done();
                                                                   }};
                              });
    // The development build comes second on purpose: the flag stays on after the loop, and the
    // button handlers below are tried with it.
    for (bool dev : {false, true}) {
        GlobalVariables::isDevelopmentBuild = dev;
        OpenHome(30, false);
        EXPECT_EQ(static_cast<bool>(Find("debugTrophy")), dev);
        EXPECT_EQ(static_cast<bool>(Find("debugGolden")), dev);
        Open(Window::Gameplay, ScreenType::Replace);
        Frames(5);
    }
    // The trophies and golden tiles land as collected, so the widgets fly them in as after a level.
    shown.clear();
    auto storage = engine::Object::Create("Storage")->Add<StorageManager>();
    // The starting counts are read and not assumed to be zero, so the checks compare the increase
    // alone.
    int trophies = storage->CollectedTrophyCount();
    int golden = storage->CollectedGoldenTileCount();
    // Left unsettled, so the chain on opening is still in its first pause. The two entries found
    // in the list then come from the debug buttons.
    OpenHome(30, false);
    auto home = HomeSreenTab::Instance;
    home->OnClickDebugAddTrophy();
    EXPECT_EQ(storage->CollectedTrophyCount(), trophies + HomeSreenTab::kDebugTrophies);
    home->OnClickDebugGoldenTile();
    EXPECT_EQ(storage->CollectedGoldenTileCount(), golden + HomeSreenTab::kDebugGoldenTiles);
    EXPECT_EQ(shown, (std::vector<std::string>{"cups", "golden"}));
    engine::Object::Destroy(storage->GetObjectRef());
    // HomeFixture's own SetUp and TearDown do not touch this flag, so the test lowers it itself to
    // keep the debug buttons out of later tests.
    GlobalVariables::isDevelopmentBuild = false;
}

TEST_F(HomeWindowTest, ARegisteredPageTakesItsTabsPlace) {
    int built = 0;
    // Registered before the window opens, since the pages are built then. The builder fills the
    // page object it is given and returns the tab component it added there.
    HomePages::RegisterPage(TabType::Rooms, [&](engine::Ref<engine::Object> page) {
        ++built;
        return engine::Ref<NavigationTab>(page->Add<NavigationTab>());
    });
    OpenHome(12);
    EXPECT_EQ(built, 1);
    // "Intro" belongs to the page that stands in when nothing is registered: it must be gone from
    // Rooms and still be there on DailyPuzzle, which shows that one registration leaves other tabs
    // alone.
    EXPECT_FALSE(Find("Page-Rooms")->Find("Intro"));
    EXPECT_TRUE(Find("Page-DailyPuzzle")->Find("Intro"));
}

}  // namespace
}  // namespace Quillon::testing
