/*
 * Lets a test run the event from schedule to payout without a network. A test puts a JSON schedule
 * into a string table with Serve(), builds the manager with Start(), and raises the fetch event
 * with Fetched(), which is the manager's cue to read the table. From then on it changes things by
 * raising bus events or by moving the manual clock, and reads back the state, the saved progress
 * and the tallies. SetUp has to run first, because Start() hands over the tables that SetUp reads.
 */
#pragma once

// A run with the timed event: the resources, lives and player data of the economy fixture, the event's
// shipped tables, a remote configuration answering from a table, and the timedEvent with its countdown.

#include <fmt/format.h>

#include <limits>
#include <map>
#include <string>

#include "economy/EconomyFixture.h"
#include "economy/VirtualItem.h"
#include "economy/tables/FeatureTables.h"
#include "economy/tables/TableFile.h"
#include "engine/sdk/RemoteConfig.h"
#include "features/timed_event/TimedEventManager.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/QuillonConfig.h"
#include "services/remote_config/RemoteConfigKey.h"

namespace Quillon::testing {

// Reads through a borrowed pointer to the fixture's map, so an edit made by Serve() is seen at the
// next GetValue(). Fetching and activating drop their callbacks: no completion comes from here,
// and Fetched() has to announce it.
class TableRemoteConfig final : public engine::sdk::RemoteConfig {
public:
    explicit TableRemoteConfig(std::map<std::string, std::string>* values) : values_(values) {}
    void FetchAsync(std::function<void(engine::sdk::FetchTaskOutcome)>) override {}
    engine::sdk::RemoteConfigInfo Info() const override { return {}; }
    void ActivateAsync(std::function<void(bool)>) override {}
    // A key that is not in the map gives a default-built value, which is how a test says that no
    // schedule is published.
    engine::sdk::RemoteValue GetValue(std::string_view key) const override {
        auto found = values_->find(std::string(key));
        return found == values_->end() ? engine::sdk::RemoteValue() : engine::sdk::RemoteValue(found->second);
    }

private:
    std::map<std::string, std::string>* values_;
};

// Counts the raises of one bus event and keeps the last payload.
struct EventTally {
    int count = 0;
    EventSystem::Payload last;
    void On(const EventSystem::Payload& arg) {
        ++count;
        last = arg;
    }
};

class TimedEventFixture : public EconomyFixture {
protected:
    using Key = PlayerPrefWrapper::PlayerPrefKeys;
    static constexpr std::int64_t kHour = 3600;
    static constexpr std::int64_t kDay = 86400;

    void SetUp() override {
        EconomyFixture::SetUp();
        // Clearing comes before the tallies are added, since it would remove them as well.
        EventSystem::QuillEventHandler::CleanUpTable();
        engine::sdk::RemoteConfig::SetCurrent(std::make_unique<TableRemoteConfig>(&remote));
        tables = FeatureTables::ReadTimedEvent(
            TableFile::Open(std::filesystem::path(LUMO_SOURCE_CONTENT_DIR) / "tables", "timed_event.json"));
        for (auto [id, recorder] : {std::pair{EventID::EVENT_ON_TIMED_EVENT_HAULTED, &halted},
                                    std::pair{EventID::EVENT_TIMED_EVENT_STATE_CHANGED, &stateChanged},
                                    std::pair{EventID::EVENT_ON_TIMED_EVENT_REWARDS_CLAIMED, &claimed},
                                    std::pair{EventID::EVENT_ON_TIMED_EVENT_DATA_CHANGED_FROM_SERVER, &dataChanged}})
            EventSystem::QuillEventHandler::AddListener(id, EventSystem::Callback(recorder, &EventTally::On), 0);
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        Launch();
        lives = engine::Object::Create("LivesManager")->Add<LivesManager>();
        engine::World::RunFrames(1);
    }
    // The listeners go first, while the tallies they point to still exist. The game type is a
    // global, so a test that switched to the daily puzzle would otherwise pass it on to the next
    // one.
    void TearDown() override {
        EventSystem::QuillEventHandler::CleanUpTable();
        TimedEventManager::instance.Reset();
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        EconomyFixture::TearDown();
    }

