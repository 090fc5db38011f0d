/*
 * Checks how popups open and close: panel scale, panel alpha and backdrop alpha are sampled while
 * frames are stepped by hand. Further tests cover a popup that has no canvas group on its panel,
 * windows that ignore parts of the popup interface, and the moment at which the closed notice is
 * raised.
 */
#include "framework/windows/PopupBase.h"

#include "framework/windows/WindowsFixture.h"

#include <gtest/gtest.h>

namespace Quillon::testing {
namespace {

class PopupBaseTest : public WindowsFixture {
protected:
    // Every test starts with a settled full screen, so each popup opens over something.
    void SetUp() override {
        WindowsFixture::SetUp();
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
    }
    engine::Ref<engine::Object> Panel(Window window) { return Live(window)->Find("Panel"); }
};

// A full-screen ad stops the game's time; popups still open and close at their own pace.
TEST_F(PopupBaseTest, OpeningAndClosingRunOnUnscaledTime) {
    engine::Time::SetTimeScale(0);
    Open(Window::SettingPopup, ScreenType::Additive);
    Frames(2);
    auto popup = WindowOf<TestPopup>(Window::SettingPopup);
    ASSERT_TRUE(popup);
    EXPECT_LT(popup->popupPanel->Rect().LocalScale().x, 0.5f);
    EXPECT_LT(popup->transparentBGCanvasGroup->alpha, 0.5f);

    Frames(30);  // 0.5 s
    EXPECT_FLOAT_EQ(popup->popupPanel->Rect().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(popup->popupPanelCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(popup->transparentBGCanvasGroup->alpha, 1);

    int closed = 0;
    popup->EndAnimation([&] { ++closed; });
    // 10 frames are about 0.17 s, short of the 0.25 s close; 20 are about 0.33 s, past it. The
    // callback must come once, in between.
    Frames(10);
    EXPECT_EQ(closed, 0);
    Frames(10);  // past 0.25 s
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(popup->popupPanel->Rect().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(popup->transparentBGCanvasGroup->alpha, 0);
}

TEST_F(PopupBaseTest, APopupWithoutAPanelGroupShowsAsBuiltAndClosesAtOnce) {
    RegisterWindowTemplate(Window::StorePopup, [](engine::Ref<engine::Object> parent) {
        auto root = kit::Fill(parent, "Plain");
        auto popup = root->Add<TestPopup>();
        // The panel gets no CanvasGroup here, which is what makes the popup skip its animations.
        popup->popupPanel = kit::Place(root, "Panel", {}, {600, 600});
        return root;
    });
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    auto popup = WindowOf<TestPopup>(Window::StorePopup);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->popupPanelCanvasGroup);
    EXPECT_FLOAT_EQ(popup->popupPanel->Rect().LocalScale().x, 1);

    int closed = 0;
    manager->CloseLastAdditiveScreen([&] { ++closed; });
    // No frame has run since the request, so the completion and the release both happen inside the
    // call.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupBaseTest, BasesThatDoNotTakePartAnswerNothing) {
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    EXPECT_FALSE(WindowOf<TestPopup>(Window::SettingPopup)->ShowPopup());
    EXPECT_EQ(manager->GetCurrentScreen(), Window::SettingPopup);

    int called = 0;
    // A plain screen drops the callback instead of calling it, so nothing may wait on EndAnimation
    // without knowing what kind of window it has.
    WindowOf<TestScreen>(Window::MainNavigation)->EndAnimation([&] { ++called; });
    Settle();
    EXPECT_EQ(called, 0);
}

TEST_F(PopupBaseTest, AClosingPopupRaisesTheSequenceNoticeAfterItHasGone) {
    bool goneAtNotice = false;
    // Live is asked inside the notice, so the flag records the state at that very moment and not
    // after everything has settled.
    PopupBase::onPopupClosed = [&] { goneAtNotice = !Live(Window::SettingPopup); };
    Open(Window::SettingPopup, ScreenType::Additive);
    Settle();
    manager->CloseLastAdditiveScreen(PopupBase::onPopupClosed);
    Settle();
    EXPECT_TRUE(goneAtNotice);
}

}  // namespace
}  // namespace Quillon::testing
