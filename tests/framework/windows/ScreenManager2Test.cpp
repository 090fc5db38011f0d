/*
 * Drives a ScreenManager2 directly, on an object of its own, and records each window it announces.
 * The test opens, hides, closes and removes screens, checking which effects come at once and which
 * take a frame.
 */
#include "framework/windows/ScreenManager2.h"

#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

class ScreenManager2Test : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        auto holder = engine::Object::Create("Direct");
        // The object stays inactive until the addresses, canvas and start-up screen are filled in,
        // so activation finds them set.
        holder->SetActive(false);
        direct = holder->Add<ScreenManager2>();
        for (Window window : {Window::MainNavigation, Window::SettingPopup, Window::StorePopup})
            direct->m_Screens[window] = WindowAddress(window);
        direct->m_CanvasParent = canvas;
        direct->m_StartupScreen = Window::MainNavigation;
        // The event is static and outlives a test, so listeners from elsewhere are cleared before
        // this one is added.
        ScreenManager2::OnScreenChange.RemoveAll();
        ScreenManager2::OnScreenChange.Add([this](Window window) { notices.push_back(window); });
        holder->SetActive(true);
    }
    void TearDown() override {
        // The listener holds this test's address, so it must go before the test object does.
        ScreenManager2::OnScreenChange.RemoveAll();
        WindowsFixture::TearDown();
    }
    engine::Ref<ScreenManager2> direct;
    std::vector<Window> notices;
};

TEST_F(ScreenManager2Test, OnlyClosesAreAnnouncedAndHidingWaitsAFrame) {
    Frames(3);  // the first frame opens the start-up screen, a frame later
    ASSERT_TRUE(direct->CurrentScreenObject());
    direct->ChangeScreen(Window::SettingPopup, ScreenType::Additive);
    EXPECT_EQ(direct->AdditiveScreens().size(), 1u);
    // The full screen is hidden at once, but the stack grows only in the next frame: 1 entry, then
    // 2.
    direct->ChangeScreen(Window::StorePopup, ScreenType::Additive_Hide);
    EXPECT_EQ(direct->AdditiveScreens().size(), 1u);
    EXPECT_FALSE(direct->CurrentScreenObject()->ActiveSelf());
    Frames(1);
    EXPECT_EQ(direct->AdditiveScreens().size(), 2u);
    EXPECT_TRUE(notices.empty());

    direct->CloseLastAdditiveScreen();
    direct->CloseLastAdditiveScreen();  // the top is closing: nothing more
    Settle();
    // The notice names the window that comes back, not the one that closed; the three openings
    // gave none.
    EXPECT_EQ(notices, std::vector<Window>{Window::SettingPopup});
    EXPECT_EQ(direct->GetCurrentScreen(), Window::SettingPopup);

    direct->RemoveAllScreens();
    EXPECT_TRUE(direct->AdditiveScreens().empty());
    direct->CloseLastAdditiveScreen();  // nothing stale left to close
    Settle();
    EXPECT_EQ(notices.size(), 1u);
}

}  // namespace
}  // namespace Quillon::testing
