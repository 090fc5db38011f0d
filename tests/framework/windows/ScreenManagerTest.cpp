/*
 * Checks the screen manager's handling of windows from request to release. An accepted request
 * moves the current and previous keys at once, while the window itself loads over later frames and
 * then reports and runs its completion. The tests follow those keys, the additive stack, the
 * reports and the live windows through refusals, failed loads, hiding, replacing and closing. Most
 * of them settle between steps; where a test leaves that out, the overlap with a load or a closing
 * animation is the point.
 */
#include "framework/windows/ScreenManager.h"

#include "framework/windows/WindowsFixture.h"

#include <gtest/gtest.h>

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScreenManagerTest : public WindowsFixture {
protected:
    // Home as the full screen, settled.
    void OpenHome() {
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
        // Drops Home's own report, so that a test sees only what it causes itself.
        reports.clear();
    }
};

TEST_F(ScreenManagerTest, OpeningChangesTheKeysAtOnceAndReportsInALaterFrameBeforeTheCompletion) {
    // The notice and the completion write to the same list, which is how their relative order can
    // be checked.
    std::vector<std::string> order;
    ScreenManager::OnScreenChange.Add([&](Window) { order.push_back("notice"); });
    Open(Window::MainNavigation, ScreenType::Replace, [&] { order.push_back("completion"); });

    // No frame has run yet: the keys already name the new window although it does not exist.
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    EXPECT_EQ(manager->GetPreviousScreenScreen(), Window::None);
    EXPECT_FALSE(Live(Window::MainNavigation));
    EXPECT_THAT(reports, IsEmpty());

    Frames(2);
    EXPECT_TRUE(Live(Window::MainNavigation));
    EXPECT_THAT(reports, ElementsAre(Window::MainNavigation));
    EXPECT_THAT(order, ElementsAre("notice", "completion"));
}

// Each accepted request keeps its own completion: a refused or dropped request neither runs its own
// nor takes the place of the one before.
TEST_F(ScreenManagerTest, RefusedAndDroppedRequestsChangeNothing) {
    OpenHome();
    int settings = 0, store = 0, same = 0;
    Open(Window::SettingPopup, ScreenType::Additive, [&] { ++settings; });
    Open(Window::SettingPopup, ScreenType::Additive, [&] { ++same; });  // the current window: refused
    Open(Window::StorePopup, ScreenType::Additive, [&] { ++store; });   // another additive still loads: dropped

    // The keys still belong to the first request; neither of the other two moved them.
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
    EXPECT_EQ(manager->GetPreviousScreenScreen(), Window::MainNavigation);
    Settle();
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(same, 0);
    EXPECT_EQ(store, 0);
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup));
    EXPECT_FALSE(Live(Window::StorePopup));
    EXPECT_THAT(reports, ElementsAre(Window::SettingPopup));

    // Once it has loaded, the next additive window is welcome, and a later report runs nothing stale.
    Open(Window::StorePopup, ScreenType::Additive, [&] { ++store; });
    Settle();
    EXPECT_EQ(store, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup, Window::StorePopup));
}

