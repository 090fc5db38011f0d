/*
 * Turns an unlock event into one opening of the chest screen and, on Claim, into the event that
 * moves the level-complete flow on. An unlock handler reads the origin object from the payload, an
 * opening method builds the reward list, and OpenChestScreen queues it with its claim action.
 * TryOpen hands the front of the queue to the screen once that has loaded, and Update retries it.
 * chestStack, filled by PushChest before the event, tells LevelChestClaimed whether another chest
 * follows and OpenFortuneChest what to open. SetTables has to run before chests are pushed or
 * looked up.
 */
#include "economy/chests/ChestManager.h"

#include <algorithm>
#include <exception>

#include "board/level/PowerUpType.h"
#include "economy/chests/ChestRewardScreen.h"
#include "economy/chests/ChestServices.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

// Reads the global on each call, so a claim action gets the level selected at the time of the
// claim, not at the opening.
int CurrentLevel() {
    return GlobalVariables::CurrentSelectedLevelIndex;
}

// The pointer form of any_cast gives null instead of throwing, so a payload that is no table, a
// missing key or a value of another type all end in an empty reference. The stored type has to be
// exactly Ref<Object>.
engine::Ref<engine::Object> OriginOf(const EventSystem::Payload& arg, const std::string& key) {
    const auto* table = std::any_cast<EventSystem::PayloadTable>(&arg);
    if (!table) return {};
    auto found = table->find(key);
    if (found == table->end()) return {};
    if (const auto* object = std::any_cast<engine::Ref<engine::Object>>(&found->second)) return *object;
    return {};
}

// A payload of the wrong kind reads as a streak of 0.
int StreakOf(const EventSystem::Payload& arg) {
    // A missing key gives 0 as well, and so does a number stored as a long or a float, because
    // any_cast does not convert.
    const auto* table = std::any_cast<EventSystem::PayloadTable>(&arg);
    if (!table) return 0;
    auto found = table->find("fortune_streak");
    if (found == table->end()) return 0;
    if (const auto* value = std::any_cast<int>(&found->second)) return *value;
    return 0;
}

ChestAnimator::Reward MakeReward(RewardType type, std::int32_t value) {
    return {
        .rewardType = type, .rewardId = {}, .rewardSprite = ChestServices::RewardSprite(type), .rewardValue = value};
}

}  // namespace

const JourneyRewardCollection& ChestRewards::GetJourneyRewardCollectionReward(int level) const {
    return collectionReward.At(std::to_string(level));
}

void ChestManager::SetTables(const GameTables& tables) {
    // The positions matter: PushChest picks the entries by index, and EnableChestOpening relies on
    // the level chest coming first.
    chests.assign(2, ChestRewards{});
    // The cast assigns only the ChestBase part. The type is set afterwards because the assignment
    // overwrites the whole base.
    static_cast<ChestBase&>(chests[0]) = tables.levelChests;
    chests[0].chestType = ChestType::LevelChest;
    chests[1].chestType = ChestType::JourneyChest;
    chests[1].collectionReward = tables.journey;
    static_cast<ChestBase&>(fortunePathChest) = tables.fortuneChests;
    fortunePathChest.chestType = ChestType::FortunePathChest;
    collectionReward = tables.recurring;
}

// With coins 50, undoPowerups 2 and the rest 0 the list is Coin 50, then UndoPowerups 2.
// ReportTableRewards reads the same five fields, so a new kind of amount has to be added in both.
ChestManager::Rewards ChestManager::TableRewards(const ChestRewardData& data) {
    Rewards rewards;
    for (auto [type, amount] : {std::pair{RewardType::Coin, data.coins},
                                {RewardType::Return3Powerups, data.returnPowerups},
                                {RewardType::UndoPowerups, data.undoPowerups},
                                {RewardType::ShufflePowerups, data.shuflePowerups},
                                {RewardType::LifeUnlimitedForMin, data.unlimtedLife}})
        if (amount != 0) rewards.push_back(MakeReward(type, amount));
    return rewards;
}

