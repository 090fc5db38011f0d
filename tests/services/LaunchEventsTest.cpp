/*
 * Plays a whole first launch, a quit and a second launch, and checks which events reach the files
 * and in what order. The analytics objects are created first and the player data is launched after
 * them, then frames run until the waiting routines have finished. Between the launches the statics
 * are cleared while preferences and event files stay, as they would for a new process. The second
 * launch is therefore a returning one, and its events follow the first launch's in the same file.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "engine/content/Settings.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;

// The services with the resources and the player data, made in the game's start order, as a launch does.
class LaunchEventsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::Settings::Share(
            engine::Settings::Load(std::filesystem::path(LUMO_SOURCE_CONTENT_DIR) / "settings.json"));
    }
    void TearDown() override {
        engine::Settings::ClearShared();
        ServicesFixture::TearDown();
    }

    // The order of creation decides the order of the events, so keep it. The 20 frames leave room
    // for analytics to become ready and for the profile that follows two frames later.
    void LaunchGame() {
        engine::Object::Create("ThirdPartyInitializer")->Add<ThirdPartyInitializer>();
        engine::Object::Create("AnalyticsManager")->Add<AnalyticsManager>();
        engine::Object::Create("AllAnalyticsManager")->Add<AllAnalyticsManager>();
        engine::Object::Create("QuillonAnalyticsCurrencyTracker")->Add<QuillonAnalyticsCurrencyTracker>();
        engine::Object::Create("SessionTracker")->Add<SessionTracker>();
        engine::Object::Create("MinimiseTimer")->Add<MinimiseTimer>();
        Launch();
        engine::World::RunFrames(20);
    }

    // Order matters: the world ends first, then the statics go back to their launch values, and
    // only then is the storage opened again.
    void QuitGame() {
        Quit();
        ClearServiceStatics();
        Reopen();
    }

    static void ExpectCommonParameters(const std::vector<Line>& events) {
        for (const auto& event : events) {
            SCOPED_TRACE(event.name);
            auto keys = Keys(event.params);
            // Guards the subtraction below, which would step before the start of a shorter list.
            // The common keys are the last nine because an event's own parameters come first.
            ASSERT_GE(keys.size(), kCommon.size());
            EXPECT_EQ(std::vector<std::string>(keys.end() - 9, keys.end()), kCommon);
        }
    }
};

TEST_F(LaunchEventsTest, AFreshLaunchThenAReturningOneWriteTheirEventsInOrder) {
    LaunchGame();
    auto fresh = Events();
    // The player data books the welcome bonus in the first frame that analytics is ready, before the session
    // tracker's routines look again.
    EXPECT_THAT(EventNames(fresh),
                ElementsAre("source_free_coins", "source_free_blue_leaf", "source_free_life", "source_free_powerups",
                            "source_free_powerups", "source_free_powerups", "install", "session_started"));
    ExpectCommonParameters(fresh);
    for (std::size_t i = 0; i < fresh.size(); ++i)
        EXPECT_EQ(fresh[i].params["counter"], static_cast<int>(i) + 1);
    // The balance already includes the bonus when its first event is sent, so "coin" and "value"
    // are equal.
    EXPECT_EQ(fresh[0].params["coin"], QuillonConfig::DEFAULT_COIN_BALANCE);
    EXPECT_EQ(fresh[0].params["value"], std::to_string(QuillonConfig::DEFAULT_COIN_BALANCE));
    EXPECT_THAT(Names("backend.jsonl"), ElementsAre("install"));
    // Profile refreshes wait for the start-up profile, which comes two frames after analytics is ready.
    auto product = Names("product.jsonl");
    // Several refreshes may be asked for during the launch, but only the start-up profile is
    // written, and it is the last line.
    EXPECT_EQ(std::count(product.begin(), product.end(), "$people_set"), 1);
    EXPECT_EQ(product.back(), "$people_set");
    EXPECT_EQ(SessionTracker::SessionNumber, 1);
    EXPECT_TRUE(ThirdPartyInitializer::isAnalyticsReady);
    EXPECT_FALSE(GlobalVariables::Token.empty());

    QuitGame();
    engine::Clock::Advance(3'600'000);
    LaunchGame();
    auto all = Events();
    // The file keeps growing across launches, so the first launch's eight events are skipped.
    std::vector<Line> returning(all.begin() + static_cast<long>(fresh.size()), all.end());
    // Neither the bonus nor the install is repeated once the stored data exists.
    EXPECT_THAT(EventNames(returning), ElementsAre("session_started"));
    ExpectCommonParameters(returning);
    EXPECT_EQ(returning[0].params["counter"], 1);
    // The clock moved on by 3,600,000 milliseconds, so the second session's identifier ends in the
    // start time plus 3600 seconds.
    EXPECT_EQ(returning[0].params["session_id"], std::string(kDevice) + "_" + std::to_string(kStart + 3600));
    EXPECT_EQ(SessionTracker::SessionNumber, 2);
    EXPECT_EQ(engine::World::ErrorCount(), 0);
}

}  // namespace
}  // namespace Quillon::testing