    static std::int64_t Now() { return engine::Clock::Now(); }

    // The remote value of the schedule; an empty text leaves the key out.
    void Serve(const std::string& text) {
        const std::string key(RemoteConfigKeyName(RemoteConfigKey::Release_Timed_Event_Data_1_0_8));
        if (text.empty())
            remote.erase(key);
        else
            remote[key] = text;
    }
    // Epochs are in seconds, and the doubled braces print as single ones: Serve(100, 200) stores
    // {"startEpoch":100,"endEpoch":200,"canRun":true,"index":0}.
    void Serve(std::int64_t start, std::int64_t end, bool canRun = true, int index = 0) {
        Serve(fmt::format(R"({{"startEpoch":{},"endEpoch":{},"canRun":{},"index":{}}})", start, end, canRun, index));
    }
    // Serve() alone only edits the map; this raise is what tells the manager that a fetch ended,
    // well or badly.
    static void Fetched(bool failed = false) {
        EventSystem::QuillEventHandler::TriggerEvent(failed ? EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG_FAILED
                                                            : EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG);
    }

    // The persistent scene's timedEvent, with the shipped tables; its first frame finds the player data.
    TimedEventManager& Start() {
        // The timer and both tables are in place before the first frame runs, so the manager never
        // runs a frame without them.
        auto object = engine::Object::Create("TimedEventManager");
        auto timer = object->Add<LiteTimer>();
        timedEvent = object->Add<TimedEventManager>();
        timedEvent->eventTimer = timer;
        timedEvent->timedEventData = tables.timedEventData;
        timedEvent->timedEventChestRewardsData = tables.timedEventChestRewardsData;
        engine::World::RunFrames(1);
        return *timedEvent;
    }
    // Time passes while the game runs.
    static void Play(double seconds, int frames = 1) {
        // Each frame gets the difference of two running totals, so rounding never adds up. Play(1,
        // 60) advances 16, 17, 17 and so on, and the sum is exactly 1000 milliseconds.
        const auto total = static_cast<std::int64_t>(seconds * 1000);
        for (int i = 0; i < frames; ++i) {
            engine::Clock::Advance(total * (i + 1) / frames - total * i / frames);
            engine::World::RunFrame(seconds / frames);
        }
    }
    static void Win(int times = 1) {
        for (int i = 0; i < times; ++i)
            EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAYER_WON);
    }
    // Sets the number and its text key together so that they agree: level 20 gives "20_0".
    static void Reach(int level) {
        GlobalVariables::HighestUnlockedLevel = level;
        GlobalVariables::HighestUnlockedLevelKey = std::to_string(level) + "_0";
    }
    // Reads the stored preference and not the manager, so it shows what a restart would find; no
    // entry counts as 0.
    static int Levels() { return PlayerPrefWrapper::GetPlayerPrefsInt(Key::levels_completed_for_the_timed_event, 0); }
    static bool Completed() { return TimedEventManager::IsCompleted(); }
    static bool Claimed() { return TimedEventManager::IsClaimed(); }
    static int Coins() { return PlayerResourceManager::GetBalance(StoreItems::COINS_ITEM_ID); }

    // A player at level 20 inside a running event with `wins` counted.
    void RunningEventWith(int wins) {
        // The order matters: the level must be past the gate when the schedule is evaluated, and
        // the wins must come after that, because a locked player's wins are not counted.
        Reach(20);
        Serve(Now() - kHour, Now() + kDay);
        Start();
        Fetched();
        Win(wins);
    }

    std::map<std::string, std::string> remote;
    TimedEventTables tables;
    engine::Ref<TimedEventManager> timedEvent;
    engine::Ref<LivesManager> lives;
    EventTally halted, stateChanged, claimed, dataChanged;
};

}  // namespace Quillon::testing