ChestManager::Rewards ChestManager::RecurringRewards(const RecurringReward& entry) {
    Rewards rewards;
    for (const Reward& reward : entry.chestRewards)
        rewards.push_back(MakeReward(reward.rewardType, reward.rewardValue));
    return rewards;
}

// Makes the recurring lists go round. Callers store i + 1 without wrapping: with 3 entries,
// opening entry 2 stores 3, and the next read finds 3 outside the list and starts again at 0.
// Callers rule out an empty list first, since 0 is returned for that too.
std::int32_t ChestManager::RecurringIndex(std::int32_t stored, std::size_t length) {
    if (stored < 0 || static_cast<std::size_t>(stored) >= length) return 0;
    return stored;
}

void ChestManager::Awake() {
    Instance = this;
}

void ChestManager::OnEnable() {
    Instance = this;
    QuillEventHandler::AddListener(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST, {this, &ChestManager::OnUnlockLevelChest}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST, {this, &ChestManager::OnUnlockJourneyChest},
                                   5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_UNLOCK_FORTUNE_CHEST, {this, &ChestManager::OnUnlockFortuneChest},
                                   5);
}

void ChestManager::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_UNLOCK_LEVEL_CHEST, {this, &ChestManager::OnUnlockLevelChest});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_UNLOCK_JOURNEYCHEST,
                                      {this, &ChestManager::OnUnlockJourneyChest});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_UNLOCK_FORTUNE_CHEST,
                                      {this, &ChestManager::OnUnlockFortuneChest});
    // Cleared only while it still points here, so a newer manager that has taken over Instance
    // keeps it.
    if (Instance.Get() == this) Instance.Reset();
    // Disabling is final: the object goes with it, and so do the queue and the stack.
    engine::Object::Destroy(GetObjectRef());
}

void ChestManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// Stores a copy, so a later SetTables does not change a chest already pushed. Before SetTables has
// run, a level or journey push does nothing; types without a case are ignored too.
void ChestManager::PushChest(ChestType type) {
    switch (type) {
        case ChestType::LevelChest:
            if (!chests.empty()) chestStack.push_back(chests[0]);
            return;
        case ChestType::JourneyChest:
            if (chests.size() > 1) chestStack.push_back(chests[1]);
            return;
        case ChestType::FortunePathChest: chestStack.push_back(fortunePathChest); return;
        default: return;
    }
}

void ChestManager::PopChest() {
    if (!chestStack.empty()) chestStack.pop_back();
}

// Gives the block of levelRange levels that a level belongs to, counted from 0, with the last
// level of a block still inside it. With levelRange 10, levels 1 to 10 give 0, level 20 gives 2 -
// 1 = 1 and level 21 gives 2; level 0 gives -1.
std::int32_t ChestManager::GetChestRanges(std::int32_t customLevel) {
    tempLevelHolder = customLevel;
    if (levelRange == 0) return 0;
    std::int32_t range = customLevel / levelRange;
    if (customLevel % levelRange == 0) range -= 1;
    return range;
}

void ChestManager::OnUnlockLevelChest(const EventSystem::Payload& arg) {
    EnableChestOpening(CurrentLevel(), OriginOf(arg, "level_chest_rect"));
}

void ChestManager::OnUnlockJourneyChest(const EventSystem::Payload& arg) {
    QuillonUtils::Log("--------CheckForJourneyChestEnabling----------");
    OpenJourneyChest(OriginOf(arg, "journey_chest_rect"));
}

void ChestManager::OnUnlockFortuneChest(const EventSystem::Payload& arg) {
    int streak = StreakOf(arg);
    // A streak above the limit starts over instead of being capped: 30 stays 30, 31 becomes 0.
    if (streak > kMaxFortuneStreak) streak = 0;
    OpenFortuneChest(streak, OriginOf(arg, "fortune_chest_rect"));
}

