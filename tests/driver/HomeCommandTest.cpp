/*
 * Checks the driver's home command, which taps its way through whatever is open until the home
 * window stands with nothing over it, or reports why it cannot. The fixture starts the window
 * framework, registers the home templates and adds small windows whose buttons call ScreenManager,
 * so that taps really move the game from window to window. Each test opens its windows, lets them
 * settle, runs the one line and reads ok, taps or error from the answer next to the manager's own
 * state.
 */
#include "driver/Driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "driver/HeadlessScreen.h"
#include "economy/home/MainNavigationScreen.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/render/PictureInfo.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/EventSystem.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::driver {
namespace {

using engine::JsonValue;
using testing::TestPopup;
using testing::TestScreen;

// A popup whose one button does `action`, named as the game names its controls.
class ActionPopup : public PopupBase {
public:
    std::function<void()> action;
    void Act() {
        if (action) action();
    }
};

// The builder keeps its own copy of the action but only the pointer to the button's name, which
// must therefore outlive the registration; the callers pass literals.
void ActionPopupTemplate(Window window, const char* button, std::function<void()> action) {
    RegisterWindowTemplate(window, [window, button, action](engine::Ref<engine::Object> parent) {
        auto popup = kit::Popup<ActionPopup>(parent, {.title = WindowName(window), .name = WindowName(window)});
        popup->action = action;
        kit::Button(popup->popupPanel,
                    {.name = button, .label = button, .onClick = kit::Call(popup, &ActionPopup::Act)});
        return popup->GetObjectRef();
    });
}

// The real home window; a level window whose settings lead home through a confirmation, as the
// game's do; and popups over the home window.
class HomeCommandTest : public testing::FrameworkFixture, public testing::WindowsWorld {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        StartWorld();
        EventSystem::QuillEventHandler::CleanUpTable();
        GlobalVariables::HighestUnlockedLevel = 12;
        RegisterHomeTemplates();
        auto replaceHome = [] { ScreenManager::Instance->ChangeScreen(Window::MainNavigation, ScreenType::Replace); };
        // The level's way home takes three taps: settings opens a popup over the level, its home
        // button opens the confirmation over that, and quit replaces the screen.
        RegisterWindowTemplate(Window::Gameplay, [](engine::Ref<engine::Object> parent) {
            auto screen = kit::Screen<TestScreen>(parent, {.name = "Gameplay"});
            kit::IconButton(screen->GetObjectRef(),
                            {.name = "settings", .icon = kit::art::Icon("settings"), .onClick = [] {
                                 ScreenManager::Instance->ChangeScreen(Window::SettingPopup, ScreenType::Additive);
                             }});
            return screen->GetObjectRef();
        });
        ActionPopupTemplate(Window::SettingPopup, "home", [] {
            ScreenManager::Instance->ChangeScreen(Window::ExitConfirmationPopup, ScreenType::Additive);
        });
        ActionPopupTemplate(Window::ExitConfirmationPopup, "quit", replaceHome);
        ActionPopupTemplate(Window::HowToPlayPopup, "nothing", [] {});
        // A reward that the home reward chain opens and waits for: its claim ends the chain.
        ActionPopupTemplate(Window::GoldenTileRewardScreen, "claim", [] {
            // Closing the popup alone would leave the home window blocked, so the claim also lifts
            // the blocker.
            ScreenManager::Instance->CloseLastAdditiveScreen();
            MainNavigationScreen::Instance->UnblockScreen();
        });
        host.emplace(painter, sound, device, engine::device::FrameHost::Options{.draws = false});
        driver.emplace(*host, Driver::Options{.contentDir = folder.Path()});
    }
    void TearDown() override {
        // The driver refers to the host, so it goes first, and both go before the world they work
        // on is stopped.
        driver.reset();
        host.reset();
        StopWorld();
        EventSystem::QuillEventHandler::CleanUpTable();
        engine::ui::EventSystem::Current().Reset();
        GlobalVariables::HighestUnlockedLevel = 1;
        FrameworkFixture::TearDown();
    }
    // The result is dereferenced at once, so the line has to be a command that yields an answer.
    JsonValue RunOne(const std::string& line) { return *driver->Execute(line); }

    engine::test::TempFolder folder;
    HeadlessScreenPainter painter{engine::LocateIn(folder.Path(), {".svg"})};
    engine::audio::HeadlessAudioDevice sound{engine::audio::ClipsIn(folder.Path())};
    HeadlessScreenDevice device;
    // Made after the world is started, whose reset would drop the host's frame hooks.
    std::optional<engine::device::FrameHost> host;
    std::optional<Driver> driver;
};

