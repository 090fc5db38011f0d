/*
 * Checks the chest rules that need no scene, window or saved data: which rewards a table entry
 * gives, where a recurring list resumes, and how cells are sized, timed, placed and moved. Apart
 * from sprite choice and range counting, which use a bare animator or manager, the rules are
 * static functions. Cases are mostly listed as input beside expected result, so a new rule is
 * easiest to cover by adding a row.
 */
#include <gtest/gtest.h>

#include "economy/chests/ChestAnimator.h"
#include "economy/chests/ChestManager.h"

namespace Quillon {
namespace {

// The amounts 100, 0, 1, 0, 30 lose their two zeros and keep their order. The entry 1 to 5 then
// shows all five kinds, which fixes Return3 in second place and shuffle in fourth; an entry with
// no amounts gives an empty list.
TEST(ChestRulesTest, ATableChestShowsEachNonZeroAmountInItsOrder) {
    auto rewards = ChestManager::TableRewards({"", 100, 0, 1, 0, 30});
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].rewardType, RewardType::Coin);
    EXPECT_EQ(rewards[1].rewardType, RewardType::UndoPowerups);
    EXPECT_EQ(rewards[2].rewardType, RewardType::LifeUnlimitedForMin);
    EXPECT_EQ(rewards[2].rewardValue, 30);
    EXPECT_FALSE(rewards[0].rewardSprite.empty());
    auto all = ChestManager::TableRewards({"", 1, 2, 3, 4, 5});
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1].rewardType, RewardType::Return3Powerups);
    EXPECT_EQ(all[3].rewardType, RewardType::ShufflePowerups);
    EXPECT_TRUE(ChestManager::TableRewards({}).empty());
}

// Valid positions run from 0 to length - 1, so 2 of 3 stays 2 while 3 of 3 and -1 become 0. An
// empty list also gives 0, so a caller must check for emptiness before using the result as an
// index.
TEST(ChestRulesTest, AStoredRecurringPositionOutsideItsListReadsZero) {
    struct Case {
        int stored;
        std::size_t length;
        int expected;
    } cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {9, 3, 0}, {-1, 3, 0}, {0, 0, 0}};
    for (auto c : cases)
        EXPECT_EQ(ChestManager::RecurringIndex(c.stored, c.length), c.expected) << c.stored;
}