// Decides what follows a level chest. A chest still on the stack, or any level from 912 on, sends
// the flow to the journey chest; otherwise the level chest's own claimed event ends it.
void ChestManager::LevelChestClaimed() {
    if (!chestStack.empty() || CurrentLevel() >= kFirstRecurringJourneyChest) {
        QuillEventHandler::TriggerEvent(EventID::EVENT_ON_JOURNEY_CHEST_REWARD);
        return;
    }
    chestStack.clear();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED);
}

void ChestManager::EnableChestOpening(std::int32_t level, engine::Ref<engine::Object> rect) {
    Rewards rewards;
    // Runs on Claim. Progress is written only at the level expected next: with
    // nextLevelChestReward 20, a claim at level 20 stores 20 and a claim at another level stores
    // nothing. LevelChestClaimed is called in both cases.
    auto claim = [this] {
        int current = CurrentLevel();
        if (GlobalVariables::nextLevelChestReward == current) {
            QuillonUtils::LogError("Setting last_level_chest_reward" + std::to_string(current));
            PlayerPrefWrapper::SetPlayerPrefsInt(Key::last_level_chest_reward, current);
        }
        LevelChestClaimed();
    };
    // Level 905 is the last one served from the table. Journey chests switch later, at 912, so at
    // levels 906 to 911 the level chest is recurring while the journey chest still comes from its
    // table.
    if (level < kFirstRecurringLevelChest) {
        // The level entry comes first, so a hit there leaves the loop before the journey entry is
        // seen. On a miss the journey entry is reached and the flow goes straight to the journey
        // chest.
        for (const ChestRewards& entry : chests) {
            if (entry.chestType == ChestType::LevelChest) {
                if (entry.chestDataHolder.chestRewardDictionary.contains(level)) break;
            } else if (entry.chestType == ChestType::JourneyChest) {
                QuillEventHandler::TriggerEvent(EventID::EVENT_ON_JOURNEY_CHEST_REWARD);
                return;
            }
        }
        // Without a level entry the screen opens with an empty list, so there is still a Claim to
        // carry the flow on.
        if (chests.empty() || chests[0].chestType != ChestType::LevelChest) {
            OpenChestScreen({rect, {}, claim, ChestType::LevelChest});
            return;
        }
        QuillonUtils::LogError("Entering level chest pop");
        const ChestRewards* levelChest = nullptr;
        for (const ChestRewards& entry : chests)
            if (entry.chestType == ChestType::LevelChest) {
                levelChest = &entry;
                break;
            }
        if (!levelChest || !levelChest->chestDataHolder.chestRewardDictionary.contains(level)) {
            // Nothing to open: the level-complete screen still hears that this chest is done.
            LevelChestClaimed();
            return;
        }
        // levelChest points into chests, not chestStack, so the pop does not touch it. The pop has
        // to come before Claim, since LevelChestClaimed takes a non-empty stack to mean that
        // another chest is waiting.
        levelChestData = levelChest->GetGenericChestRewards(level);
        PopChest();
        rewards = TableRewards(levelChestData);
        ReportTableRewards(levelChestData);
        OpenChestScreen({rect, std::move(rewards), claim, ChestType::LevelChest});
        return;
    }

    if (collectionReward.levelRewards.empty()) {
        LevelChestClaimed();
        return;
    }
    std::int32_t i = RecurringIndex(PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_level_chest_reward_index, 0),
                                    collectionReward.levelRewards.size());
    QuillonUtils::Log("  chestRewards.Count " + std::to_string(collectionReward.levelRewards.size()) +
                      " getLastRewardIndex " + std::to_string(i));
    rewards = RecurringRewards(collectionReward.levelRewards[static_cast<std::size_t>(i)]);
    // Moves on when the chest is queued, not when it is claimed, so the next recurring chest takes
    // the following entry either way.
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::last_level_chest_reward_index, i + 1);
    ReportRewards(rewards, ChestType::LevelChest);
    OpenChestScreen({rect, std::move(rewards), claim, ChestType::LevelChest});
}

