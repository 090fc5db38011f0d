/*
 * Runs the debug panel from the shortcut key to the effect of a button. Classes register members
 * with captions, the creator turns them into buttons spread over three columns, and a press calls
 * the member by name on the live objects. The effects are then read from the inventory, the global
 * switches, the stored timer or the log. Most of this state is static, so the fixture clears it
 * around each test, and a development run must be started before F1 can do anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/DebugButtons.h"
#include "devtools/DebugPanelHandler.h"
#include "devtools/DevTools.h"
#include "economy/EconomyFixture.h"
#include "engine/core/Log.h"
#include "engine/sdk/MobileBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/QuillonConfig.h"
#include "framework/timers/TimerCountdown.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;

// The debug panel in a world with the window manager, the player's data and resources, and the
// handler made as the persistent scene makes it.
class DebugPanelTest : public EconomyFixture, public WindowsWorld {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartWorld();
        engine::ui::EventSystem::Current().Reset();
        // Listeners and registered classes are kept in static tables. Both are emptied so that a
        // count or a list of buttons comes from this test alone.
        EventSystem::QuillEventHandler::CleanUpTable();
        DebugButtonAttributeHelper::ClearClasses();
    }
    void TearDown() override {
        StopWorld();
        engine::ui::EventSystem::Current().Reset();
        DebugButtonAttributeHelper::ClearClasses();
        DevTools::RegisterDevTools(false);
        // The panel's buttons flip these globals, and a failed check can end a test while one is
        // still on.
        GlobalVariables::pDebugAutoWin = GlobalVariables::pDebugNotification = GlobalVariables::pDebugTimedEvent =
            false;
        GlobalVariables::userCountry.clear();
        // The timed event button alternates this value between 3 and 25, so the normal value is
        // put back here.
        QuillonConfig::MAX_LEVELS_PLAYER_SHOULD_COMPLETE_FOR_TIMED_EVENT = 25;
        DebugPanelHandler::initTimedEvent = {};
        EconomyFixture::TearDown();
    }

    // Both kinds of run take the same steps, so the registration is the only difference between
    // them. It comes before Launch, and the main window is opened last so that keys arrive with a
    // screen showing.
    void StartDevelopmentRun(bool dev) {
        DevTools::RegisterDevTools(dev);
        Launch();
        DevTools::CreateDebugPanelHandler();
        Open(Window::MainNavigation, ScreenType::Replace);
        Settle();
    }
    static void Key(const char* name) {
        engine::ui::EventSystem::Current().Key({name});
        Settle();
    }
    // The panel must be open, since the live window is used without a check.
    engine::Ref<engine::Object> Column(const char* name) {
        return Live(Window::DebugPanel)->Find(std::string("Panel/") + name);
    }
    // Reads the captions in child order, which is the order the buttons were added. Each child of
    // a column has to carry a DebugButton with its text set.
    std::vector<std::string> ColumnCaptions(const char* name) {
        std::vector<std::string> captions;
        for (auto& child : Column(name)->Children())
            captions.push_back(child->Get<DebugButton>()->text->Text());
        return captions;
    }
    // Buttons are found by object name, which equals the caption. A missing one fails the test,
    // but the ASSERT leaves only this helper, so the calling test runs on.
    void Press(const std::string& caption) {
        auto button = Live(Window::DebugPanel)->FindDeep(caption);
        ASSERT_TRUE(button) << caption;
        button->Get<kit::QuillonButton>()->Press();
        Settle();
    }
};

TEST_F(DebugPanelTest, APlayersRunHasNoHandlerNoShortcutAndNoToolWindow) {
    StartDevelopmentRun(false);
    // The handler is asked for in this run as well, so it is the request itself that makes nothing
    // for a player.
    EXPECT_TRUE(DebugPanelHandler::LiveObjects().empty());
    for (const char* key : {"F1", "F2", "F3", "F4", "F5"})
        Key(key);
    EXPECT_TRUE(Stack().empty());
    // Even a direct request finds no template to build.
    Open(Window::DebugPanel, ScreenType::Additive);
    Open(Window::Console, ScreenType::Additive);
    Settle();
    EXPECT_FALSE(Live(Window::DebugPanel));
    EXPECT_FALSE(Live(Window::Console));
    EXPECT_FALSE(GlobalVariables::isDevelopmentBuild);
}

TEST_F(DebugPanelTest, F1OpensTheEighteenButtonsFourteenToAColumnAndCloseTakesItAway) {
    StartDevelopmentRun(true);
    ASSERT_EQ(DebugPanelHandler::LiveObjects().size(), 1u);
    Key("F1");
    ASSERT_TRUE(Live(Window::DebugPanel));
    auto left = ColumnCaptions("LeftColumn");
    // A column takes 14 buttons, so the eighteen split into 14 and 4 and the right column stays
    // empty.
    ASSERT_EQ(left.size(), 14u);
    EXPECT_EQ(left.front(), "StoreReview");
    EXPECT_EQ(left.back(), "DebugTimedEvent");
    EXPECT_THAT(ColumnCaptions("MiddleColumn"),
                ElementsAre("Deduct Coins", "Deduct Powerups", "Debug Lumopass", "Debug Lumopass trophies"));
    EXPECT_TRUE(ColumnCaptions("RightColumn").empty());
    // Auto-win is off: its button is white.
    EXPECT_EQ(Live(Window::DebugPanel)->FindDeep("AutoWin")->Get<engine::ui::Image>()->color, engine::Color::White());

    PressClose(Window::DebugPanel);
    Settle();
    EXPECT_FALSE(Live(Window::DebugPanel));
    EXPECT_EQ(manager->GetCurrentScreen(), Window::MainNavigation);
}

TEST_F(DebugPanelTest, TheButtonsReachTheInventoryTheSwitchesAndTheSeasonTimer) {
    StartDevelopmentRun(true);
    Key("F1");
    const auto& coins = PlayerResourceManager::COINS_ITEM_ID;
    // The starting balances come from the fixture, so they are read first and the checks compare
    // differences.
    const int startCoins = PlayerResourceManager::GetBalance(coins);
    const int startBuild = PlayerResourceManager::GetBalance(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID);

    Press("GiveCoins");
    EXPECT_EQ(PlayerResourceManager::GetBalance(coins), startCoins + 1000);
    EXPECT_EQ(PlayerResourceManager::GetCollectedBalance(coins), 0) << "folded into the settled balance";
    Press("Deduct Coins");
    // Adding 1000 and taking 500 leaves 500 above the start.
    EXPECT_EQ(PlayerResourceManager::GetBalance(coins), startCoins + 500);
    Press("GiveBuildCurrency");
    EXPECT_EQ(PlayerResourceManager::GetBalance(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID), startBuild + 10);

    const std::vector<std::string> powerups{PlayerResourceManager::RETUR3_POWERUP_ITEM_ID,
                                            PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID,
                                            PlayerResourceManager::UNDO_POWERUP_ITEM_ID};
    std::vector<int> before;
    for (const auto& item : powerups) {
        // Twelve are given first so that the balance covers the deduction of 10 whatever the
        // player started with.
        PlayerResourceManager::Give(item, 12);
        before.push_back(PlayerResourceManager::GetBalance(item));
    }
    Press("Deduct Powerups");
    for (std::size_t i = 0; i < powerups.size(); ++i)
        EXPECT_EQ(PlayerResourceManager::GetBalance(powerups[i]), before[i] - 10) << powerups[i];

    // The development build's switches alternate, and the panel shows them.
    auto autoWin = Live(Window::DebugPanel)->FindDeep("AutoWin")->Get<engine::ui::Image>();
    Press("AutoWin");
    EXPECT_TRUE(GlobalVariables::pDebugAutoWin);
    // The same image is looked at before and after the press, so the colour has to change on the
    // open panel without rebuilding it.
    EXPECT_EQ(autoWin->color, (engine::Color{0, 1, 0, 1}));
    Press("AutoWin");
    EXPECT_FALSE(GlobalVariables::pDebugAutoWin);
    EXPECT_EQ(autoWin->color, engine::Color::White());
    // A panel opened while auto-win is on shows it so.
    Press("AutoWin");
    PressClose(Window::DebugPanel);
    Settle();
    Key("F1");
    // The image is looked up again, because the one held above belonged to the panel that was
    // closed.
    EXPECT_EQ(Live(Window::DebugPanel)->FindDeep("AutoWin")->Get<engine::ui::Image>()->color,
              (engine::Color{0, 1, 0, 1}));
    Press("AutoWin");

    int initialised = 0;
    // Takes the place of the real initialisation and counts calls. The button runs it when
    // switching to the short event and also when switching back, hence 2 after two presses.
    DebugPanelHandler::initTimedEvent = [&] { ++initialised; };
    Press("DebugTimedEvent");
    EXPECT_EQ(QuillonConfig::MAX_LEVELS_PLAYER_SHOULD_COMPLETE_FOR_TIMED_EVENT, 3);
    Press("DebugTimedEvent");
    EXPECT_EQ(QuillonConfig::MAX_LEVELS_PLAYER_SHOULD_COMPLETE_FOR_TIMED_EVENT, 25);
    EXPECT_EQ(initialised, 2);

    auto label =
        Live(Window::DebugPanel)->FindDeep("DebugNotificationToggle")->FindDeep("Label")->Get<engine::ui::Label>();
    EXPECT_EQ(label->Text(), "Debug Notification Off");
    Press("DebugNotificationToggle");
    EXPECT_EQ(label->Text(), "Debug Notification On");

    Press("Us Region");
    // The caption says "Us", but the stored country code is lower case, the form other rules
    // compare with.
    EXPECT_EQ(GlobalVariables::userCountry, "us");

    // The season's stored end, half a minute ahead.
    Press("Debug Lumopass");
    // The end time is stored as text in the secure preferences. Reading it back gives an optional,
    // which is checked before it is used.
    auto end = TimerCountdown::FromBinaryText(PlayerPrefWrapper::GetSecurePlayerPrefsString("LumoPassTimeStamp", ""));
    ASSERT_TRUE(end);
    // The clock may move on between the press and this line, so 30,000 milliseconds are allowed to
    // be off by up to 1,000.
    EXPECT_NEAR(static_cast<double>(*end - engine::Clock::NowMilliseconds()), 30'000, 1'000);
}

TEST_F(DebugPanelTest, FetchDifficultyAsksEveryRemoteConfigurationListenerToReadAgain) {
    StartDevelopmentRun(true);
    struct Listener : engine::Component {
        int heard = 0;
        // Adds 1 for a call without payload and 100 for one with it, so a single number tells both
        // things: 2 would mean raised twice, and 100 raised once with a payload.
        void Heard(const EventSystem::Payload& payload) { heard += payload.has_value() ? 100 : 1; }
    };
    auto listener = engine::Object::Create("Listener")->Add<Listener>();
    EventSystem::QuillEventHandler::AddListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                                {listener.Get(), &Listener::Heard});
    Key("F1");
    Press("FetchDifficulty");
    EXPECT_EQ(listener->heard, 1) << "raised once, with no payload";
}

TEST_F(DebugPanelTest, TheTokenButtonSaysWhetherThereIsATokenButNeverWritesItDown) {
    StartDevelopmentRun(true);
    Key("F1");
    // The button deals with two tokens, the one kept here and one it requests. Both values have to
    // be known to the test so that it can look for them in the log.
    GlobalVariables::Token = "kept-token-0123456789";
    std::string fresh;
    engine::sdk::MobileBackend::Current().RequestToken(
        [&](std::optional<std::string> token) { fresh = token.value_or(""); });
    // The answer comes through a callback that writes to `fresh`, so the world has to run before
    // the token is read.
    Settle();
    // The last check means something only if there is a real token to look for.
    ASSERT_FALSE(fresh.empty());
    engine::Log::SetEnabled(true);
    ::testing::internal::CaptureStderr();
    Press("Debugtoken");
    // Stays inside the capture, because the line about the arrived token is logged when the answer
    // comes and not during the press.
    Settle();
    const std::string log = ::testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(false);
    GlobalVariables::Token.clear();
    EXPECT_THAT(log, ::testing::HasSubstr("a messaging token is kept"));
    EXPECT_THAT(log, ::testing::HasSubstr("the messaging token arrived"));
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("kept-token-0123456789")));
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr(fresh)));
}

TEST_F(DebugPanelTest, TheListIsReadOnceAndSpillsIntoTheNextColumns) {
    // 30 members: 14 left, 14 middle, 2 right; a member of a foreign namespace is not listed.
    DebugButtonAttributeHelper::ClassEntry many{.nameSpace = "Quillon.Tests", .className = "Many"};
    // Member names and captions differ on purpose: the caption names the button, while the member
    // name is what a press must call.
    for (int i = 0; i < 30; ++i)
        many.members.push_back({"Member" + std::to_string(i), {"Caption " + std::to_string(i)}});
    std::vector<std::string> called;
    // Records the method names in place of calling a real object.
    many.callOnLiveObjects = [&](std::string_view method) { called.emplace_back(method); };
    DebugButtonAttributeHelper::RegisterClass(many);
    // "Quillon.Tests" above is accepted as part of the Quillon namespace and "Vendor" is not. If
    // this class were listed, the right column would hold 3 buttons and not 2.
    DebugButtonAttributeHelper::RegisterClass({.nameSpace = "Vendor", .className = "Other", .members = {{"M", {"X"}}}});

    // Built as a template builds, so the creator wakes with its columns and button set.
    auto makeCreator = [&] {
        engine::Construction construction;
        auto panel = kit::Place(canvas, "Panel", {}, {1000, 1000});
        auto creator = panel->Add<DebugButtonsCreator>();
        creator->leftParent = kit::Place(panel, "L", {}, {10, 10});
        creator->middleParent = kit::Place(panel, "M", {}, {10, 10});
        creator->rightParent = kit::Place(panel, "R", {}, {10, 10});
        // Makes the least a button needs: a label for the caption and a DebugButton that points to
        // it.
        creator->debugButtonPrefab = [](engine::Ref<engine::Object> parent) {
            auto object = engine::Object::Create("button", parent);
            object->Add<engine::ui::Label>();
            auto button = object->Add<DebugButton>();
            button->text = object->Get<engine::ui::Label>();
            return button;
        };
        return creator;
    };
    auto first = makeCreator();
    Frames(1);
    EXPECT_EQ(first->leftParent->ChildCount(), 14);
    EXPECT_EQ(first->middleParent->ChildCount(), 14);
    EXPECT_EQ(first->rightParent->ChildCount(), 2);
    // The first two columns use up indices 0 to 27, so the third starts with 28.
    EXPECT_EQ(first->rightParent->Child(0)->Name(), "Caption 28");
    // Both earlier columns are at their limit of 14, so a further button would go to the right
    // one.
    EXPECT_EQ(first->GetParentBasedOnChildCount(), first->rightParent);

    // A class registered after the first scan stays out: a second panel reuses what was found.
    DebugButtonAttributeHelper::RegisterClass(
        {.nameSpace = "Quillon", .className = "Late", .members = {{"M", {"Late"}}}});
    auto second = makeCreator();
    Frames(1);
    // Reading the registered classes again would add "Late" as a third button here.
    EXPECT_EQ(second->rightParent->ChildCount(), 2);

    // The first button of the middle column is index 14. Pressing it also shows that buttons of
    // the second panel, made from the remembered list, still reach the class.
    second->middleParent->Child(0)->Get<DebugButton>()->OnClickButton();
    EXPECT_THAT(called, ElementsAre("Member14"));
    // A class with no live object, or none at all, makes its button do nothing.
    DebugButtonAttributeHelper::CallMethod({"Gone", "Member", "Gone"});
    // No handler was created in this test, so there is no object to receive the call. The size
    // check after it shows that neither call was passed on to the "Many" class.
    DebugButtonAttributeHelper::CallMethod({"DebugPanelHandler", "DebugGiveCoins", "GiveCoins"});
    EXPECT_EQ(called.size(), 1u);
}

}  // namespace
}  // namespace Quillon::testing
