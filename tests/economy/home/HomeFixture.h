/*
 * Prepares the global state that the home window reads, launches the player data, and offers
 * helpers to open the window, find its objects and press its buttons. SetUp works in a fixed
 * order: clear the shared tables, start the world, reset the globals and hooks, launch, and
 * register the window templates last. The recording hooks and the bus listener point into the
 * fixture, so TearDown stops the world and then clears them.
 */
#pragma once

// The real home window over a window manager, with the resources, the player data and the lives of a
// launched game. Analytics calls and raised bus events are recorded, so tests can read what the
// window told the rest of the game.

#include "economy/EconomyFixture.h"
#include "economy/home/HomePages.h"
#include "economy/home/HomeServices.h"
#include "economy/home/HomeSreenTab.h"
#include "economy/home/MainNavigationScreen.h"
#include "economy/home/NavigationHandler.h"
#include "economy/home/ScreenTransition.h"
#include "economy/resources/LivesManager.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/windows/WindowsFixture.h"

#include <string>
#include <vector>

namespace Quillon::testing {

// Counts events whatever they carry. The bus is given the counter's address, so the counter must
// live as long as the listener is registered.
struct EventCounter {
    int count = 0;
    void OnEvent(const EventSystem::Payload&) { ++count; }
};

class HomeFixture : public EconomyFixture, public WindowsWorld {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Empties the whole bus, so it has to run before this fixture adds its own listener; done
        // later, it would remove that one too.
        EventSystem::QuillEventHandler::CleanUpTable();
        HomePages::Clear();
        StartWorld();
        // Starts away from Home on purpose: the window's first jump to Home is then a real page
        // change and gets reported.
        GlobalVariables::currentTab = TabType::Rooms;
        GlobalVariables::isPlayButtonTapped = false;
        GlobalVariables::isNavigationButtonsClickable = true;
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        GlobalVariables::ifPreviousGameDailyPuzzle = false;
        GlobalVariables::CurrentSelectedLevelIndex = 0;
        HomeServices::hooks = {};
        // Stores "call:first", or the bare call when the first argument is empty, and ignores the
        // third. Tests therefore look for "RecordDashboardOpen:rooms_open" but for plain
        // "RecordCollectionOpen".
        HomeServices::hooks.record = [this](std::string_view call, std::string_view first, std::string_view) {
            records.push_back(std::string(call) + (first.empty() ? "" : ":" + std::string(first)));
        };
        // Notes the source and the amount as text, such as "level_lost -1". It changes no lives
        // itself, so the booking and the real number of lives can be checked apart.
        HomeServices::hooks.updateLives = [this](std::string_view source, std::int32_t amount, bool) {
            livesBooked.push_back(std::string(source) + " " + std::to_string(amount));
        };
        Launch();
        lives = engine::Object::Create("LivesManager")->Add<LivesManager>();
        Frames(1);
        RegisterHomeTemplates();
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_REQUEST_POPUP_SEQUENCE,
                                                    EventSystem::Callback(&sequenceRequests, &EventCounter::OnEvent));
    }
    void TearDown() override {
        StopWorld();
        EventSystem::QuillEventHandler::CleanUpTable();
        HomePages::Clear();
        HomeServices::hooks = {};
        PopupBase::onPopupClosed = {};
        GlobalVariables::isPlayButtonTapped = false;
        GlobalVariables::currentTab = TabType::Rooms;
        EconomyFixture::TearDown();
    }

    // Opens the home window at `level` and lets its reward chain run out.
    void OpenHome(int level = 12, bool settle = true) {
        // Written before the window opens, since the window chooses its widgets and texts from
        // this level.
        GlobalVariables::HighestUnlockedLevel = level;
        Open(Window::MainNavigation, ScreenType::Replace);
        Frames(3);
        // The first three frames build the window. The further 180 cover the one-second pause and
        // a chain with nothing to fly; tests that watch the chain itself pass settle = false.
        if (settle) Frames(180);
    }
    engine::Ref<MainNavigationScreen> Screen() { return MainNavigationScreen::Instance; }
    engine::Ref<engine::Object> Find(const std::string& name) {
        auto window = Live(Window::MainNavigation);
        // Gives an empty reference both when the home window is not live and when it has no object
        // of that name.
        return window ? window->FindDeep(name) : engine::Ref<engine::Object>();
    }
    void Press(const std::string& name) {
        auto object = Find(name);
        // A failed ASSERT leaves this helper and not the calling test, so the test goes on after a
        // missing button.
        ASSERT_TRUE(object) << name;
        auto button = object->Get<kit::QuillonButton>();
        ASSERT_TRUE(button) << name;
        button->Press();
        Frames(30);
    }
    bool Recorded(const std::string& entry) const {
        return std::find(records.begin(), records.end(), entry) != records.end();
    }
    int CountRecorded(const std::string& entry) const {
        return static_cast<int>(std::count(records.begin(), records.end(), entry));
    }

    engine::Ref<LivesManager> lives;
    std::vector<std::string> records;
    std::vector<std::string> livesBooked;
    EventCounter sequenceRequests;
};

}  // namespace Quillon::testing