void ChestManager::OpenJourneyChest(engine::Ref<engine::Object> rect) {
    int level = CurrentLevel();
    Rewards rewards;
    if (level >= kFirstRecurringJourneyChest) {
        try {
            // Thrown to reach the handler below, which only logs: the screen then opens with no
            // rewards, and its Claim still raises the claimed event.
            if (collectionReward.journeyRewards.empty()) throw std::out_of_range("the recurring journey list is empty");
            std::int32_t i =
                RecurringIndex(PlayerPrefWrapper::GetPlayerPrefsInt(Key::last_journey_chest_reward_index, 0),
                               collectionReward.journeyRewards.size());
            rewards = RecurringRewards(collectionReward.journeyRewards[static_cast<std::size_t>(i)]);
            PlayerPrefWrapper::SetPlayerPrefsInt(Key::last_journey_chest_reward_index, i + 1);
            ReportRewards(rewards, ChestType::JourneyChest);
        } catch (const std::exception& error) {
            QuillonUtils::LogError(std::string("Exception: ") + error.what());
        }
    } else {
        const ChestRewards* journey = nullptr;
        for (const ChestRewards& entry : chests)
            if (entry.chestType == ChestType::JourneyChest) {
                journey = &entry;
                break;
            }
        // Popped before the lookup, so a level without a collection uses up the pushed chest too.
        // The event raised in that case replaces the one from Claim, as no screen opens.
        PopChest();
        if (!journey || !journey->collectionReward.Contains(std::to_string(level))) {
            QuillEventHandler::TriggerEvent(EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED);
            QuillonUtils::Log("----RETURNING---");
            return;
        }
        journeyRewardCollection = journey->GetJourneyRewardCollectionReward(level);
        rewards.push_back({.rewardType = RewardType::Theme,
                           .rewardId = journeyRewardCollection.themeReward.rewardId,
                           .rewardSprite = journeyRewardCollection.themeReward.rewardSprite,
                           .rewardValue = 0});
        for (const RewardData& tile : journeyRewardCollection.tileRewards)
            rewards.push_back(
                {.rewardType = RewardType::Tile, .rewardId = tile.rewardId, .rewardSprite = tile.rewardSprite});
        // Recorded as the chest is queued, whereas last_journey_chest_reward waits for Claim.
        if (auto storage = StorageManager::Instance()) storage->CollectionChestRewarded(level);
    }
    OpenChestScreen({rect, std::move(rewards),
                     [this] {
                         int current = CurrentLevel();
                         if (GlobalVariables::nextJourneyChestReward == current)
                             PlayerPrefWrapper::SetPlayerPrefsInt(Key::last_journey_chest_reward, current);
                         // The journey chest ends the sequence, so the stack is emptied. The
                         // recurring path does not pop, and its pushed chest is removed here.
                         chestStack.clear();
                         QuillEventHandler::TriggerEvent(EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED);
                     },
                     ChestType::JourneyChest});
}

void ChestManager::OpenFortuneChest(std::int32_t streak, engine::Ref<engine::Object> rect) {
    if (chestStack.empty()) {
        // No chest was pushed: the level-complete screen still gets its buttons.
        QuillEventHandler::TriggerEvent(EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED);
        return;
    }
    // A copy, because pop_back destroys the element that back() refers to. The streak takes the
    // place of the level as the key into its table.
    ChestRewards top = chestStack.back();
    chestStack.pop_back();
    levelChestData = top.GetGenericChestRewards(streak);
    OpenChestScreen({rect, TableRewards(levelChestData),
                     [this] {
                         chestStack.clear();
                         QuillEventHandler::TriggerEvent(EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED);
                     },
                     ChestType::FortunePathChest});
}

void ChestManager::ReportTableRewards(const ChestRewardData& data) const {
    QuillonUtils::Log("RewardAnalytics ");
    auto tracker = QuillonAnalyticsCurrencyTracker::pInstance();
    if (!tracker) return;
    constexpr std::string_view source = "LevelChest";
    tracker->UpdateCoins(source, data.coins, false);
    tracker->UpdateLives(source, data.unlimtedLife, false);
    tracker->UpdatePowerups(source, PowerUpType::Mixer, data.shuflePowerups, false);
    tracker->UpdatePowerups(source, PowerUpType::Undo, data.undoPowerups, false);
    tracker->UpdatePowerups(source, PowerUpType::Super_Undo, data.returnPowerups, false);
}

