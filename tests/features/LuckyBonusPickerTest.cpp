/*
 * Tests the picker that decides which face each picked tile shows, and the ladder of rewards.
 * Tries sets the luck: at 1 the picker helps faces into triples, from 2 to 5 it keeps a third
 * equal face from forming. Most picker tests replace its random source, with a fixed script for
 * exact cases or seeded draws for many runs, then read its lists of matched and unmatched faces.
 * What a pick returns depends on the picks before it, so their order counts until a reset.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "features/lucky_bonus/LuckyBonusProbabilityController.h"
#include "features/lucky_bonus/LuckyBonusRewardData.h"

namespace Quillon::testing {
namespace {

class LuckyBonusPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        picker = engine::Object::Create("Picker")->Add<LuckyBonusProbabilityController>();
        Pictures(8);
    }
    void TearDown() override { engine::World::Reset(); }

    void Pictures(int n) {
        picker->tileImages.clear();
        for (int i = 0; i < n; ++i)
            picker->tileImages.push_back("art/tiles/" + std::to_string(i) + ".svg");
        picker->selectedTileImagesCountDict.clear();
        picker->Reset();
    }
    // The random draws come from `draws` in order.
    void Script(std::deque<int> draws) {
        // Both ends of a draw's range are allowed values. Once the script has run out a draw gives
        // low, so one draw too many can change the result but does not fail by itself.
        script = std::move(draws);
        picker->random = [this](int low, int high) {
            if (script.empty()) return low;
            int value = script.front();
            script.pop_front();
            EXPECT_GE(value, low);
            EXPECT_LE(value, high);
            return value;
        };
    }

    engine::Ref<LuckyBonusProbabilityController> picker;
    std::deque<int> script;
};

TEST_F(LuckyBonusPickerTest, AtFullLuckTheFacesFormTriples) {
    picker->Tries = 1;
    // The first two picks use 5 and 2. The third and fourth follow from the recorded faces, which
    // leaves 2 and 3 for the fifth pick.
    Script({5, 2, 2, 3});
    EXPECT_EQ(picker->GetTileImageIndex(), 5);
    EXPECT_EQ(picker->GetTileImageIndex(), 2);
    // Two unmatched faces recorded: the most picked, ties to the lower id.
    EXPECT_EQ(picker->GetTileImageIndex(), 2);
    EXPECT_EQ(picker->GetTileImageIndex(), 2);
    EXPECT_EQ(picker->selectedTileImagesCountDict[2], 0);
    EXPECT_EQ(picker->matchFoundTileImageIds, std::vector<int>{2});
    EXPECT_EQ(picker->bottomTileImagesIds, std::vector<int>{5});
    // A matched picture is not drawn again in the attempt: the draw of 2 is repeated.
    EXPECT_EQ(picker->GetTileImageIndex(), 3);
}

TEST_F(LuckyBonusPickerTest, BelowFullLuckNoThirdFaceEverForms) {
    for (int n : {8, 5}) {
        Pictures(n);
        picker->Tries = 3;
        Script({4, 4, 4});
        EXPECT_EQ(picker->GetTileImageIndex(), 4);
        EXPECT_EQ(picker->GetTileImageIndex(), 4);
        // A third 4 would complete a triple, so the next picture is taken: 5 out of eight, and 0
        // out of five, where 4 is the last index.
        EXPECT_EQ(picker->GetTileImageIndex(), (4 + 1) % n) << n;
    }
    // Whatever the draws, four faces never hold a triple.
    for (int tries = 2; tries <= 5; ++tries)
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Pictures(8);
            engine::Random random(seed);
            // The picker counts high as a valid draw, hence the + 1 for Range.
            picker->random = [&](int low, int high) { return random.Range(low, high + 1); };
            picker->Tries = tries;
            for (int i = 0; i < 4; ++i)
                picker->GetTileImageIndex();
            ASSERT_TRUE(picker->matchFoundTileImageIds.empty()) << tries << " " << seed;
        }
}

// What the bar holds at the end of a full board at full luck, for a board of `tiles` faces.
std::vector<int> PlayBoard(LuckyBonusProbabilityController& picker, std::uint64_t seed, int tiles, bool steered,
                           std::size_t& mostUnmatched) {
    engine::Random random(seed);
    picker.random = [&](int low, int high) { return random.Range(low, high + 1); };
    picker.Reset();
    picker.Tries = 1;
    int left = tiles;
    // The function reads left by reference, so the picker sees the count fall. It still includes
    // the tile being picked: 12 at the first pick of a board of 12, 1 at the last. An empty
    // function turns the steering off.
    picker.tilesLeftToPick = steered ? std::function<int()>([&] { return left; }) : std::function<int()>();
    mostUnmatched = 0;
    for (; left > 0; --left) {
        picker.GetTileImageIndex();
        mostUnmatched = std::max(mostUnmatched, picker.bottomTileImagesIds.size());
    }
    return picker.bottomTileImagesIds;
}

TEST_F(LuckyBonusPickerTest, AtFullLuckEveryBoardEndsWithAnEmptyBar) {
    std::size_t most = 0;
    int unsteeredLeftovers = 0;
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        // Twelve is a multiple of three, so an empty bar can be reached. The same seeds are played
        // with and without steering, which shows that the steering is what prevents leftovers.
        EXPECT_TRUE(PlayBoard(*picker, seed, 12, true, most).empty()) << seed;
        EXPECT_LE(most, 3u) << seed;  // the bar never holds a fourth unmatched tile: no loss
        if (!PlayBoard(*picker, seed, 12, false, most).empty()) ++unsteeredLeftovers;
    }
    // Left to the triples alone, some boards end with faces that can never clear.
    EXPECT_GT(unsteeredLeftovers, 0);
}

TEST_F(LuckyBonusPickerTest, TheRandomDrawIsBoundedAndLuckDropsToOne) {
    Pictures(3);
    picker->matchFoundTileImageIds = {0, 2};
    picker->random = [](int, int) { return 0; };  // always a matched picture
    // Only 1 is free while the source keeps giving 0, so the redraws have to stop at some point
    // and settle on the free picture.
    EXPECT_EQ(picker->GetRandomTileImage(), 1);
    picker->matchFoundTileImageIds = {0, 1, 2};
    const int drawn = picker->GetRandomTileImage();  // nothing allowed: still an answer
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 3);

    std::set<int> seen;
    picker->random = {};
    for (int i = 0; i < 400; ++i) {
        picker->NewLuckyReward();
        seen.insert(picker->Tries);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));

    picker->Tries = 3;
    picker->GetTileImageIndex();
    picker->OnTryAgain();
    EXPECT_EQ(picker->Tries, 2);
    EXPECT_TRUE(picker->bottomTileImagesIds.empty());
    // The first of these goes from 2 to 1, and the second leaves it at 1.
    picker->OnTryAgain();
    picker->OnTryAgain();
    EXPECT_EQ(picker->Tries, 1);

    // Fewer tries mean better odds; 0 and 6 lie just outside the range and give the text "null".
    const std::pair<int, const char*> labels[] = {{0, "null"}, {1, "100%"}, {2, "75%"}, {3, "50%"},
                                                  {4, "25%"},  {5, "0%"},   {6, "null"}};
    for (auto [tries, label] : labels)
        EXPECT_EQ(LuckyBonusProbabilityController::GetProbability(tries), label);
}

TEST(LuckyBonusLadderTest, FiveRungsEachPayingItsOwnReward) {
    const auto ladder = LuckyBonusRewardData().GetLuckyBonusRewardList();
    ASSERT_EQ(ladder.size(), 5u);
    const std::pair<RewardType, int> single[] = {{RewardType::ShufflePowerups, 1},
                                                 {RewardType::UndoPowerups, 1},
                                                 {RewardType::Coin, 100},
                                                 {RewardType::Coin, 50},
                                                 {RewardType::Return3Powerups, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ladder[i].rewardIndex, i);
        EXPECT_EQ(ladder[i].isRepresentedAsChest, i == 2 ? 1 : 0);
        // Rung 2 is a chest of three rewards, yet asked for a single one it gives the 100 coins.
        EXPECT_EQ(GetRewardTypeValue(ladder[i]), single[i]) << i;
    }
    EXPECT_EQ(ChestContents(ladder[2]),
              (std::vector<std::pair<RewardType, int>>{
                  {RewardType::Coin, 100}, {RewardType::Return3Powerups, 1}, {RewardType::UndoPowerups, 1}}));
    // The priority of a single reward, and a rung that pays nothing.
    EXPECT_EQ(GetRewardTypeValue({.lifeInfinite = 2, .buildCurrency = 3}), (std::pair{RewardType::BuildCurrency, 3}));
    // Infinite life gives way to build currency but comes before the undo powerup.
    EXPECT_EQ(GetRewardTypeValue({.lifeInfinite = 2, .undoPowerup = 4}), (std::pair{RewardType::Lifeinfinity, 2}));
    EXPECT_EQ(GetRewardTypeValue({}), (std::pair{RewardType::Chest, 0}));
}

}  // namespace
}  // namespace Quillon::testing