TEST_F(ScreenManagerTest, UnknownKeysAndMissingTemplatesAreRefused) {
    OpenHome();
    manager->SetScreen(Window::StorePopup, "");
    int ran = 0;
    Open(Window::StorePopup, ScreenType::Additive, [&] { ++ran; });
    Open(Window::MiniStore, ScreenType::Additive, [&] { ++ran; });  // no template registered
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    // Reset leaves the keys alone, as Home is still current below, but SettingPopup, which opens
    // elsewhere, is now refused.
    manager->Reset();
    Open(Window::SettingPopup, ScreenType::Additive, [&] { ++ran; });
    Settle();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    EXPECT_TRUE(manager->isReadyForNewScreen);
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(ScreenManagerTest, AFailedLoadPutsBackTheStackTheKeysAndTheReadiness) {
    OpenHome();
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    int ran = 0;
    // This request is accepted and fails only while loading. The key has therefore moved by the
    // next line and has to be put back afterwards, together with the stack entry.
    Open(Window::OutOfTimePopup, ScreenType::Additive, [&] { ++ran; });
    EXPECT_EQ(manager->GetCurrentScreen(), Window::OutOfTimePopup);
    Settle();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
    EXPECT_EQ(manager->GetPreviousScreenScreen(), Window::MainNavigation);
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup));
    EXPECT_TRUE(manager->isReadyForNewScreen);

    // A failed Replace keeps the old windows and the old keys.
    Open(Window::OutOfTimePopup, ScreenType::Replace, [&] { ++ran; });
    Settle();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
    // The old windows are let go only once the new one is in, so a failed Replace leaves both Home
    // and the popup over it untouched.
    EXPECT_EQ(manager->GetCurrentReplaceScreen(), Window::MainNavigation);
    EXPECT_TRUE(Live(Window::MainNavigation));
    EXPECT_TRUE(Live(Window::SettingPopup));

    // And the manager still works.
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup, Window::StorePopup));
}

TEST_F(ScreenManagerTest, AdditiveHideHidesTheWindowBelowUntilItCloses) {
    OpenHome();
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    Open(Window::StorePopup, ScreenType::Additive_Hide);
    Settle();
    // The window below is inactive, not destroyed, so it can come back without a load.
    EXPECT_FALSE(Live(Window::SettingPopup)->ActiveSelf());

    manager->CloseLastAdditiveScreen();
    // Steps one frame at a time to stop right after the release. Settling here would run past the
    // reopening animation that the scale check needs to catch.
    while (Live(Window::StorePopup))
        Frames(1);
    Frames(1);
    // Shown again, the popup below plays its opening from the start.
    auto settings = Live(Window::SettingPopup);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->ActiveSelf());
    EXPECT_LT(settings->Find("Panel")->Rect().LocalScale().x, 0.9f);
    Settle();
    EXPECT_FLOAT_EQ(settings->Find("Panel")->Rect().LocalScale().x, 1);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
}

TEST_F(ScreenManagerTest, AdditiveHideOfAWindowOnTheStackLoadsNothingButMovesTheKeys) {
    OpenHome();
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    reports.clear();
    int ran = 0;
    // The window is already on the stack, so there is no load and therefore no report and no
    // completion. Only the keys move: the current key names SettingPopup while StorePopup still
    // lies on top, so the current key need not be the top of the stack.
    Open(Window::SettingPopup, ScreenType::Additive_Hide, [&] { ++ran; });
    Settle();
    EXPECT_EQ(ran, 0);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
    EXPECT_EQ(manager->GetPreviousScreenScreen(), Window::StorePopup);
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup, Window::StorePopup));
}

TEST_F(ScreenManagerTest, ReopeningALiveWindowReportsInsideTheCallBeforeTheKeysMove) {
    OpenHome();
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    Window currentAtReport = Window::None;
    // For a live window the completion runs inside Open, before the keys are updated, so it still
    // reads StorePopup. A completion must not rely on GetCurrentScreen to learn which window it
    // was called for.
    Open(Window::SettingPopup, ScreenType::Additive, [&] { currentAtReport = manager->GetCurrentScreen(); });
    EXPECT_EQ(currentAtReport, Window::StorePopup);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
    EXPECT_THAT(reports.back(), Window::SettingPopup);
}