TEST_F(HomeCommandTest, GivesUpARunningLevelAndClosesWhatOpensOverTheHomeWindow) {
    Open(Window::Gameplay, ScreenType::Replace);
    // Lets the opening finish, so that home starts from a window at rest.
    Settle();
    auto answer = RunOne("home");
    EXPECT_TRUE(answer.Ref().Find("ok")->AsBool()) << answer.Dump();
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    EXPECT_GE(answer.Ref().Find("taps")->AsInteger(), 3);  // settings, home, quit

    // This time the home window is already underneath, and closing what lies over it is all that
    // is left to do.
    Open(Window::StorePopup, ScreenType::Additive);
    Settle();
    answer = RunOne("home");
    EXPECT_TRUE(answer.Ref().Find("ok")->AsBool()) << answer.Dump();
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
}

TEST_F(HomeCommandTest, ClaimsWhatTheRewardChainOpensWhileItsBlockerHoldsTheHomeWindow) {
    Open(Window::MainNavigation, ScreenType::Replace);
    Settle();
    auto home = MainNavigationScreen::Instance;
    ASSERT_TRUE(home && home->screenBlocker);
    // The opening's own reward chain ends first, so that only the reward's claim lifts the blocker.
    ASSERT_TRUE(driver->RunUntil([&] { return !home->screenBlocker->ActiveInHierarchy(); }, 30));
    // Blocking by hand sets up the state of a running reward chain: the home window is held, and
    // the popup opened over it carries the button that releases it.
    home->BlockScreen();
    Open(Window::GoldenTileRewardScreen, ScreenType::Additive);
    Settle();
    auto answer = RunOne("home");
    EXPECT_TRUE(answer.Ref().Find("ok")->AsBool()) << answer.Dump();
    // Exactly one tap, the claim: tapping at the held home window as well would raise the count.
    EXPECT_EQ(answer.Ref().Find("taps")->AsInteger(), 1);
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());
    EXPECT_FALSE(home->screenBlocker->ActiveInHierarchy());
}

// A popup whose one button is Continue is closed by it; the level-complete screen's Continue would start
// the next level only to give it up, so with nothing else on offer home says so and stays put.
TEST_F(HomeCommandTest, ContinuesOutOfAPopupButNeverIntoTheNextLevel) {
    ActionPopupTemplate(Window::LumoPassNewSeasonPopup, "continue",
                        [] { ScreenManager::Instance->CloseLastAdditiveScreen(); });
    Open(Window::MainNavigation, ScreenType::Replace);
    Settle();
    Open(Window::LumoPassNewSeasonPopup, ScreenType::Additive);
    Settle();
    auto answer = RunOne("home");
    EXPECT_TRUE(answer.Ref().Find("ok")->AsBool()) << answer.Dump();
    EXPECT_TRUE(manager->IsAdditiveStackEmpty());

    // Shared ownership, because the registered builder and its click handler hold the counter and
    // may outlive this test's body.
    auto levelsStarted = std::make_shared<int>(0);
    RegisterWindowTemplate(Window::GameOverScreen, [levelsStarted](engine::Ref<engine::Object> parent) {
        auto screen = kit::Screen<TestScreen>(parent, {.name = "GameOverScreen"});
        // One click here would both raise the counter and leave for the gameplay window, so the
        // two checks at the end catch it independently.
        kit::Button(screen->GetObjectRef(), {.name = "continue", .label = "Continue", .onClick = [levelsStarted] {
                                                 ++*levelsStarted;
                                                 ScreenManager::Instance->ChangeScreen(Window::Gameplay,
                                                                                       ScreenType::Replace);
                                             }});
        return screen->GetObjectRef();
    });
    Open(Window::GameOverScreen, ScreenType::Replace);
    Settle();
    answer = RunOne("home");
    EXPECT_FALSE(answer.Ref().Find("ok")->AsBool());
    // The refusal names the one button on offer, which tells this case from a window whose buttons
    // lead nowhere.
    EXPECT_NE(answer.Ref().Find("error")->AsString().find("offers only \"continue\""), std::string::npos)
        << answer.Dump();
    EXPECT_EQ(*levelsStarted, 0);
    EXPECT_EQ(manager->GetCurrentScreen(), Window::GameOverScreen);
}

TEST_F(HomeCommandTest, FailsWhenNothingLeadsHome) {
    Open(Window::MainNavigation, ScreenType::Replace);
    Settle();
    // The popup's one button has an empty action, so tapping it never changes the window, and home
    // must end with an error naming where it stopped instead of tapping on for ever.
    Open(Window::HowToPlayPopup, ScreenType::Additive);
    Settle();
    auto answer = RunOne("home");
    EXPECT_FALSE(answer.Ref().Find("ok")->AsBool());
    EXPECT_NE(answer.Ref().Find("error")->AsString().find("stuck on HowToPlayPopup"), std::string::npos)
        << answer.Dump();
}

}  // namespace
}  // namespace Quillon::driver
