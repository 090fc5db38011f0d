/*
 * Builds the stage for the chest tests: a launched economy, GameOverScreen as the window
 * underneath, and a ChestManager with reward tables small enough to check by hand. A test
 * typically raises an unlock event, runs a few frames until the chest screen exists, plays the
 * opening and claims. It then reads the outcome from the event counts, the ad and sound counters
 * and the balances. The hooks and event listeners are process-wide and point into the fixture, so
 * they must be removed before it goes.
 */
#pragma once

#include <map>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestRewardScreen.h"
#include "economy/chests/ChestServices.h"
#include "economy/resources/RewardHandler.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/save/StorageManager.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {

// A launched economy with a window manager, the real chest reward screen, the storage manager and a
// chest manager filled with small tables of the test's own. Counts the chest events it hears.
class ChestFixture : public EconomyFixture, public WindowsWorld {
protected:
    // The order matters: EconomyFixture::SetUp empties the world and the statics, so whatever is
    // created before it would be lost, and the tables must be filled before a test raises an
    // unlock.
    void SetUp() override {
        EconomyFixture::SetUp();
        StartWorld();
        Launch();
        auto managers = engine::Object::Create("Managers");
        managers->Add<RewardHandler>();
        managers->Add<StorageManager>();
        RegisterWindowTemplate(Window::ChestRewardScreen, ChestRewardScreenTemplate);
        ChestServices::hooks = {};
        ChestServices::hooks.showMrecAds = [this](AdPlayedPage) { ++mrecShown; };
        ChestServices::hooks.hideMrecAds = [this] { ++mrecHidden; };
        ChestServices::hooks.playSfx = [this](int clip, float) { sounds.push_back(clip); };
        heard.Start();

        chestManager = engine::Object::Create("ChestManager")->Add<ChestManager>();
        ChestRewards level;
        level.chestType = ChestType::LevelChest;
        // The key is the level. The amounts are coins, Return3, undo, shuffle and minutes of
        // unlimited life, so level 50 pays 100 coins, 1 undo and 30 minutes.
        level.chestDataHolder.chestRewardDictionary[50] = {"", 100, 0, 1, 0, 30};
        level.chestDataHolder.chestRewardDictionary[60] = {"", 10, 1, 1, 1, 0};  // four rewards
        level.chestDataHolder.chestRewardDictionary[70] = {};                    // none
        ChestRewards journey;
        journey.chestType = ChestType::JourneyChest;
        JourneyRewardCollection collection;
        collection.themeReward.rewardId = "bg_4";
        collection.themeReward.rewardSprite = "art/themes/bg_4.svg";
        collection.tileRewards = {{"Tulip", "art/tiles/tulip.svg"}, {"Fern", "art/tiles/fern.svg"}};
        // Journey collections are keyed by the level as text. Level 40 gives three rewards, the
        // theme and two tiles; level 41 has no entry.
        journey.collectionReward.journeyRewardHolder = {{"40", collection}};
        // Tests rely on this order: chests[0] is the level chest, chests[1] the journey chest, and
        // resize(1) drops the latter.
        chestManager->chests = {level, journey};
        chestManager->fortunePathChest.chestType = ChestType::FortunePathChest;
        // Here the key is the streak: 0 pays 25 coins and 3 pays 50, so the amount tells which
        // entry was read.
        chestManager->fortunePathChest.chestDataHolder.chestRewardDictionary[0] = {"", 25, 0, 0, 0, 0};
        chestManager->fortunePathChest.chestDataHolder.chestRewardDictionary[3] = {"", 50, 1, 0, 0, 0};
        // The recurring lists are read by position. The zero coins in the second entry show that
        // these amounts are not filtered as the table's are.
        chestManager->collectionReward.levelRewards = {{{{RewardType::Coin, 40}}},
                                                       {{{RewardType::UndoPowerups, 2}, {RewardType::Coin, 0}}}};
        chestManager->collectionReward.journeyRewards = {{{{RewardType::ShufflePowerups, 3}}}};

        Open(Window::GameOverScreen, ScreenType::Replace);
        Settle();
        GlobalVariables::nextLevelChestReward = 905;
        GlobalVariables::nextJourneyChestReward = 911;
    }
    // Listeners and hooks go first, so nothing that happens while the world stops can reach the
    // counters. The selected level and theme are globals and would otherwise carry over into the
    // next test.
    void TearDown() override {
        heard.Stop();
        ChestServices::hooks = {};
        StopWorld();
        GlobalVariables::CurrentSelectedLevelIndex = 0;
        GlobalVariables::selectedThemeId.clear();
        EconomyFixture::TearDown();
    }

    // Counts the four events that tell the level-complete screen a chest is done.
    struct Listener {
        std::map<EventID, int> counts;
        // A handler receives the payload but not the event id, so each event has its own method
        // that counts under a fixed id.
        void Level(const EventSystem::Payload&) { ++counts[EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED]; }
        void JourneyNext(const EventSystem::Payload&) { ++counts[EventID::EVENT_ON_JOURNEY_CHEST_REWARD]; }
        void Journey(const EventSystem::Payload&) { ++counts[EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED]; }
        void Fortune(const EventSystem::Payload&) { ++counts[EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED]; }
        using Handler = void (Listener::*)(const EventSystem::Payload&);
        // Start and Stop both walk this table, so what is removed matches what was added.
        std::vector<std::pair<EventID, Handler>> Table() {
            return {{EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED, &Listener::Level},
                    {EventID::EVENT_ON_JOURNEY_CHEST_REWARD, &Listener::JourneyNext},
                    {EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED, &Listener::Journey},
                    {EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED, &Listener::Fortune}};
        }
        void Start() {
            for (auto [id, handler] : Table())
                EventSystem::QuillEventHandler::AddListener(id, {this, handler}, 1);
        }
        void Stop() {
            for (auto [id, handler] : Table())
                EventSystem::QuillEventHandler::RemoveListener(id, {this, handler});
        }
        // An event that was never heard reads 0; the entry this adds to the map leaves Total
        // unchanged.
        int operator[](EventID id) { return counts[id]; }
        int Total() {
            int total = 0;
            for (auto& [id, count] : counts)
                total += count;
            return total;
        }
    };

    // Handlers run inside this call, so counts can be checked right after it without running a
    // frame.
    static void Raise(EventID id, const EventSystem::Payload& payload = {}) {
        EventSystem::QuillEventHandler::TriggerEvent(id, payload);
    }
    engine::Ref<ChestRewardScreen> Screen() { return ChestRewardScreen::Instance; }
    // Runs the opening to its end: the rewards laid out and Claim shown.
    static void PlayOpening() { Frames(420); }
    // The assert leaves only this helper, not the calling test, which goes on after the failure.
    void Claim() {
        ASSERT_TRUE(Screen());
        Screen()->claimButton->Press();
    }
    // Reads the collected balance, where a level chest's payment shows up. A common chest settles
    // into the non-collected balance instead.
    static int Pending(const std::string& id) { return PlayerResourceManager::GetCollectedBalance(id); }

    engine::Ref<ChestManager> chestManager;
    Listener heard;
    int mrecShown = 0;
    int mrecHidden = 0;
    std::vector<int> sounds;
};

}  // namespace Quillon::testing
