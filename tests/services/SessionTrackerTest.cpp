/*
 * Checks how launches and sessions are counted and how pauses are timed. A tracker numbers the
 * launch in the preference store and builds a session id from the device id and the clock; its
 * events then wait for analytics and for the player data. Pausing and resuming goes through the
 * world, and the results are read back from the product event file. Trackers and the timer share
 * static state, which the base fixture clears around each test.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "engine/storage/Clock.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class SessionTrackerTest : public ServicesFixture {
protected:
    static void MakeTracker() { engine::Object::Create("SessionTracker")->Add<SessionTracker>(); }
    // Imitates a new process: objects, instance and session id go, while the preference store
    // stays, so the launch count can continue from it.
    static void Relaunch() {
        engine::World::Reset();
        SessionTracker::instance.Reset();
        SessionTracker::SessionId.clear();
    }
};

TEST_F(SessionTrackerTest, LaunchesAreNumberedAndTheFirstSendsInstallOnceAnalyticsIsReady) {
    Start(false);
    // Start() has already made an id. Clearing it shows that the id checked below is the tracker's
    // own.
    SessionTracker::SessionId.clear();
    MakeTracker();
    EXPECT_EQ(SessionTracker::SessionNumber, 1);
    EXPECT_EQ(engine::PreferenceStore::Shared().GetInt("SessionNumber"), 1);
    EXPECT_EQ(SessionTracker::SessionId, std::string(kDevice) + "_" + std::to_string(kStart));
    EXPECT_EQ(SessionTracker::SessionStartTime, kStart);
    engine::World::RunFrames(3);
    EXPECT_THAT(Events(), ::testing::IsEmpty());

    ThirdPartyInitializer::isAnalyticsReady = true;
    engine::World::RunFrames(2);
    EXPECT_THAT(EventNames(Events()), ElementsAre("install"));
    // The two events wait for different things: install went out as soon as analytics was ready,
    // session_started only follows once the player data is loaded.
    PlayerDataManager::m_isPlayerDataLoaded = true;
    engine::World::RunFrames(2);
    EXPECT_THAT(EventNames(Events()), ElementsAre("install", "session_started"));

    Relaunch();
    MakeTracker();
    Relaunch();
    MakeTracker();
    EXPECT_EQ(SessionTracker::SessionNumber, 3);
    // The fallback is 9, so reading 0 proves that the counter was stored and is not merely absent.
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::main_menu_session_counter, 9), 0);
}

TEST_F(SessionTrackerTest, ASecondTrackerStopsAtOnce) {
    MakeTracker();
    auto first = SessionTracker::instance;
    auto second = engine::Object::Create("Second")->Add<SessionTracker>();
    EXPECT_EQ(SessionTracker::SessionNumber, 1);
    EXPECT_EQ(engine::PreferenceStore::Shared().GetInt("SessionNumber"), 1);
    EXPECT_EQ(SessionTracker::instance.Get(), first.Get());
    // The duplicate's reference is empty after one frame, while the first tracker lives on as the
    // instance.
    engine::World::RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
}

TEST_F(SessionTrackerTest, OutsideTheFirstSceneTheLaunchIsNotNumbered) {
    // Set before the tracker is made, since the launch is numbered during creation. With no
    // function set, as in the other tests, the launch is numbered.
    SessionTracker::isFirstScene = [] { return false; };
    SessionTracker::SessionNumber = 4;
    MakeTracker();
    EXPECT_EQ(SessionTracker::SessionNumber, 4);
    EXPECT_FALSE(engine::PreferenceStore::Shared().HasKey("SessionNumber"));
}

TEST_F(SessionTrackerTest, PauseEndsTheSessionAndResumeStartsANewOneWithTheCounterAtOne) {
    PlayerDataManager::m_isPlayerDataLoaded = true;
    Start();
    SessionTracker::SessionId.clear();
    MakeTracker();
    engine::World::RunFrames(2);
    AllAnalyticsManager::instance->RecordSettingsClick();
    // Copied now because the resume replaces it; session_ended must still carry this id.
    std::string oldId = SessionTracker::SessionId;

    engine::World::SendPause(true);
    // The clock advances in milliseconds but the id holds seconds, so 90,000 here becomes kStart +
    // 90 in the new id.
    engine::Clock::Advance(90'000);
    engine::World::SendPause(false);

    auto events = Events();
    ASSERT_THAT(EventNames(events),
                ElementsAre("install", "session_started", "setting_click", "session_ended", "session_started"));
    EXPECT_EQ(events[3].params["session_id"], oldId);
    EXPECT_EQ(events[4].params["counter"], 1);
    EXPECT_EQ(events[4].params["session_id"], std::string(kDevice) + "_" + std::to_string(kStart + 90));
    EXPECT_EQ(events[4].params["session_duration"], 0);
    // A resume opens a new session, not a new launch, so the launch number stays.
    EXPECT_EQ(SessionTracker::SessionNumber, 1);
}

TEST_F(SessionTrackerTest, WithoutTheFacadeAResumeStillRenewsTheSession) {
    MakeTracker();
    std::string oldId = SessionTracker::SessionId;
    // The id is made of device and second; without moving the clock the renewed id would equal the
    // old one.
    engine::Clock::Advance(5000);
    engine::World::SendPause(true);
    engine::World::SendPause(false);
    EXPECT_NE(SessionTracker::SessionId, oldId);
    EXPECT_THAT(SessionTracker::SessionId, StartsWith(kDevice));
}

TEST_F(SessionTrackerTest, MinimiseTimerCountsPausedTimeAndAnnouncesThePause) {
    struct Listener {
        int raised = 0;
        void On(const EventSystem::Payload&) { ++raised; }
    } listener;
    // The event is raised by GoToMinimize(), whatever its name suggests. The listener lives on the
    // stack, so it has to be removed before the test returns.
    EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_GAME_MAXIMISED,
                                                EventSystem::Callback(&listener, &Listener::On));
    auto timer = engine::Object::Create("MinimiseTimer")->Add<MinimiseTimer>();
    timer->GoToMinimize();
    EXPECT_EQ(listener.raised, 1);
    engine::Clock::Advance(4500);
    timer->GoToMaximize();
    timer->GoToMaximize();  // not paused: nothing more
    EXPECT_DOUBLE_EQ(timer->currentMinimizeSeconds, 4.5);
    timer->GoToMinimize();
    engine::Clock::Advance(500);
    timer->GoToMaximize();
    // The total adds up over pauses: 4.5 + 0.5 = 5.0 seconds.
    EXPECT_DOUBLE_EQ(timer->minimizedSeconds, 5.0);
    EXPECT_EQ(MinimiseTimer::UpdateCurrentServerTime("86400").ToText(), "1970-01-02 00:00:00");
    EventSystem::QuillEventHandler::RemoveListener(EventID::EVENT_ON_GAME_MAXIMISED,
                                                   EventSystem::Callback(&listener, &Listener::On));
}

}  // namespace
}  // namespace Quillon::testing