TEST_F(ScreenManagerTest, ReplaceReleasesTheOldScreenAndEveryPopupOnlyAfterItHasReported) {
    OpenHome();
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    // These references turn false once their object is destroyed, so they show later whether each
    // window is still there.
    auto home = Live(Window::MainNavigation);
    auto settings = Live(Window::SettingPopup);
    auto store = Live(Window::StorePopup);
    bool allAliveAtReport = false;
    ScreenManager::OnScreenChange.Add([&](Window window) {
        if (window == Window::Gameplay) allAliveAtReport = home && settings && store;
    });

    bool aliveAtCompletion = false;
    Open(Window::Gameplay, ScreenType::Replace, [&] { aliveAtCompletion = home && settings && store; });
    // The request alone releases nothing: the old windows remain while the new screen loads.
    EXPECT_TRUE(home && settings && store);
    Settle();
    EXPECT_TRUE(allAliveAtReport);
    EXPECT_TRUE(aliveAtCompletion);
    EXPECT_FALSE(home);
    EXPECT_FALSE(settings);
    EXPECT_FALSE(store);
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(manager->GetCurrentReplaceScreen(), Window::Gameplay);
    // The previous key is the popup that was current at the request, not the full screen that was
    // replaced.
    EXPECT_EQ(manager->GetPreviousScreenScreen(), Window::StorePopup);
}

TEST_F(ScreenManagerTest, ReplaceNeitherOrphansAPopupStillLoadingNorReleasesItsOwnWindow) {
    OpenHome();
    // A popup asked for while the new screen loads goes with the screen it was asked over.
    Open(Window::Gameplay, ScreenType::Replace);
    // Asked for with no frame in between, so both loads are pending together. The popup belongs to
    // Home's stack and must go when Gameplay takes over.
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    EXPECT_FALSE(Live(Window::SettingPopup));
    // Searches the canvas itself, which would also find a window that the manager had lost track
    // of.
    EXPECT_TRUE(canvas->FindDeep("SettingPopup") == nullptr);
    EXPECT_TRUE(manager->isReadyForNewScreen);
    EXPECT_THAT(Stack(), IsEmpty());

    // Replacing with a window already open as a popup keeps that very window.
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    Open(Window::CoinBankPopup, ScreenType::Additive);
    Settle();
    // Kept for comparison: afterwards it must be both alive and the same object, which rules out a
    // release followed by a fresh load.
    auto store = Live(Window::StorePopup);
    Open(Window::StorePopup, ScreenType::Replace);
    Settle();
    EXPECT_TRUE(store);
    EXPECT_EQ(Live(Window::StorePopup), store);
    // The exemption covers only the window being promoted; the old full screen and the other popup
    // are released as usual.
    EXPECT_FALSE(Live(Window::Gameplay));
    EXPECT_FALSE(Live(Window::CoinBankPopup));
    EXPECT_EQ(manager->GetCurrentReplaceScreen(), Window::StorePopup);
}

TEST_F(ScreenManagerTest, ReleasingAWindowThatIsLoadingCancelsTheLoad) {
    OpenHome();
    int ran = 0;
    Open(Window::SettingPopup, ScreenType::Additive, [&] { ++ran; });
    // No frame has run since the request, so the load is still pending. Its completion is dropped,
    // and readiness must come back, since no load will finish to restore it.
    manager->RemoveAllScreens();
    Settle();
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(Live(Window::SettingPopup));
    EXPECT_TRUE(canvas->FindDeep("SettingPopup") == nullptr);
    EXPECT_TRUE(manager->isReadyForNewScreen);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::None);
}

TEST_F(ScreenManagerTest, ClosingTheLastPopupShowsTheFullScreenAgainAndReportsIt) {
    OpenHome();
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    auto settings = Live(Window::SettingPopup);
    reports.clear();
    int closed = 0;
    manager->CloseLastAdditiveScreen([&] { ++closed; });
    EXPECT_TRUE(settings);  // it animates out first
    Settle();
    EXPECT_FALSE(settings);
    EXPECT_EQ(closed, 1);
    // The report names the window that is shown again, not the one that closed.
    EXPECT_THAT(reports, ElementsAre(Window::MainNavigation));
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    // With the stack empty there is no earlier window to name, so the previous key becomes None
    // instead of keeping the closed popup.
    EXPECT_EQ(manager->GetPreviousScreenScreen(), Window::None);
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());

    // Nothing left to close: nothing happens, nothing is called.
    manager->CloseLastAdditiveScreen([&] { ++closed; });
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(reports, ElementsAre(Window::MainNavigation));
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
}