// Themes get 300, tiles 150 and the rest 200. Minutes are not turned into hours, so 120 reads
// 120:00, and an amount of zero or less gives no text.
TEST(ChestRulesTest, CellsTakeTheirSizeAndAmountFromTheRewardType) {
    using R = ChestAnimator::Reward;
    struct Case {
        R reward;
        float size;
        const char* text;
    } cases[] = {
        {{RewardType::Theme, "bg_2", "", 0}, 300, ""},
        {{RewardType::Tile, "Fern", "", 0}, 150, ""},
        {{RewardType::LifeUnlimitedForMin, "", "", 60}, 200, "60:00"},
        {{RewardType::LifeUnlimitedForMin, "", "", 120}, 200, "120:00"},
        {{RewardType::Coin, "", "", 0}, 200, ""},
        {{RewardType::Coin, "", "", -5}, 200, ""},
        {{RewardType::UndoPowerups, "", "", 3}, 200, "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChestAnimator::CellSize(c.reward.rewardType), c.size);
        EXPECT_EQ(ChestAnimator::AmountText(c.reward), c.text);
    }
}

// Reward i leaves at 0.5 * i seconds and the layout completes when the last one leaves, at 0.5 *
// (count - 1): 4 rewards give 1.5 and 7 give 3. With no rewards completion comes at 0, which lets
// an empty chest go on to Claim.
TEST(ChestRulesTest, RewardsLeaveHalfASecondApartAndCompletionComesWithTheLast) {
    struct Case {
        int count;
        float completeAt;
    } cases[] = {{0, 0}, {1, 0}, {2, 0.5f}, {3, 1.0f}, {4, 1.5f}, {5, 2.0f}, {7, 3.0f}};
    for (auto c : cases) {
        auto layout = ChestAnimator::LayoutFor(c.count);
        ASSERT_EQ(static_cast<int>(layout.moves.size()), c.count);
        EXPECT_FLOAT_EQ(layout.completeAt, c.completeAt) << c.count;
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(layout.moves[i].at, 0.5f * i);
    }
    // Counts without authored slots get distinct slots in rows of at most three.
    for (int count : {4, 6, 7}) {
        auto slots = ChestAnimator::GridSlots(count);
        ASSERT_EQ(static_cast<int>(slots.size()), count);
        // Compares each pair once; slots must lie further apart than the 200 of an ordinary cell.
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                EXPECT_GT((slots[a] - slots[b]).Length(), 200) << count;
    }
}

// With 0.1 of 0.2 seconds gone, t is 0.5 and the straight line is at (50, 25). The curve reads 1
// there, so a height of 100 puts the point at y 125, or at -75 when the direction is -1.
TEST(ChestRulesTest, AnArcIsRaisedByTheClampedCurveAndEndsOnItsTarget) {
    // The key at 2 has the value 2 so that the last case can tell a clamped curve from an
    // unclamped one: y is 150, where it would otherwise be 250.
    auto hump = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}, {2, 2}});
    engine::Vec2 start{0, 0}, end{100, 50};
    auto mid = ChestAnimator::ArcPoint(start, end, 0.1f, 0.2f, hump, 1, 100);
    EXPECT_NEAR(mid.x, 50, 0.01f);
    EXPECT_NEAR(mid.y, 25 + 100, 0.5f);
    auto below = ChestAnimator::ArcPoint(start, end, 0.1f, 0.2f, hump, -1, 100);
    EXPECT_NEAR(below.y, 25 - 100, 0.5f);
    // Past the end t stops at 1 while the curve is read further on and clamped to 1.
    auto past = ChestAnimator::ArcPoint(start, end, 0.4f, 0.2f, hump, 1, 100);
    EXPECT_NEAR(past.x, 100, 0.01f);
    EXPECT_NEAR(past.y, 50 + 100, 0.5f);
}

// Fortune and None have no sprite of their own and fall back to the common one. Each sprite gets a
// different name, so a mix-up between types shows in the result.
TEST(ChestRulesTest, EachChestTypeShowsItsArtAndTheRestTheCommonPair) {
    ChestAnimator animator;
    animator.levelChestClosedSprite = "level";
    animator.journeyChestClosedSprite = "journey";
    animator.customhestClosedSprite = "custom";
    animator.timedEventClosedSprite = "event";
    animator.commonChestClosedSprite = "common";
    animator.commonChestOpenSprite = "common open";
    struct Case {
        ChestType type;
        const char* closed;
    } cases[] = {{ChestType::LevelChest, "level"},
                 {ChestType::JourneyChest, "journey"},
                 {ChestType::CommonChest, "common"},
                 {ChestType::CustomChest, "custom"},
                 {ChestType::FortunePathChest, "common"},
                 {ChestType::TimedEventChest, "event"},
                 {ChestType::None, "common"}};
    for (auto c : cases) {
        animator.chestType = c.type;
        EXPECT_EQ(animator.GetClosedChestSprite(), c.closed);
    }
    animator.chestType = ChestType::FortunePathChest;
    EXPECT_EQ(animator.GetOpenChestSprite(), "common open");
}

// With ranges of 10 levels, 30 gives 2 and not 3, so a range that ends exactly on the level is not
// counted yet; 35 gives 3. The call also leaves the level it was given in tempLevelHolder.
TEST(ChestRulesTest, ChestRangesCountWholeRanges) {
    ChestManager manager;
    manager.levelRange = 10;
    EXPECT_EQ(manager.GetChestRanges(30), 2);
    EXPECT_EQ(manager.GetChestRanges(35), 3);
    EXPECT_EQ(manager.tempLevelHolder, 35);
}

}  // namespace
}  // namespace Quillon