void ChestManager::ReportRewards(const Rewards& rewards, ChestType source) const {
    // A recurring chest reports the amounts it grants, by the same five kinds as a table chest.
    ChestRewardData granted;
    // Entries of one kind are summed, so Coin 50 and Coin 100 are reported as 150. Types outside
    // the five are skipped.
    for (const auto& reward : rewards) {
        switch (reward.rewardType) {
            case RewardType::Coin: granted.coins += reward.rewardValue; break;
            case RewardType::Return3Powerups: granted.returnPowerups += reward.rewardValue; break;
            case RewardType::UndoPowerups: granted.undoPowerups += reward.rewardValue; break;
            case RewardType::ShufflePowerups: granted.shuflePowerups += reward.rewardValue; break;
            case RewardType::LifeUnlimitedForMin: granted.unlimtedLife += reward.rewardValue; break;
            default: break;
        }
    }
    QuillonUtils::Log("RewardAnalytics ");
    auto tracker = QuillonAnalyticsCurrencyTracker::pInstance();
    if (!tracker) return;
    std::string name = source == ChestType::JourneyChest ? "JourneyChest" : "LevelChest";
    tracker->UpdateCoins(name, granted.coins, false);
    tracker->UpdateLives(name, granted.unlimtedLife, false);
    tracker->UpdatePowerups(name, PowerUpType::Mixer, granted.shuflePowerups, false);
    tracker->UpdatePowerups(name, PowerUpType::Undo, granted.undoPowerups, false);
    tracker->UpdatePowerups(name, PowerUpType::Super_Undo, granted.returnPowerups, false);
}

void ChestManager::OpenChestScreen(Opening opening) {
    waiting_.push_back(std::move(opening));
    TryOpen();
}

// True means that a screen change was requested, not that the chest is showing. opening_ keeps a
// second request from going out while one is loading.
bool ChestManager::TryOpen() {
    if (opening_ || waiting_.empty()) return false;
    auto manager = ScreenManager::Instance;
    if (!manager) return false;
    // The chest screen of the last chest is still up (fading out): this one waits until it has gone.
    if (ChestRewardScreen::Instance || manager->GetCurrentScreen() == Window::ChestRewardScreen) return false;
    opening_ = true;
    // Shared with the callback, which may run inside ChangeScreen or after this function has
    // returned, when a plain local would be gone.
    auto token = std::make_shared<bool>(false);
    manager->ChangeScreen(Window::ChestRewardScreen, ScreenType::Additive, false, [this, token] {
        *token = true;
        opening_ = false;
        if (waiting_.empty()) return;
        // The chest leaves the queue only here, once the load has completed, so a load that is
        // given up keeps it in front for the next try.
        Opening next = std::move(waiting_.front());
        waiting_.pop_front();
        auto screen = ChestRewardScreen::Instance;
        if (!screen) return;
        screen->ShowChestRewardFromPosition(next.origin, std::move(next.rewards), std::move(next.claim), next.type);
    });
    // A request the window manager dropped is tried again on a later frame.
    if (!*token && manager->GetCurrentScreen() != Window::ChestRewardScreen) opening_ = false;
    return true;
}

void ChestManager::Update() {
    // A load that the window manager gave up (a full screen landed while it loaded, or the screen could
    // not be built) never completes: its chest is still waiting, and is tried again.
    if (opening_ && !ChestRewardScreen::Instance) {
        // While the window is on the additive stack the load still counts as under way, and
        // opening_ stays set so that no second request goes out.
        auto manager = ScreenManager::Instance;
        if (!manager ||
            std::ranges::find(manager->AdditiveStack(), Window::ChestRewardScreen) == manager->AdditiveStack().end())
            opening_ = false;
    }
    if (!waiting_.empty()) TryOpen();
}

}  // namespace Quillon
