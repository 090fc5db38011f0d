/*
 * Checks how one recorded event travels from the facade through the analytics manager to the
 * backend and product event files, and which parameters it picks up on the way. The cases start
 * the services through the shared fixture, record through the facade or the manager's static
 * instance, then read the written lines back. They also cover the start-up gate on profile
 * updates, the flush on losing focus and the upper bound of the event counter. The services must
 * be started before the manager's instance is used.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "engine/storage/Clock.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class AnalyticsManagerTest : public ServicesFixture {};

TEST_F(AnalyticsManagerTest, BackendGetsTheNineCommonParametersThenTheOwnOnesAndTheCounterCounts) {
    auto& facade = Start();
    // The highest unlocked level is one ahead of the last completed one, so 1 here gives "level" 1
    // and "completed_level" 0.
    GlobalVariables::HighestUnlockedLevel = 1;
    AnalyticsManager::playerSegmentForAnalytics = [] { return std::string("non_payer"); };
    // The clock takes milliseconds while session_duration is in whole seconds, so 7000 must come
    // out as 7.
    engine::Clock::Advance(7000);

    facade.RecordInstall();        // P+B, no own parameters
    facade.RecordPlayButtonTap();  // P+B with "level"

    auto backend = Lines("backend.jsonl");
    ASSERT_EQ(backend.size(), 2u);
    EXPECT_EQ(backend[0].name, "install");
    EXPECT_EQ(Keys(backend[0].params), kCommon);
    // Key order is part of the check: the backend line has the common parameters first and "level"
    // last, while the product line below starts with "level".
    auto withOwn = kCommon;
    withOwn.push_back("level");
    EXPECT_EQ(Keys(backend[1].params), withOwn);
    EXPECT_EQ(backend[1].params["level"], "1");

    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    const auto& common = events[1].params;
    EXPECT_EQ(Keys(common),
              (std::vector<std::string>{"level", "deviceId", "counter", "coin", "life", "session_id",
                                        "session_duration", "day_since_install", "completed_level", "player_segment"}));
    // The counter rises once per event, not once per destination: both events went to two files,
    // yet they carry 1 and 2.
    EXPECT_EQ(events[0].params["counter"], 1);
    EXPECT_EQ(common["counter"], 2);
    EXPECT_EQ(common["deviceId"], kDevice);
    EXPECT_EQ(common["completed_level"], 0);
    EXPECT_EQ(common["session_id"], SessionTracker::SessionId);
    EXPECT_EQ(common["session_duration"], 7);
    EXPECT_EQ(common["player_segment"], "non_payer");
    // Without an inventory or a lives manager the balances read 0.
    EXPECT_EQ(common["coin"], 0);
    EXPECT_EQ(common["life"], 0);
    EXPECT_EQ(AnalyticsManager::instance->lastTriggeredEvent, "level_play_tapped");
}

TEST_F(AnalyticsManagerTest, WithoutTheBackendEventsReachTheProductAnalyticsOnlyAndBackendOnlyOnesAreDropped) {
    auto& facade = Start(false);
    facade.RecordInstall();
    GlobalVariables::HighestUnlockedLevel = 11;  // level 10 won: a backend-only milestone
    facade.RecordBackendLevelWon();
    facade.RecordSessionStart();

    EXPECT_THAT(Names("backend.jsonl"), IsEmpty());
    auto events = Events();
    // The milestone has no destination without the backend, so it must vanish without using up a
    // counter value; session_started therefore gets 2, not 3.
    EXPECT_THAT(EventNames(events), ElementsAre("install", "session_started"));
    // The dropped event did not count.
    EXPECT_EQ(events[1].params["counter"], 2);
}

TEST_F(AnalyticsManagerTest, ProfileWaitsForTheStartUpUpdateAndWritesTheInstallTimeWhenAbsent) {
    Start(false);
    // With session number 1 the install time would already be stored, and the branch that fills in
    // an absent one would not be reached.
    SessionTracker::SessionNumber = 2;  // the facade writes a first session's install time itself
    auto& dispatcher = *AnalyticsManager::instance;
    dispatcher.UpdateUserProperties();
    // A refresh asked for before analytics is ready must write nothing at all.
    EXPECT_THAT(Names("product.jsonl"), IsEmpty());

    ThirdPartyInitializer::isAnalyticsReady = true;
    engine::World::RunFrames(5);
    ASSERT_TRUE(dispatcher.userPropertiesReadyToSet);
    auto profile = Lines("product.jsonl").back();
    ASSERT_EQ(profile.name, "$people_set");
    EXPECT_EQ(Keys(profile.params),
              (std::vector<std::string>{"deviceId", "distinct_id", "install_time", "total_days_since_install",
                                        "total_sessions_started", "current_level_unlocked", "total_rooms_completed",
                                        "current_resource_coin", "current_resource_life", "current_blue_leaf",
                                        "current_powerup_mixer", "current_powerup_undo", "current_powerup_super_undo",
                                        "last_triggered_event"}));
    auto now = std::to_string(engine::Clock::Now());
    EXPECT_EQ(profile.params["install_time"], now);
    // The time sent in the profile is also stored as a preference, so both must hold the same
    // text.
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsString(PlayerPrefWrapper::PlayerPrefKeys::install_time, ""), now);
    EXPECT_EQ(profile.params["distinct_id"], kDevice);

    // Once sent, a refresh goes out every time.
    dispatcher.UpdateUserProperties();
    EXPECT_EQ(Names("product.jsonl").back(), "$people_set");
}

TEST_F(AnalyticsManagerTest, LosingFocusFlushesEveryTimeAndGainingItDoesNot) {
    auto local = std::make_unique<engine::sdk::LocalProductAnalytics>();
    // The raw pointer is taken before the move, because SetCurrent receives the ownership and the
    // test still needs the flush count.
    auto* analytics = local.get();
    engine::sdk::ProductAnalytics::SetCurrent(std::move(local));
    Start();
    engine::World::SendFocus(false);
    engine::World::SendFocus(true);
    engine::World::SendFocus(false);
    // Focus goes lost, gained, lost: two losses give two flushes, and a flush on the gain would
    // make it three.
    EXPECT_EQ(analytics->FlushCount(), 2);
}

TEST_F(AnalyticsManagerTest, ACallerEntryOfACommonNameIsReplaced) {
    Start();
    engine::sdk::Properties own;
    own.Set("counter", std::string("mine"));
    own.Set("x", std::string("y"));
    AnalyticsManager::instance->RecordAnalyticsWithUserProperties("custom", &own, nullptr, nullptr, false);
    auto event = Events().back();
    EXPECT_EQ(event.params["counter"], 1);
    // Nine common parameters plus "x" make ten; eleven would mean that the caller's "counter" was
    // kept beside the manager's own.
    EXPECT_EQ(Keys(event.params).size(), 10u);
}

}  // namespace
}  // namespace Quillon::testing

namespace Quillon::testing {
namespace {

TEST_F(AnalyticsManagerTest, TheEventCounterStopsAtItsLargestValue) {
    auto& facade = Start();
    // Set after the start and just before two more events: adding one to the largest 32-bit value
    // would overflow a signed integer, so both events must report the same maximum.
    AnalyticsManager::instance->counter = std::numeric_limits<std::int32_t>::max();
    facade.RecordSessionStart();
    facade.RecordSessionStart();
    EXPECT_EQ(AnalyticsManager::instance->counter, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Events().back().params["counter"], std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Quillon::testing