TEST_F(ScreenManagerTest, ADoubleTapClosesOneWindowWhileTwoCallsFromCodeCloseTwo) {
    OpenHome();
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();

    // Goes through the window's own close control, unlike the direct manager calls further down.
    PressClose(Window::StorePopup);
    // The closing popup swallows the second tap: its controls are off, its backdrop still catches.
    auto close = Live(Window::StorePopup)->Find("Panel/close")->Get<kit::QuillonButton>();
    EXPECT_FALSE(close->IsInteractable());
    // Raycasts still have to be caught here, or the second tap would fall through to the window
    // below.
    EXPECT_TRUE(engine::ui::CanvasGroup::AllowsRaycasts(*close->GetObjectRef()));
    PressClose(Window::StorePopup);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup));
    EXPECT_TRUE(Live(Window::SettingPopup));

    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    int closed = 0;
    // No frame runs between the three calls. The first takes StorePopup, the second skips it as
    // closing and takes SettingPopup, the third finds nothing, so two completions run.
    manager->CloseLastAdditiveScreen([&] { ++closed; });
    manager->CloseLastAdditiveScreen([&] { ++closed; });
    manager->CloseLastAdditiveScreen([&] { ++closed; });  // nothing left that is not closing already
    Settle();
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    EXPECT_TRUE(Live(Window::MainNavigation));
}

// A store whose close is pressed as a confirmation opens over it closes itself; the confirmation stays on top.
TEST_F(ScreenManagerTest, AWindowClosedByItsKeyLeavesTheWindowsOverItOpen) {
    OpenHome();
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    // Not settled on purpose: this popup is still loading when the one below it is told to close.
    Open(Window::SettingPopup, ScreenType::Additive);
    int closed = 0;
    manager->CloseAdditiveScreen(Window::StorePopup, [&] { ++closed; });
    manager->CloseAdditiveScreen(Window::StorePopup, [&] { ++closed; });      // closing already
    manager->CloseAdditiveScreen(Window::GameOverScreen, [&] { ++closed; });  // not open
    Settle();
    // Three requests, one completion: a repeated close and a close of a window that is not open
    // both drop their callback.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Live(Window::StorePopup));
    EXPECT_THAT(Stack(), ElementsAre(Window::SettingPopup));
    // Closing a window beneath the top one leaves the current key with the top one.
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);
    EXPECT_TRUE(Live(Window::SettingPopup));
}

TEST_F(ScreenManagerTest, AScreenOnTheStackClosesAtOnceAndAWindowWithoutAComponentStaysOpen) {
    OpenHome();
    Open(Window::GameOverScreen, ScreenType::Additive);
    Settle();
    int closed = 0;
    manager->CloseLastAdditiveScreen([&] { ++closed; });
    // No frame has run: a plain screen has no closing animation to wait for, so it is released
    // inside the call.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Live(Window::GameOverScreen));

    // This template adds no window component to its object, so there is nothing to carry out a
    // close.
    RegisterWindowTemplate(Window::StorePopup,
                           [](engine::Ref<engine::Object> parent) { return kit::Fill(parent, "Bare"); });
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    manager->CloseLastAdditiveScreen([&] { ++closed; });
    Settle();
    // The count stays at 1 from the screen above: the close request is dropped along with its
    // callback, and the window keeps its place on the stack.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Live(Window::StorePopup));
    EXPECT_THAT(Stack(), ElementsAre(Window::StorePopup));
}

TEST_F(ScreenManagerTest, ADestroyedCanvasIsFoundAgainByName) {
    // Created while the first canvas still exists, so that one of the same name is there to be
    // found once the manager's own reference has gone.
    auto second = engine::Object::Create("Canvas");
    engine::Object::Destroy(canvas);
    Open(Window::MainNavigation, ScreenType::Replace);
    Settle();
    ASSERT_TRUE(Live(Window::MainNavigation));
    // Being live is not enough: the parent shows that the window was built under the second
    // canvas.
    EXPECT_EQ(Live(Window::MainNavigation)->Parent(), second);
}

}  // namespace
}  // namespace Quillon::testing
