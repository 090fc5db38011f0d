#pragma once

// The chest tracks. The level-complete screen pushes a due chest and raises its unlock event; the
// manager builds the chest's reward list from the authored tables (or, past the tables' last levels,
// from the recurring lists in turn), opens the chest reward screen with it, and on Claim records the
// track's progress and raises the event that lets the level-complete screen go on. A chest asked for
// while the previous one is still fading out opens once that one has gone.
//
// Every unlock ends in a claimed event, also one whose chest has nothing to open, so the level-complete
// screen always reaches its buttons.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "economy/chests/ChestAnimator.h"
#include "economy/tables/ChestTables.h"
#include "economy/tables/GameTables.h"
#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

// A chest asset: its type, its table of amounts and, for the journey chest, its collection table.
struct ChestRewards : ChestBase {
    CollectionReward collectionReward;

    // The collection of that level; callers test that collectionReward contains it first.
    const JourneyRewardCollection& GetJourneyRewardCollectionReward(int level) const;
};

struct LevelRangeHolder {
    std::string name;
    std::int32_t lowRange = 0;
    std::int32_t highRange = 0;
};

class ChestManager : public engine::Component {
public:
    using Rewards = std::vector<ChestAnimator::Reward>;

    static inline engine::Ref<ChestManager> Instance;

    // Entry 0 the level chest, entry 1 the journey chest.
    std::vector<ChestRewards> chests;
    // The fortune-path reward asset, pushed for a due fortune chest.
    ChestRewards fortunePathChest;
    std::vector<ChestRewards> chestStack;
    CollectionRewardRecurring collectionReward;
    ChestRewardData levelChestData;
    JourneyRewardCollection journeyRewardCollection;
    std::int32_t levelRange = 10;
    std::int32_t tempLevelHolder = 0;
    std::int32_t index = 0;
    std::int32_t rangeFactor = 0;
    std::vector<LevelRangeHolder> levels;

    // Takes the chest tables of the loaded content.
    void SetTables(const GameTables& tables);

    // What the level-complete screen pushes before it raises an unlock event.
    void PushChest(ChestType type);
    bool IsChestStackEmpty() const { return chestStack.empty(); }

    void EnableChestOpening(std::int32_t level, engine::Ref<engine::Object> rect);
    void OpenJourneyChest(engine::Ref<engine::Object> rect);
    void OpenFortuneChest(std::int32_t streak, engine::Ref<engine::Object> rect);
    std::int32_t GetChestRanges(std::int32_t customLevel);

    // The rewards of a table chest: each non-zero amount, coins first.
    static Rewards TableRewards(const ChestRewardData& data);
    // One reward for each entry of a recurring list, zero amounts included.
    static Rewards RecurringRewards(const RecurringReward& entry);
    // The stored recurring position, or 0 when it lies outside a list of that length.
    static std::int32_t RecurringIndex(std::int32_t stored, std::size_t length);

    static constexpr std::int32_t kFirstRecurringLevelChest = 906;
    static constexpr std::int32_t kFirstRecurringJourneyChest = 912;
    static constexpr std::int32_t kMaxFortuneStreak = 30;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Opening {
        engine::Ref<engine::Object> origin;
        Rewards rewards;
        std::function<void()> claim;
        ChestType type = ChestType::None;
    };
    void OnUnlockLevelChest(const EventSystem::Payload& arg);
    void OnUnlockJourneyChest(const EventSystem::Payload& arg);
    void OnUnlockFortuneChest(const EventSystem::Payload& arg);
    void OpenChestScreen(Opening opening);
    bool TryOpen();
    void PopChest();
    void LevelChestClaimed();
    void ReportRewards(const Rewards& rewards, ChestType source) const;
    void ReportTableRewards(const ChestRewardData& data) const;

    std::deque<Opening> waiting_;
    bool opening_ = false;
};

}  // namespace Quillon
