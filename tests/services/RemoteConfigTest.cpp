/*
 * Drives the remote configuration from fetch to game state. RemoteConfigTest installs a real local
 * service, raises the backend's start, and reads the globals that the manager fills once a fetch
 * has been announced; its sources are a loopback server, a dead address or a file.
 * RemoteValuesTest leaves fetching out: it puts a table in the service's place and raises the
 * announcement by hand, to try single good and bad values. In both fixtures the service is made
 * current before the manager is created, and the applied values live in globals. One plain test
 * checks the weekly event record by passing the time in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/LoopbackServer.h"
#include "engine/storage/Clock.h"
#include "services/AppServicesFixture.h"
#include "services/remote_config/RemoteConfigManager.h"
#include "services/remote_config/ShippedRemoteValues.h"

namespace Quillon::testing {
namespace {

using engine::sdk::LocalRemoteConfig;
using engine::test::LoopbackServer;

// Answers from a table, as an activated configuration would.
class TableRemoteConfig final : public engine::sdk::RemoteConfig {
public:
    std::map<std::string, std::string> values;
    // Never calls back, so no fetch finishes through this service and the announcement has to come
    // from Announce().
    void FetchAsync(std::function<void(engine::sdk::FetchTaskOutcome)>) override {}
    engine::sdk::RemoteConfigInfo Info() const override { return {}; }
    void ActivateAsync(std::function<void(bool)>) override {}
    // A missing key gives a default-made value instead of an empty string, so the manager sees an
    // absent entry as it would with a real service.
    engine::sdk::RemoteValue GetValue(std::string_view key) const override {
        // The map compares plain std::string keys, so the view has to be copied into one for the
        // lookup.
        auto found = values.find(std::string(key));
        return found == values.end() ? engine::sdk::RemoteValue() : engine::sdk::RemoteValue(found->second);
    }
};

// The recorders count over a whole test, not per run. A test that calls Run() several times
// therefore compares against running totals.
class RemoteConfigTest : public AppServicesFixture {
protected:
    // The recorders are made before any manager or service exists, so the first announcement is
    // already counted.
    void SetUp() override {
        AppServicesFixture::SetUp();
        fetched = Recorder(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG);
        failed = Recorder(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG_FAILED);
    }

    std::filesystem::path Kept() const { return Root() / "remote_config.json"; }

    // A run: the service on `source`, the manager, and the backend's start; answers once the fetch is over.
    LocalRemoteConfig& Run(const std::string& source, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        // Each call builds a new service over the same active file, so what an earlier run kept is
        // there for the next one to load.
        LocalRemoteConfig::Options options;
        options.source = source;
        options.activeFile = Kept();
        options.timeLimit = limit;
        options.shipped = std::filesystem::path(LUMO_SOURCE_CONTENT_DIR) / "remote_config.json";
        options.amendShipped = &ShippedRemoteValues::Amend;
        auto service = std::make_unique<LocalRemoteConfig>(options);
        // Taken before the move, which leaves `service` null. The returned reference points at the
        // installed service, so use it only until the next Run() installs another.
        auto& local = *service;
        engine::sdk::RemoteConfig::SetCurrent(std::move(service));
        // Made once per test: later runs reuse the manager, which shows that it reads whichever
        // service is current and not the one it was born with.
        if (!manager) manager = engine::Object::Create("RemoteConfig")->Add<RemoteConfigManager>();
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_BACKEND_INITIALIZED);
        // The wait covers the fetch itself; the frames after it let the outcome reach the
        // listeners, since the tests read the counts as soon as Run() returns.
        local.WaitForFetch();
        Frames(4);
        return local;
    }

    static std::string Values(const nlohmann::json& json) { return json.dump(); }

    engine::Ref<BusRecorder> fetched, failed;
    engine::Ref<RemoteConfigManager> manager;
};

// Mixes the forms a value can take: a flag as text, a bare number, and records held as JSON text
// inside a string, which need a second parse.
const nlohmann::json kServed = {
    {"ShowMiniStore", "false"},
    {"ShufflePowerupDifficultyThreshold", 7},
    {"Release_InterstitialStartLevel", R"({"ISL1":5,"ISL2":9})"},
    {"Release_Reward_Multiplier_Data", R"({"minimumLevelForRewardMultiplier":30,"duration":600,"rewardMultiplier":2})"},
};

TEST_F(RemoteConfigTest, ValuesServedOnLoopbackAreAnnouncedOnceAppliedAndKeptForTheNextRun) {
    LoopbackServer server;
    server.Put("/config.json", Values(kServed));
    Run(server.Url("/config.json"));
    EXPECT_EQ(fetched->calls, 1);
    EXPECT_EQ(failed->calls, 0);
    EXPECT_FALSE(GlobalVariables::showMiniStore);
    EXPECT_EQ(QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD, 7);
    EXPECT_EQ(GlobalVariables::Interstitial_Start_Level, 5);
    EXPECT_EQ(manager->interstitalStartLevel.ISL2, 9);
    EXPECT_EQ(GlobalVariables::rvRewardTimerData.rewardMultiplier, 2);
    EXPECT_EQ(GlobalVariables::GetRVRewardMultiplierData().minimumLevelForRewardMultiplier, 30);
    // The number 7 was served without quotes, yet it reads back as the text "7".
    EXPECT_EQ(
        RemoteConfigManager::GetDataUsingFetchKey(RemoteConfigKey::ShufflePowerupDifficultyThreshold).StringValue(),
        "7");

    // The next run serves the kept values before, and whether or not, its own fetch succeeds.
    LocalRemoteConfig::Options next;
    // A dead address makes sure the values read below cannot have come from the network.
    next.source = LoopbackServer::DeadAddress("/config.json");
    next.activeFile = Kept();
    // Only constructed, never told to fetch: "false" must come from the kept file. A key that was
    // not in the served set has no value at all.
    LocalRemoteConfig later(next);
    EXPECT_EQ(later.GetValue("ShowMiniStore").StringValue(), "false");
    EXPECT_FALSE(later.GetValue("Release_PlayerSegmentation").HasValue());
}

TEST_F(RemoteConfigTest, ADeadServerOrOneThatAnswersRubbishFailsTheFetchAndChangesNothing) {
    {
        // Must be on disk before the first Run(), because the service reads its kept values from
        // here. The inner scope closes the stream and so flushes it.
        std::ofstream kept(Kept());
        kept << R"({"ShufflePowerupDifficultyThreshold":"9"})";
    }
    LoopbackServer server;
    server.Put("/html", "<html>rubbish</html>");
    server.Put("/array", "[1, 2, 3]");
    server.Put("/half", R"({"ShowMiniStore": "fa)");
    // One source for each way to fail: no connection, text that is not JSON, JSON that is not an
    // object, JSON cut off inside a string, an unknown path, and a file that does not exist.
    const std::vector<std::string> sources{LoopbackServer::DeadAddress("/config.json"),
                                           server.Url("/html"),
                                           server.Url("/array"),
                                           server.Url("/half"),
                                           server.Url("/missing"),
                                           (Root() / "no-such-file.json").string()};
    int failures = 0;
    for (const auto& source : sources) {
        auto& local = Run(source);
        // Each pass adds exactly one failure, so the count runs from 1 to 6 while the success
        // count stays at 0.
        EXPECT_EQ(failed->calls, ++failures) << source;
        EXPECT_EQ(fetched->calls, 0) << source;
        EXPECT_EQ(local.Info().lastFetchStatus, engine::sdk::LastFetchStatus::Failure) << source;
        // Still the 9 written above: a failed fetch neither clears nor replaces the kept values,
        // even after several failures in a row.
        EXPECT_EQ(local.GetValue("ShufflePowerupDifficultyThreshold").StringValue(), "9") << source;
    }
    EXPECT_TRUE(GlobalVariables::showMiniStore);
    EXPECT_EQ(GlobalVariables::Interstitial_Start_Level, 2);
}

TEST_F(RemoteConfigTest, AServerThatNeverAnswersCostsOneTimeLimit) {
    LoopbackServer server(LoopbackServer::Mode::Hang);
    // A limit of 200 ms replaces the default of five seconds, which Run() would otherwise sit
    // through in WaitForFetch().
    Run(server.Url("/config.json"), std::chrono::milliseconds(200));
    EXPECT_EQ(failed->calls, 1);
    EXPECT_EQ(fetched->calls, 0);
}

TEST_F(RemoteConfigTest, AFileSourceWorksAndWithoutASourceTheShippedValuesRunThisWeeksTimedEvent) {
    const auto file = Root() / "config.json";
    {
        std::ofstream out(file);
        out << Values(kServed);
    }
    Run(file.string());
    EXPECT_EQ(fetched->calls, 1);
    EXPECT_EQ(GlobalVariables::Interstitial_Start_Level, 5);

    // The clock moves before the run because the weekly record depends on the time. With 400 days
    // added, a record made from the real date would miss the range checks below.
    engine::Clock::SetDevice(engine::Clock::Now() + 400 * 86400);
    Run("");
    EXPECT_EQ(fetched->calls, 2);
    // The first run had set these to false and 5, so the shipped values must really be applied
    // over them, not just left alone.
    EXPECT_TRUE(GlobalVariables::showMiniStore);
    EXPECT_EQ(GlobalVariables::Interstitial_Start_Level, 2);
    const auto text =
        RemoteConfigManager::GetDataUsingFetchKey(RemoteConfigKey::Release_Timed_Event_Data_1_0_8).StringValue();
    auto record = nlohmann::json::parse(text);
    // The week of the device clock the game runs on, which was set more than a year away from today's.
    const auto now = engine::Clock::Now();
    const auto start = record.at("startEpoch").get<std::int64_t>();
    // The range is half open: the start belongs to the week and the end already belongs to the
    // next one.
    EXPECT_LE(start, now);
    EXPECT_LT(now, record.at("endEpoch").get<std::int64_t>());
    EXPECT_EQ(record.at("endEpoch").get<std::int64_t>() - start, 7 * 86400);
    // Day 0 gives (0 + 4) % 7 = 4, a Thursday with Sunday as 0. Day 4, 1970-01-05, gives 8 % 7 =
    // 1, a Monday.
    EXPECT_EQ((start / 86400 + 4) % 7, 1);  // a Monday (1970-01-01 was a Thursday)
    EXPECT_EQ(start % 86400, 0);
    EXPECT_TRUE(record.at("canRun").get<bool>());
}

TEST(ShippedRemoteValues, TheWeeklyEventAlternatesItsArtAndCoversMondayToSunday) {
    // Monday 2027-01-04 00:00 UTC, its Sunday evening, and the next Monday.
    constexpr std::int64_t kMonday = 1799020800;
    auto record = [](std::int64_t at) { return nlohmann::json::parse(ShippedRemoteValues::WeeklyTimedEvent(at)); };
    EXPECT_EQ(record(kMonday)["startEpoch"], kMonday);
    // The last second of Sunday still yields the same Monday; one second later the next week's
    // record begins.
    EXPECT_EQ(record(kMonday + 7 * 86400 - 1)["startEpoch"], kMonday);
    EXPECT_EQ(record(kMonday + 7 * 86400)["startEpoch"], kMonday + 7 * 86400);
    EXPECT_NE(record(kMonday)["index"], record(kMonday + 7 * 86400)["index"]);
    // Two weeks on the index is back where it was, so the art repeats with a period of two weeks.
    EXPECT_EQ(record(kMonday)["index"], record(kMonday + 14 * 86400)["index"]);
    // A shipped record of its own wins over the weekly one.
    std::map<std::string, std::string> values{{"Release_Timed_Event_Data_1_0_8", "{}"}};
    // The entry holds an empty record, and even that stays: its presence counts, not its content.
    ShippedRemoteValues::Amend(values, kMonday);
    EXPECT_EQ(values["Release_Timed_Event_Data_1_0_8"], "{}");
}

// Puts the table in the service's place, so a test sets values, calls Announce() and reads the
// globals, without server, file or waiting.
class RemoteValuesTest : public AppServicesFixture {
protected:
    void SetUp() override {
        AppServicesFixture::SetUp();
        auto service = std::make_unique<TableRemoteConfig>();
        // The pointer is taken before ownership moves to the current service. Tests change the
        // table through it between announcements.
        table = service.get();
        engine::sdk::RemoteConfig::SetCurrent(std::move(service));
        manager = engine::Object::Create("RemoteConfig")->Add<RemoteConfigManager>();
        review = engine::Object::Create("Review")->Add<StoreReviewManager>();
    }
    void Announce() { EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG); }

    TableRemoteConfig* table = nullptr;
    engine::Ref<RemoteConfigManager> manager;
    engine::Ref<StoreReviewManager> review;
};

TEST_F(RemoteValuesTest, AbsentValuesKeepTheDefaultsAndAnEmptyMultiplierRecordStoresTheBuiltInOne) {
    // A value that is neither the built-in 3 nor likely by chance, so the check below shows that
    // an absent record overwrites the old one. The other settings just keep their defaults.
    GlobalVariables::rvRewardTimerData.rewardMultiplier = 7;
    Announce();
    EXPECT_TRUE(GlobalVariables::showMiniStore);
    EXPECT_EQ(QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD, 5);
    EXPECT_EQ(GlobalVariables::Interstitial_Start_Level, 2);
    EXPECT_EQ(GlobalVariables::rvRewardTimerData.rewardMultiplier, 3);
    EXPECT_EQ(GlobalVariables::rvRewardTimerData.minimumLevelForRewardMultiplier, 41);
    EXPECT_DOUBLE_EQ(GlobalVariables::GetRVRewardMultiplierData().duration, 1200.0);
    EXPECT_EQ(review->storeReviewManagerData.showRateUsPromptAt, 15);
}

TEST_F(RemoteValuesTest, MalformedOrWronglyTypedValuesAreRefusedAndTheOthersStillApply) {
    table->values = {{"ShowMiniStore", "maybe"},
                     {"ShufflePowerupDifficultyThreshold", "lots"},
                     {"Release_InterstitialStartLevel", R"({"ISL1":"five"})"},
                     {"Release_StoreReviewData_0_0_9", R"({"rateUsPromptInterval":"ten"})"}};
    // Differs from the built-in 3 and 1200, so falling back to those would be noticed. A refused
    // record must leave the current one alone, unlike an absent record, which stores the built-in
    // one.
    const RVRewardMultiplierData before{50, 900.0, 4};
    for (const std::string record :
         {R"(not json)", R"({"rewardMultiplier":0})", R"({"rewardMultiplier":-2})", R"({"rewardMultiplier":100000})",
          R"({"duration":-5})", R"({"duration":1e300})", R"({"rewardMultiplier":"3"})", R"([3])"}) {
        // Put back on each pass, so one record that slipped through could not hide behind or spoil
        // the next.
        GlobalVariables::rvRewardTimerData = before;
        table->values["Release_Reward_Multiplier_Data"] = record;
        Announce();
        EXPECT_EQ(GlobalVariables::rvRewardTimerData.rewardMultiplier, 4) << record;
        EXPECT_DOUBLE_EQ(GlobalVariables::rvRewardTimerData.duration, 900.0) << record;
    }
    EXPECT_TRUE(GlobalVariables::showMiniStore);
    EXPECT_EQ(QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD, 5);
    EXPECT_EQ(GlobalVariables::Interstitial_Start_Level, 2);
    EXPECT_EQ(review->storeReviewManagerData.rateUsPromptInterval, 10);

    // Good values beside bad ones still arrive; a second announcement applies them again.
    table->values["ShufflePowerupDifficultyThreshold"] = "8";
    // ISL2 is left out here: a record with only some of its fields is still applied.
    table->values["Release_InterstitialStartLevel"] = R"({"ISL1":5})";
    table->values["Release_StoreReviewData_0_0_9"] = R"({"rateUsPromptInterval":7,"showRateUsPromptAt":12})";
    Announce();
    EXPECT_EQ(QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD, 8);
    EXPECT_EQ(GlobalVariables::Interstitial_Start_Level, 5);
    // Changed behind the manager's back while the table stays the same. The next announcement
    // restores 8, so values are applied each time and not only when they differ.
    QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD = 1;
    Announce();
    EXPECT_EQ(QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD, 8);
    EXPECT_EQ(review->storeReviewManagerData.rateUsPromptInterval, 7);
    // The record does not name this field, and it is still true after the other two were applied.
    EXPECT_TRUE(review->storeReviewManagerData.canShowRateUsPrompt_Android);
}

}  // namespace
}  // namespace Quillon::testing
