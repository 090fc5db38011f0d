#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/sdk/MainThread.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A backend whose dependency check fails, or whose app cannot be made.
class BrokenBackend final : public engine::sdk::MobileBackend {
public:
    // Picks the point of failure: false makes the dependency check report a missing dependency,
    // true lets the check pass so that DefaultApp() throws afterwards.
    explicit BrokenBackend(bool throws) : throws_(throws) {}
    void SetLogLevelErrorsOnly() override {}
    void CheckAndFixDependencies(std::function<void(engine::sdk::DependencyStatus)> done) override {
        // Answers in a later call, not from inside the check. The flag is copied into the
        // function, so the answer does not reach back into this object.
        engine::sdk::CallLater([done, throws = throws_] {
            done(throws ? engine::sdk::DependencyStatus::Available : engine::sdk::DependencyStatus::UnavailableMissing);
        });
    }
    engine::sdk::BackendAppInfo DefaultApp() override { throw std::runtime_error("no app"); }
    void OnTokenReceived(TokenHandler) override {}
    void OnMessageReceived(MessageHandler) override {}
    // Never answers, so no token arrives from this backend.
    void RequestToken(std::function<void(std::optional<std::string>)>) override {}
    void LogEvent(std::string_view, const engine::sdk::ParameterArray&) override {}

private:
    bool throws_;
};

// The calls collect in one list for the whole test, so their order across ads and the backend
// event can be compared directly.
class ThirdPartyInitializerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::Settings::Share(
            engine::Settings::Load(std::filesystem::path(LUMO_SOURCE_CONTENT_DIR) / "settings.json"));
        // Has to follow the base SetUp(), which empties adMediation. The hooks capture this
        // fixture, and the base TearDown() clears them again before the fixture goes.
        ThirdPartyInitializer::adMediation.setSdkKey = [this](std::string_view key) {
            calls_.push_back("key " + std::string(key));
        };
        ThirdPartyInitializer::adMediation.setVerboseLogging = [this](bool) { calls_.push_back("verbose"); };
        ThirdPartyInitializer::adMediation.initialise = [this] { calls_.push_back("initialise"); };
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_BACKEND_INITIALIZED,
                                                    EventSystem::Callback(this, &ThirdPartyInitializerTest::OnBackend));
    }
    // Notes the analytics flag at the very moment of the event, which shows that listeners are
    // told of the backend before analytics has started.
    void OnBackend(const EventSystem::Payload&) {
        calls_.push_back(std::string("backend event, analytics ") +
                         (ThirdPartyInitializer::isAnalyticsReady ? "ready" : "not ready"));
    }
    void TearDown() override {
        engine::Settings::ClearShared();
        ServicesFixture::TearDown();
    }
    ThirdPartyInitializer& Make() {
        auto initializer = engine::Object::Create("ThirdPartyInitializer")->Add<ThirdPartyInitializer>();
        return *initializer;
    }

    std::vector<std::string> calls_;
};

