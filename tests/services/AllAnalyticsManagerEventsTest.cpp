/*
 * Runs the analytics facade one operation at a time and checks what lands in the event logs:
 * names, parameters and their order. A table test starts the facade anew for each row, runs that
 * row's lambda and compares the last event sent. Smaller tests cover calls that must stay silent,
 * the attribution log and the coin line in the debug log. Inputs reach the facade through
 * arguments, GlobalVariables, stored preferences and values cached on the facade, so a row
 * prepares those before it records. A second fixture supplies a replaceable schedule and checks
 * that timed events are reported once, even after the preferences are read again.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using OwnParams = std::vector<std::pair<std::string, std::string>>;
using Facade = AllAnalyticsManager;

// One row of the table. The lambda receives a started facade and may change globals, preferences
// or cached values before it records. The own parameters are a vector, so the comparison covers
// their order, and an extra or missing parameter fails too.
struct EventCase {
    std::string label;
    std::function<void(Facade&)> record;
    std::string name;
    OwnParams own;
};

// Puts the level, state and tab globals at known values before a test body runs, so expected
// parameters can be written as literals.
class AllAnalyticsManagerEventsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        SetLevel();
    }
    // Repeatable, because the table test calls it again for each row: a row may leave currentTab
    // at Rooms or CurrentState at Gameplay, and the next one has to begin at Home.
    static void SetLevel() {
        // This level and the selected one below must stay different. Where a row passes no level
        // itself, the expected value shows which global the event reads: play tapped expects 12,
        // the highest unlocked level, and out of space expects 9, the selected one.
        GlobalVariables::HighestUnlockedLevel = 12;
        GlobalVariables::CurrentSelectedLevelIndex = 9;
        GlobalVariables::CurrentSelectedLevelKey = "9_1";
        GlobalVariables::CurrentState = States::Home;
        GlobalVariables::currentTab = TabType::Home;
    }
};

// Every event a facade operation sends: its exact name, and its own parameters in order.
TEST_F(AllAnalyticsManagerEventsTest, EachOperationSendsItsEventWithItsOwnParametersInOrder) {
    // Several rows pin down translations, not just names. The pass row hands in "Close" and
    // expects "close". Out of coins reports -2 for the dashboard, -1 for the daily puzzle and
    // level 12 in normal mode. Daily out of time gets the ad flag in both rows, yet only play_on
    // sends isAdAvailable. Notifications 1 and 4 become words, while 9 still sends an event, with
    // an empty id.
    const std::vector<EventCase> cases{
        {"session start", [](Facade& f) { f.RecordSessionStart(); }, "session_started", {}},
        {"session end", [](Facade& f) { f.RecordSessionEnded(); }, "session_ended", {}},
        {"play tapped", [](Facade& f) { f.RecordPlayButtonTap(); }, "level_play_tapped", {{"level", "12"}}},
        {"unlocked", [](Facade& f) { f.RecordLevelUnlockedLevel("13"); }, "level_unlocked", {{"level_unlocked", "13"}}},
        {"out of space",
         [](Facade& f) { f.RecordOutOfSpace("trigger"); },
         "out_of_space",
         {{"action", "trigger"}, {"level", "9"}}},
        {"quit",
         [](Facade& f) { f.RecordQuitConfirmation("quit"); },
         "quit_confirmation",
         {{"action", "quit"}, {"level", "9"}}},
        {"exit warning",
         [](Facade& f) { f.RecordExitConfirmPopUp(Facade::GOLDEN_TILE_OOS, "close", 16); },
         "golden_tile_oos",
         {{"action", "close"}, {"level", "9"}, {"start_level", "16"}}},
        {"tutorial",
         [](Facade& f) { f.RecordTutorialEvent("tutorial_gameplay", "start"); },
         "tutorial_gameplay",
         {{"action", "start"}}},
        {"mixer tutorial",
         [](Facade& f) { f.RecordTutorialEvent("tutorial_mixer", "end"); },
         "tutorial_mixer",
         {{"action", "end"}}},
        {"super undo tutorial",
         [](Facade& f) { f.RecordTutorialEvent("tutorial_super_undo", "end"); },
         "tutorial_super_undo",
         {{"action", "end"}, {"level", "9"}}},
        {"daily start",
         [](Facade& f) { f.RecordDailyPuzzleStarted(12, "3/5/2027"); },
         "daily_puzzle_started",
         {{"level", "12"}, {"date", "3/5/2027"}}},
        {"daily oos",
         [](Facade& f) { f.RecordDailyPuzzleOutOfSpace("trigger", "d"); },
         "daily_puzzle_oos",
         {{"action", "trigger"}, {"date", "d"}}},
        {"daily oot trigger",
         [](Facade& f) { f.RecordDailyPuzzleOutOfTime("trigger", "d", true); },
         "daily_puzzle_oot",
         {{"action", "trigger"}, {"date", "d"}}},
        {"daily oot play on",
         [](Facade& f) { f.RecordDailyPuzzleOutOfTime("play_on", "d", true); },
         "daily_puzzle_oot",
         {{"action", "play_on"}, {"isAdAvailable", "yes"}, {"date", "d"}}},
        {"dashboard", [](Facade& f) { f.RecordDashboardOpen(Facade::ROOMS_OPEN); }, "rooms_open", {}},
        {"collection",
         [](Facade& f) {
             // The open call takes no tab, so the facade reports the one cached here; the order of
             // these two calls matters.
             f.UpdateCurrentCollectionTab(Facade::CollectionTabType::Daily);
             f.RecordCollectionOpen();
         },
         "collection_open",
         {{"tab", "Daily"}}},
        {"bank", [](Facade& f) { f.RecordOnBankClick(); }, "coin_reserve_click", {}},
        {"store", [](Facade& f) { f.RecordOnStoreClick(Facade::LIFE_STORE_CLICK); }, "life_store_click", {}},
        {"out of life",
         [](Facade& f) { f.RecordOutResourcesPopUp(Facade::OUT_OF_LIFE, "click"); },
         "out_of_life",
         {{"action", "click"}, {"level", "12"}}},
        {"out of coins, dashboard",
         [](Facade& f) { f.RecordOutOfCoins(Facade::OutOfCoinsAnalyticsPlacement::Dashboard); },
         "out_of_coins",
         {{"level", "-2"}}},
        {"out of coins, daily",
         [](Facade& f) { f.RecordOutOfCoins(Facade::OutOfCoinsAnalyticsPlacement::DailyPuzzle); },
         "out_of_coins",
         {{"level", "-1"}}},
        {"out of coins, level",
         [](Facade& f) { f.RecordOutOfCoins(Facade::OutOfCoinsAnalyticsPlacement::NormalMode); },
         "out_of_coins",
         {{"level", "12"}}},
        {"triple reward, never restarted",
         [](Facade& f) { f.RecordTripleRewardButtonClick(false); },
         "triple_reward_click",
         {{"isAdAvailable", "no"}, {"level_difference", "32"}}},
        {"triple reward",
         [](Facade& f) {
             // level_difference depends on this stored level: the row before leaves it unset and
             // expects 32, while 12 stored here gives 3. It has to be written before the click is
             // recorded.
             PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::triple_reward_timer_reset_at_level,
                                                  12);
             f.RecordTripleRewardButtonClick(true);
         },
         "triple_reward_click",
         {{"isAdAvailable", "yes"}, {"level_difference", "3"}}},
        {"mini store", [](Facade& f) { f.RecordMinistorePopup(); }, "mini_store", {{"level", "9"}}},
        {"settings from home",
         [](Facade& f) { f.RecordSettingsClick(); },
         "setting_click",
         {{"open_from", "dashboard"}}},
        {"settings from rooms",
         [](Facade& f) {
             // Tabs do not share one naming rule: Home is reported as dashboard, Rooms as Rooms
             // and CustomizePlace as lumo_place.
             GlobalVariables::currentTab = TabType::Rooms;
             f.RecordSettingsClick();
         },
         "setting_click",
         {{"open_from", "Rooms"}}},
        {"settings from the place",
         [](Facade& f) {
             GlobalVariables::currentTab = TabType::CustomizePlace;
             f.RecordSettingsClick();
         },
         "setting_click",
         {{"open_from", "lumo_place"}}},
        {"settings in play",
         [](Facade& f) {
             // currentTab is still Home from SetLevel, so expecting level rather than dashboard
             // shows that the gameplay state outranks the tab.
             GlobalVariables::CurrentState = States::Gameplay;
             f.RecordSettingsClick();
         },
         "setting_click",
         {{"open_from", "level"}}},
        {"music off",
         [](Facade& f) { f.RecordOptionsActions(GameOptions::Music, false); },
         "music",
         {{"set_to", "off"}}},
        {"vibration on",
         [](Facade& f) { f.RecordOptionsActions(GameOptions::Vibration, true); },
         "vibration",
         {{"set_to", "on"}}},
        {"home", [](Facade& f) { f.RecordOptionsActions(GameOptions::Home, true); }, "home_click", {}},
        {"sign in",
         [](Facade& f) { f.RecordOptionsActions(GameOptions::SocialSignIn, true); },
         "facebook_sign_in_click",
         {}},
        {"notification 1", [](Facade& f) { f.RecordNotification("1"); }, "notification_click", {{"id", "life_refill"}}},
        {"notification 4",
         [](Facade& f) { f.RecordNotification("4"); },
         "notification_click",
         {{"id", "24hr_reminder"}}},
        {"notification other", [](Facade& f) { f.RecordNotification("9"); }, "notification_click", {{"id", ""}}},
        {"test", [](Facade& f) { f.TestAnalyticsEvent(); }, "test_analytics_event", {}},
        {"room", [](Facade& f) { f.RecordRoomCompleted(4); }, "room_completed", {{"id", "4"}}},
        {"clean up", [](Facade& f) { f.RecordRoomCleanupClick(); }, "room_clean_up_click", {}},
        {"pass open", [](Facade& f) { f.RecordLumoPassOpen(); }, "lumo_pass_click", {}},
        {"pass close",
         [](Facade& f) { f.RecordLumoPassActions("Close"); },
         "lumo_pass",
         {{"action", "close"}, {"level", "12"}}},
        {"pass claim",
         [](Facade& f) {
             // The claim call names only the reward type; the trophy count of 7 comes from this
             // cached value.
             f.CacheCollectedTrophies(7);
             f.RecordLumoPassClaim(RewardType::Chest);
         },
         "lumo_pass_claim",
         {{"item", "Chest"}, {"lumo_trophy", "7"}}},
        {"lotus sunk",
         [](Facade& f) {
             // The action comes from the argument but the counter comes from this global, so it is
             // set before the call.
             GlobalVariables::lotusSunkCounter = 3;
             f.RecordLumoPassLotusSunk("1");
         },
         "lumo_place_lotus_sunk",
         {{"action", "1"}, {"lotus_sunk_counter", "3"}}},
        {"colour",
         [](Facade& f) {
             GlobalVariables::colorCount = 2;
             f.RecordLumoPassColorCount();
         },
         "lumo_place_color",
         {{"color_counter", "2"}}},
        {"golden lotus",
         [](Facade& f) {
             // The cached count becomes the tiles parameter. The next row caches nothing and
             // expects 0, so the 30 must not survive into it. The reward type is also renamed
             // here: BuildCurrency is reported as BlueLeaf.
             f.CacheTotalCollectedGoldenTiles(30);
             f.RecordGoldenTileCompletion(RewardType::BuildCurrency);
         },
         "golden_tile_completion",
         {{"item", "BlueLeaf"}, {"tiles", "30"}}},
        {"golden coins",
         [](Facade& f) { f.RecordGoldenTileCompletion(RewardType::Coin); },
         "golden_tile_completion",
         {{"item", "Coin"}, {"tiles", "0"}}},
        {"golden progress",
         [](Facade& f) { f.RecordGoldenTileProgress(4, 10); },
         "golden_tile_progress",
         {{"tiles", "4"}, {"target", "10"}}},
        {"fortune click", [](Facade& f) { f.RecordFortunePathClick(); }, "fortune_path_click", {}},
        {"fortune",
         [](Facade& f) { f.RecordFortunePath("close"); },
         "fortune_path",
         {{"action", "close"}, {"level", "12"}}},
        {"fortune claim",
         [](Facade& f) { f.RecordFortunePathClaim(); },
         "fortune_path_claim",
         {{"item", "chest"}, {"level", "9"}}},
        {"lucky click", [](Facade& f) { f.RecordLuckyBonusClick(12); }, "lucky_bonus_click", {{"level", "12"}}},
        {"lucky start", [](Facade& f) { f.RecordLuckyBonusStarted(2); }, "lucky_bonus_started", {{"sub_level", "2"}}},
        {"lucky end",
         [](Facade& f) { f.RecordLuckyBonusComplete(2, false); },
         "lucky_bonus_completed",
         {{"sub_level", "2"}, {"win", "0"}}},
        {"lucky claim",
         [](Facade& f) { f.RecordLuckyBonusRewardClaimed(2, "success"); },
         "lucky_bonus_claim ",
         {{"sub_level", "2"}, {"action", "success"}}},
        {"timed icon",
         [](Facade& f) { f.RecordTimedEventIconClick(TimedEventState::EventActive); },
         "inapp_event_icon_clicked",
         {{"event_title", ""}, {"action", "active"}, {"event_start", "2027-01-01 12:00:00"}}},
        {"timed icon locked",
         [](Facade& f) { f.RecordTimedEventIconClick(TimedEventState::Locked); },
         "inapp_event_icon_clicked",
         {{"event_title", ""}, {"action", "locked"}, {"event_start", "2027-01-01 12:00:00"}}},
        {"fill rate",
         [](Facade& f) {
             // The page is remembered from this call, while the format and the fill flag come from
             // the arguments of the next one.
             f.UpdateAdPlayedPage(AdPlayedPage::level_home);
             f.RecordAdFillRate(false, AdPlacement::interstitial);
         },
         "ad_fill_rate",
         {{"ad_format", "interstitial"}, {"fill", "false"}, {"page", "level_home"}}},
    };
    for (const auto& c : cases) {
        // Adds the row's label to failure messages, since all rows share the same assertions.
        SCOPED_TRACE(c.label);
        // Restores the globals before the facade starts, undoing what the previous row's lambda
        // did to the tab or the state.
        SetLevel();
        auto& facade = Start();
        c.record(facade);
        auto events = Events();
        // Must be a fatal check: calling back() on an empty vector is undefined. A failure here
        // leaves the whole test, so the remaining rows do not run.
        ASSERT_FALSE(events.empty());
        // Only the last event is compared, so the lambda's final call has to be the one under
        // test.
        EXPECT_EQ(events.back().name, c.name);
        EXPECT_EQ(Own(events.back()), c.own);
        // Only P+B events reach the backend; these are all P.
        if (c.name != "level_play_tapped") {
            // level_play_tapped is the one row exempt from this check; any other name found in the
            // backend log fails.
            EXPECT_THAT(Names("backend.jsonl"), IsEmpty());
        }
        // The fixture's own setup runs once per test, not once per row, so the loop clears up by
        // itself: first the world with its objects, then the service statics.
        engine::World::Reset();
        ClearServiceStatics();
        // Deletes the whole directory that holds the product log, so that the next row does not
        // read events written by this one.
        std::filesystem::remove_all(engine::sdk::ServiceFilePath("product.jsonl").parent_path());
    }
}

// An unrecognised tutorial name or option value is dropped without an event, rather than being
// forwarded under its raw name.
TEST_F(AllAnalyticsManagerEventsTest, UnknownTutorialsAndOptionsSendNothing) {
    auto& facade = Start();
    facade.RecordTutorialEvent("tutorial_unknown", "start");
    // The cast produces a value that the facade is expected not to recognise, which exercises its
    // fallback path.
    facade.RecordOptionsActions(static_cast<GameOptions>(42), true);
    EXPECT_THAT(Events(), IsEmpty());
}

// Start() is deliberately absent: the facade sits alone on a bare object. Both calls must return
// normally and leave the product and attribution logs empty.
TEST_F(AllAnalyticsManagerEventsTest, WithoutTheDispatcherNothingIsSentAndNothingFails) {
    auto object = engine::Object::Create("Facade");
    auto facade = object->Add<AllAnalyticsManager>();
    facade->RecordLevelCompleted();
    // Room completion matters here because, once started, it also reaches the attribution log, so
    // both outputs are exercised.
    facade->RecordRoomCompleted(1);
    EXPECT_THAT(Lines("product.jsonl"), IsEmpty());
    EXPECT_THAT(Lines("attribution.jsonl"), IsEmpty());
}

TEST_F(AllAnalyticsManagerEventsTest, RoomCompletionGoesToTheAttributionWithTheIdOnly) {
    auto& facade = Start();
    facade.RecordRoomCompleted(3);
    auto attribution = Lines("attribution.jsonl");
    // Stops before attribution[0] is read if the log is empty, and also rules out a duplicate
    // entry.
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].name, "room_completed");
    // Compares the complete parameter object, so anything sent in addition to the id fails the
    // test.
    EXPECT_EQ(attribution[0].params, nlohmann::ordered_json({{"id", "3"}}));
}

TEST_F(AllAnalyticsManagerEventsTest, LotusSunkClearsTheCustomisePlaceClick) {
    auto& facade = Start();
    // Raised after Start() so that the only call left that can lower it is the one under test.
    GlobalVariables::isClickedonCustomisePlace = true;
    facade.RecordLumoPassLotusSunk("0");
    EXPECT_FALSE(GlobalVariables::isClickedonCustomisePlace);
}

// Follows a key press from the event system to the debug log. Only P writes the line, only while
// logging is enabled, and no analytics event results.
TEST_F(AllAnalyticsManagerEventsTest, ThePKeyLogsTheCoinBucketsBesideTheBalanceAndSendsNothing) {
    Launch();
    Start();
    // The two buckets are stored separately from the balance. Their distinct values, 25 and 75,
    // make a swapped pair visible in the logged text.
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::paid_coins, 25);
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::free_coins, 75);
    const int coins = PlayerResourceManager::GetBalance(PlayerResourceManager::COINS_ITEM_ID);
    // Guards the expected text: with a zero balance, the match below could not tell a real reading
    // from a default.
    ASSERT_GT(coins, 0);
    auto press = [](std::string key) {
        engine::ui::KeyEvent event;
        event.key = std::move(key);
        engine::ui::EventSystem::Current().Key(event);
    };

    engine::Log::SetEnabled(true);
    ::testing::internal::CaptureStderr();
    // O is pressed within the same capture as P, so a line caused by O would show up as a second
    // match.
    press("O");
    press("P");
    // GoogleTest allows one stderr capture at a time, so this one has to be collected before the
    // next begins.
    std::string log = ::testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(false);
    ::testing::internal::CaptureStderr();
    press("P");
    std::string quiet = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(log.find("paid_coins 25 free_coins 75 coins " + std::to_string(coins)), std::string::npos) << log;
    // Equal first and last positions mean the text occurs exactly once. Two missing matches would
    // be equal as well, which is why the check above must also hold.
    EXPECT_EQ(log.find("paid_coins"), log.rfind("paid_coins"));
    EXPECT_EQ(quiet.find("paid_coins"), std::string::npos);
    EXPECT_THAT(Events(), IsEmpty());
}

}  // namespace
}  // namespace Quillon::testing

namespace Quillon::testing {
namespace {

// Starts the facade and replaces two of its readings, the event title and the timer data, so tests
// control the schedule without a real event source.
class TimedEventAnalyticsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Start();
        // One hour before kStart, which the start event later shows as 11:00:00 against 12:00:00
        // for kStart itself.
        SetSchedule(kStart - 3600, 1);
        AllAnalyticsManager::readings.timedEventTitle = [](std::int32_t index) {
            return index == 1 ? std::string("Spring Garden") : std::string("Other");
        };
    }
    void SetSchedule(std::int64_t start, std::int32_t index) {
        schedule_ = AllAnalyticsManager::TimedEventTimerData{start, index};
        // The lambda reads schedule_ at each call and returns a copy, so a test can change or
        // reset the member later without installing the reading again. It holds the fixture's
        // pointer and is valid only while the fixture lives.
        AllAnalyticsManager::readings.timedEventTimerData = [this] { return schedule_; };
    }

    // Empty means that no event is scheduled.
    std::optional<AllAnalyticsManager::TimedEventTimerData> schedule_;
};

// Seven calls may yield only three events: one start and one completion for the first schedule,
// then one start for the second. Repeats are dropped both in the same run and after the
// preferences are reloaded.
TEST_F(TimedEventAnalyticsTest, StartAndCompletionAreSentOncePerEventAlsoAcrossARestart) {
    auto& facade = *AllAnalyticsManager::instance;
    facade.RecordTimedEventStarted();
    facade.RecordTimedEventStarted();
    facade.RecordTimedEventComplete();
    facade.RecordTimedEventComplete();

    Reopen();  // a restart: the preferences are read again
    facade.RecordTimedEventStarted();
    facade.RecordTimedEventComplete();

    // Both the start and the index change, which makes this a new event that may be reported
    // again. Seven days of 86400 seconds move the start from January 1 to January 8 at the same
    // hour.
    SetSchedule(kStart + 7 * 86400, 2);
    facade.RecordTimedEventStarted();

    auto events = Events();
    ASSERT_THAT(EventNames(events), ElementsAre("inapp_event_started", "inapp_event_completed", "inapp_event_started"));
    EXPECT_EQ(Own(events[0]), (OwnParams{{"event_title", "Spring Garden"}, {"event_start", "2027-01-01 11:00:00"}}));
    EXPECT_EQ(Own(events[2]), (OwnParams{{"event_title", "Other"}, {"event_start", "2027-01-08 12:00:00"}}));
}

// Completion needs a schedule and does nothing without one, whereas a start is still sent, with an
// empty title and the current time in place of the scheduled one.
TEST_F(TimedEventAnalyticsTest, WithoutAScheduleNothingIsCompletedAndTheStartUsesNow) {
    schedule_.reset();
    auto& facade = *AllAnalyticsManager::instance;
    facade.RecordTimedEventComplete();
    // Checks the stored preference as well as the log, so an ignored completion leaves no mark
    // behind.
    EXPECT_FALSE(Store().HasKey("inapp_event_completed"));
    facade.RecordTimedEventStarted();
    auto events = Events();
    ASSERT_THAT(EventNames(events), ElementsAre("inapp_event_started"));
    EXPECT_EQ(Own(events[0]), (OwnParams{{"event_title", ""}, {"event_start", "2027-01-01 12:00:00"}}));
}

}  // namespace
}  // namespace Quillon::testing