TEST_F(ThirdPartyInitializerTest, ServicesStartInOrderEachInALaterFrameAndANewPlayersAdsWait) {
    auto social = std::make_unique<engine::sdk::LocalSocial>();
    // Kept as a plain pointer because ownership moves to the current service on the next line.
    auto* socialService = social.get();
    engine::sdk::Social::SetCurrent(std::move(social));
    auto& initializer = Make();
    engine::World::RunFrames(1);
    EXPECT_FALSE(ThirdPartyInitializer::isBackendReady);  // the check answers in a later frame
    std::vector<int> stages;
    for (int frame = 0; frame < 10; ++frame) {
        engine::World::RunFrames(1);
        // Notes a stage only when it changes. Frames spent waiting add nothing, but two stages
        // passed within a single frame would leave a gap in the expected 0 to 5.
        if (stages.empty() || stages.back() != initializer.Stage()) stages.push_back(initializer.Stage());
    }
    EXPECT_THAT(stages, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_TRUE(ThirdPartyInitializer::isBackendReady);
    EXPECT_TRUE(ThirdPartyInitializer::isAnalyticsReady);
    EXPECT_TRUE(GlobalVariables::isBackendInitialized);
    // The key and the logging are set, but "initialise" is missing: for a new player the ads are
    // prepared and not started.
    EXPECT_THAT(calls_, ElementsAre("backend event, analytics not ready", "key AD_MEDIATION_SDK_KEY", "verbose"));
    EXPECT_TRUE(socialService->IsInitialised());
    EXPECT_EQ(socialService->Activations(), 1);
    EXPECT_EQ(engine::sdk::ProductAnalytics::Current().DistinctId(), kDevice);

    // Coming back activates the social service again; pausing does not.
    engine::World::SendPause(true);
    engine::World::SendPause(false);
    engine::World::SendPause(true);
    engine::World::SendPause(false);
    // One activation from start-up and one for each of the two resumes make 3; if pausing counted
    // too, it would be 5.
    EXPECT_EQ(socialService->Activations(), 3);
}

TEST_F(ThirdPartyInitializerTest, AReturningPlayersAdsStartAtTheEndOfStartUp) {
    // The only difference from the new player's case. It is set before the initializer runs, and
    // the ad start then comes last in the list.
    GlobalVariables::HighestUnlockedLevel = 2;
    Make();
    engine::World::RunFrames(12);
    EXPECT_THAT(calls_,
                ElementsAre("backend event, analytics not ready", "key AD_MEDIATION_SDK_KEY", "verbose", "initialise"));
}

TEST_F(ThirdPartyInitializerTest, AFailedBackendStopsEveryLaterService) {
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "app throws" : "dependencies missing");
        engine::sdk::MobileBackend::SetCurrent(std::make_unique<BrokenBackend>(throws));
        auto social = std::make_unique<engine::sdk::LocalSocial>();
        auto* socialService = social.get();
        engine::sdk::Social::SetCurrent(std::move(social));
        auto& initializer = Make();
        engine::World::RunFrames(12);
        // A resume normally activates the social service; after a failed backend it must not do so
        // either.
        engine::World::SendPause(true);
        engine::World::SendPause(false);
        EXPECT_EQ(initializer.Stage(), 0);
        EXPECT_FALSE(ThirdPartyInitializer::isBackendReady);
        EXPECT_FALSE(ThirdPartyInitializer::isAnalyticsReady);
        // The list also holds the backend event, so being empty shows that the failure was never
        // announced as a start.
        EXPECT_THAT(calls_, IsEmpty());
        EXPECT_EQ(socialService->Activations(), 0);
        EXPECT_FALSE(engine::sdk::ProductAnalytics::Current().IsInitialised());
        // Removes this pass's initializer; otherwise it would still be running in the world during
        // the next pass.
        engine::World::Reset();
    }
}

// An attribution service that shows what it was handed.
class RecordingAttribution final : public engine::sdk::Attribution {
public:
    void SetCustomerUserId(std::string_view) override {}
    // Keeps the key so that the test can show it was really handed over, and not just absent from
    // the log.
    void Initialise(std::string_view key) override { developerKey = key; }
    void Start() override {}
    void UpdateUninstallToken(std::string_view token) override { tokens.emplace_back(token); }
    void SendEvent(std::string_view, const Dictionary&) override {}
    std::string developerKey;
    std::vector<std::string> tokens;
};

TEST_F(ThirdPartyInitializerTest, TheTokenIsKeptAndHandedOnButWrittenNowhere) {
    auto attribution = std::make_unique<RecordingAttribution>();
    auto* recorder = attribution.get();
    engine::sdk::Attribution::SetCurrent(std::move(attribution));
    // Logging is switched on and captured before the initializer exists, so whatever start-up
    // prints is part of the text searched later.
    engine::Log::SetEnabled(true);
    ::testing::internal::CaptureStderr();
    auto& initializer = Make();
    engine::World::RunFrames(12);
    auto analytics = engine::Object::Create("Analytics");
    analytics->Add<AnalyticsManager>();
    analytics->Add<AllAnalyticsManager>();
    // Makes the services write real events, so the data folder has content to search.
    AllAnalyticsManager::instance->RecordInstall();
    // Delivers a second token by hand, as when a token is renewed: it must replace the stored one
    // and be passed on as well.
    initializer.OnTokenReceived("again", "second-token");
    std::string log = ::testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(false);

    // Asserted, not just expected, because both entries are indexed below.
    ASSERT_EQ(recorder->tokens.size(), 2u);
    std::string first = recorder->tokens[0];
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(GlobalVariables::Token, "second-token");
    EXPECT_EQ(recorder->tokens[1], "second-token");
    EXPECT_EQ(recorder->developerKey, "ATTRIBUTION_DEV_KEY");

    // No token and no key in the log or any file of the data folder.
    for (const std::string& secret : {first, std::string("second-token"), std::string("ATTRIBUTION_DEV_KEY"),
                                      std::string("AD_MEDIATION_SDK_KEY"), std::string("ANALYTICS_RUNTIME_TOKEN")}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(log.find(secret), std::string::npos);
        // Searches the whole tree under the data folder, not a list of known files, so a service
        // that starts writing a new file there is covered too.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) {
            if (!entry.is_regular_file()) continue;
            // Binary mode reads the bytes as they are, without newline translation.
            std::ifstream in(entry.path(), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(content.find(secret), std::string::npos) << entry.path();
        }
    }
    // Guards against an empty pass: the search means something only if the backend did write its
    // file.
    EXPECT_FALSE(Names("backend.jsonl").empty());
}

}  // namespace
}  // namespace Quillon::testing
