/*
 * Covers how pictures are dealt onto a board: the tiles are put in order, the number of different
 * pictures is worked out, pictures are filled in by threes and the result is shuffled. The random
 * source is passed in, so a scripted one can fix the draws and record the bounds asked for, which
 * makes exact orders testable. Smaller tests call the single steps of the deal directly, while
 * others run it whole and check that pictures still come in triples. The last ones cover how the
 * shuffle strength falls after mixer use and repeated attempts.
 */
#include "board/rules/PictureDealer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Draws replayed from a script; once it runs out every draw answers 0.
struct ScriptedChance {
    // The draws are consumed front to back through next. Bounds keeps every bound asked for, also
    // after the script has run out, so a test can check the range of each draw.
    std::vector<int> draws;
    std::vector<int> bounds;
    int passes = 0;
    std::size_t next = 0;

    // Both callbacks capture this, so the ScriptedChance must stay alive and in place for as long
    // as the returned source is used. The second callback counts shuffle passes.
    ShuffleSource Source() {
        return {[this] {
                    return DrawBelow([this](int bound) {
                        bounds.push_back(bound);
                        return next < draws.size() ? draws[next++] : 0;
                    });
                },
                [this] { ++passes; }};
    }
};

GridSO Grid() {
    return GridSO::AllAnchors();
}

TilePlacementData At(int layer, int row, int column) {
    // Computes the index directly as row * 13 + column, which matches the row-by-row order of the
    // shipped anchor table: row 2, column 4 gives 30.
    return {static_cast<std::uint8_t>(layer), static_cast<std::uint8_t>(row * 13 + column)};
}

std::vector<std::string> Ids(const std::vector<TileInfo>& tiles) {
    std::vector<std::string> ids;
    for (const auto& tile : tiles)
        ids.push_back(tile.tileId);
    return ids;
}

std::vector<int> Pictures(const std::vector<TileInfo>& tiles) {
    std::vector<int> pictures;
    for (const auto& tile : tiles)
        pictures.push_back(tile.imageId);
    return pictures;
}

TEST(PictureDealerTest, StackTilesAreSpreadSoThatEveryTripleHoldsOne) {
    const auto grid = Grid();
    // Placements 1 and 2 on layer 1, 3 to 6 on layer 0.
    const std::vector<TilePlacementData> board{At(1, 0, 0), At(1, 0, 2), At(0, 2, 0),
                                               At(0, 2, 2), At(0, 2, 4), At(0, 2, 6)};
    // One horizontal stack of 3 tiles joins the 6 board tiles, so there are 9 tiles in three
    // triples.
    const std::vector<std::int32_t> stacks{-1, 3};
    ScriptedChance chance;
    const auto deal =
        PictureDealer::Deal(board, &stacks, grid, {.tileDensity = 3, .totalTilesUnlocked = 9}, chance.Source());
    // Each triple opens with a stack tile and is filled up with two board tiles. Layer 0 is used
    // up before layer 1, so the upper tiles come last. Stack ids read flag, stack, position; board
    // ids read layer, row, column.
    EXPECT_THAT(Ids(deal.tiles),
                ElementsAre("-1_0_0", "0_2_4", "0_2_6", "-1_0_1", "0_2_0", "0_2_2", "-1_0_2", "1_0_0", "1_0_2"));
    // Pictures are handed out from the top of the unlocked range downwards, one per triple: 9,
    // then 8, then 7.
    EXPECT_THAT(Pictures(deal.tiles), ElementsAre(9, 9, 9, 8, 8, 8, 7, 7, 7));
    EXPECT_EQ(deal.numberOfVariation, 3);
    EXPECT_EQ(deal.tileImageIdDictionAry.at("-1_0_2"), "7");
    EXPECT_EQ(chance.passes, 0) << "S = 0 shuffles nothing and plays no sound";
}

TEST(PictureDealerTest, OneLayerIsDealtInPlacementOrderThroughTheWholeRange) {
    const auto grid = Grid();
    std::vector<TilePlacementData> board;
    for (int i = 0; i < 30; ++i)
        board.push_back({0, static_cast<std::uint8_t>(i)});
    ScriptedChance chance;
    const auto deal =
        PictureDealer::Deal(board, nullptr, grid, {.tileDensity = 20, .totalTilesUnlocked = 11}, chance.Source());
    // The cap is 30 / 3 + 1 = 11 and the range is 11 as well, yet 30 tiles make only ten triples.
    // The pictures therefore run from 11 down to 2, and picture 1 is not used.
    EXPECT_EQ(deal.numberOfVariation, 11);
    std::vector<int> expected;
    for (int picture = 11; picture >= 2; --picture)
        expected.insert(expected.end(), 3, picture);
    EXPECT_THAT(Pictures(deal.tiles), ElementsAreArray(expected));
}

TEST(PictureDealerTest, VariationIsCappedByGoldenTilesRangeAndDensity) {
    EXPECT_EQ(PictureDealer::RoundUpToMultipleOfThree(4), 6);
    EXPECT_EQ(PictureDealer::RoundUpToMultipleOfThree(6), 6);
    EXPECT_EQ(PictureDealer::RoundUpToMultipleOfThree(0), 0);
    // Six golden tiles out of 36 leave 30 others, which is ten triples, and the golden picture
    // makes 11. The next two calls lower the range to 9 and the density to 5, and the smallest of
    // the three caps wins.
    EXPECT_EQ(PictureDealer::NumberOfVariation(36, 6, 58, 40), 11);
    EXPECT_EQ(PictureDealer::NumberOfVariation(36, 6, 9, 40), 9);
    EXPECT_EQ(PictureDealer::NumberOfVariation(36, 6, 58, 5), 5);
    EXPECT_EQ(PictureDealer::PictureRange(9, 5, 0), 9);
    EXPECT_EQ(PictureDealer::PictureRange(9, 6, 0), 11);
    EXPECT_EQ(PictureDealer::PictureRange(9, 2, 16), 15);

    std::vector<TileInfo> tiles(9);
    PictureDealer::FillImageToTilesBasedOnVariation(tiles, 1, 11);
    EXPECT_THAT(Pictures(tiles), ElementsAre(11, 11, 11, 11, 11, 11, 11, 11, 11));
    PictureDealer::FillImageToTilesBasedOnVariation(tiles, 2, 11);
    // With two pictures for three triples the fill starts over at the highest picture, so 11 gets
    // six tiles and 10 gets three.
    EXPECT_THAT(Pictures(tiles), ElementsAre(11, 11, 11, 10, 10, 10, 11, 11, 11));
}

TEST(PictureDealerTest, GoldenTilesAreRaisedToAMultipleOfThree) {
    const auto grid = Grid();
    std::vector<TilePlacementData> board;
    for (int i = 0; i < 36; ++i)
        board.push_back({0, static_cast<std::uint8_t>(i)});
    ScriptedChance chance;
    const auto deal = PictureDealer::Deal(
        board, nullptr, grid, {.tileDensity = 40, .totalTilesUnlocked = 58, .goldenTilesInLevel = 4}, chance.Source());
    // The 4 golden tiles are raised to 6 before the variation is worked out, and the deal reports
    // the raised number: (36 - 6) / 3 + 1 = 11.
    EXPECT_EQ(deal.goldenTilesInLevel, 6);
    EXPECT_EQ(deal.numberOfVariation, 11);
}

TEST(PictureDealerTest, ABoardThatIsNotAMultipleOfThreeIsRefused) {
    const auto grid = Grid();
    const std::vector<TilePlacementData> board{At(0, 0, 0), At(0, 0, 2), At(0, 0, 4), At(0, 0, 6)};
    // The single stack tile brings 4 board tiles to 5. The check therefore has to count both
    // kinds, and the count in the message shows that it does.
    const std::vector<std::int32_t> stacks{-2, 1};
    ScriptedChance chance;
    try {
        PictureDealer::Deal(board, &stacks, grid, {.tileDensity = 3}, chance.Source());
        FAIL() << "dealt a board of 5 tiles";
    } catch (const ArithmeticError& error) {
        EXPECT_STREQ(error.what(),
                     "BoardTileRandomGenerator,GetRandomGeneratedTileBoard tile count is not a multiple of 3. "
                     "Current count: 5");
    }
}

TEST(PictureDealerTest, SwapCountIsRoundedUpInSinglePrecision) {
    // The count is S tenths of the list length, rounded up. Three tenths of 50 would be exactly
    // 15, but 0.3 in single precision lies slightly above its true value, so the product passes 15
    // and rounds up to 16. Double precision or integer arithmetic would give another count.
    EXPECT_EQ(PictureDealer::ShuffleSwapCount(3, 50), 16);
    // One half is exact in binary, so this product is exactly 25 and nothing is added by rounding.
    EXPECT_EQ(PictureDealer::ShuffleSwapCount(5, 50), 25);
    EXPECT_EQ(PictureDealer::ShuffleSwapCount(1, 9), 1);
    EXPECT_EQ(PictureDealer::ShuffleSwapCount(10, 9), 9);
    EXPECT_EQ(PictureDealer::ShuffleSwapCount(14, 9), 9) << "S is held to 10";
    EXPECT_EQ(PictureDealer::ShuffleSwapCount(0, 9), 0);
}

TEST(PictureDealerTest, FullShuffleWalksFromTheLastPositionDownAndDrawsBelowTheLast) {
    ScriptedChance chance{.draws = {0, 0, 0, 0, 0}};
    const auto shuffled = PictureDealer::ShuffleNew({1, 2, 3, 4, 5}, 10, chance.Source());
    // Each step swaps position 0 with positions 4, 3, 2, 1, 0 in turn.
    EXPECT_THAT(shuffled, ElementsAre(2, 3, 4, 5, 1));
    // The bound stays at the last position, 4, in every step and does not shrink with the walk.
    // Changing it would alter the outcome for a given run of draws.
    EXPECT_THAT(chance.bounds, ElementsAre(4, 4, 4, 4, 4));
    EXPECT_EQ(chance.passes, 1);
}

TEST(PictureDealerTest, SplitShuffleMixesEachHalfOnItsOwn) {
    ScriptedChance chance{.draws = {0, 0, 0, 0, 0, 0, 0, 0, 0}};
    const auto shuffled = PictureDealer::ShuffleNewSplit({1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 1, chance.Source());
    // Nine items split into 4 and 5. The first half makes four swaps with bound 3 and the second
    // five swaps with bound 4, each half counting as a pass of its own.
    EXPECT_THAT(chance.bounds, ElementsAre(3, 3, 3, 3, 4, 4, 4, 4, 4));
    EXPECT_EQ(chance.passes, 2);
    // Only membership is compared: whatever the order inside a half, no item may cross the split.
    EXPECT_THAT(std::vector<int>(shuffled.begin(), shuffled.begin() + 4), ::testing::UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(std::vector<int>(shuffled.begin() + 4, shuffled.end()), ::testing::UnorderedElementsAre(5, 6, 7, 8, 9));
    EXPECT_THAT(PictureDealer::RandomizeVariation({1, 2, 3}, 0, 0, chance.Source()), ElementsAre(1, 2, 3));
    EXPECT_EQ(chance.passes, 2) << "no pass without a shuffle value";
}

TEST(PictureDealerTest, StacksWithoutBoardTilesAreDealtInStackOrder) {
    const auto grid = Grid();
    const std::vector<std::int32_t> stacks{-2, 2, 1};
    ScriptedChance chance;
    const auto deal = PictureDealer::Deal({}, &stacks, grid, {.tileDensity = 5}, chance.Source());
    // Sorted descending by position text, stably: -2_0_1 first, then -2_0_0 and -2_1_0.
    EXPECT_THAT(Ids(deal.tiles), ElementsAre("-2_0_1", "-2_0_0", "-2_1_0"));
    for (const auto& tile : deal.tiles)
        EXPECT_EQ(tile.sortingLayer, 0);
}

TEST(PictureDealerTest, AShuffledDealStillHoldsEveryPictureInTriples) {
    const auto grid = Grid();
    std::vector<TilePlacementData> board;
    for (int layer = 0; layer < 3; ++layer) {
        // The same grid indexes are used on all three layers, so the tile ids differ only in their
        // layer part.
        for (int i = 0; i < 20; ++i)
            board.push_back({static_cast<std::uint8_t>(layer), static_cast<std::uint8_t>(i * 2)});
    }
    const std::vector<std::int32_t> stacks{-1, 4, 2, 3, 3};
    // A fixed starting state makes the run repeatable, and unsigned overflow in the step below is
    // well defined. The low bits are shifted away because they repeat quickly in a generator of
    // this kind, and the test on bound avoids a remainder by zero.
    std::uint32_t state = 1;
    ShuffleSource source{[&state] {
                             return DrawBelow([&state](int bound) {
                                 state = state * 1664525u + 1013904223u;
                                 return bound > 0 ? static_cast<int>((state >> 8) % bound) : 0;
                             });
                         },
                         {}};
    const auto deal = PictureDealer::Deal(
        board, &stacks, grid, {.tileDensity = 8, .shuffle = 7, .totalTilesUnlocked = 20, .shuffleDiffSplitValue = 1},
        source);
    std::map<std::string, int> counts;
    for (const auto& [id, picture] : deal.tileImageIdDictionAry)
        ++counts[picture];
    // 3 * 20 board tiles and 4 + 2 + 3 + 3 = 12 stack tiles make 72. The map is keyed by tile id,
    // so a duplicate id would leave fewer entries.
    EXPECT_EQ(deal.tileImageIdDictionAry.size(), 72u);
    EXPECT_EQ(counts.size(), 8u);
    // Shuffling moves pictures between tiles but must not change how many there are of each, or
    // the board could not be cleared by threes.
    for (const auto& [picture, count] : counts)
        EXPECT_EQ(count % 3, 0) << picture;
}

TEST(PictureDealerTest, EveryFifthMixerDropsTheShuffleByAGrowingStep) {
    // The multiplier is passed by reference and carried from call to call: the fifth use takes off
    // 1 and raises it to 2, so the tenth use takes off 2, giving 6 - 2 = 4.
    std::int32_t multiplier = 1;
    std::vector<int> values;
    for (int count = 1; count <= 10; ++count)
        values.push_back(PictureDealer::ShufflePowerupDifficulty(6, count, 5, multiplier));
    EXPECT_THAT(values, ElementsAre(6, 6, 6, 6, 5, 6, 6, 6, 6, 4));
    multiplier = 1;
    // Three is divisible by -1, so this use does drop: 1 - 1 = 0, which is lifted to 1. The
    // multiplier still grows to 2.
    EXPECT_EQ(PictureDealer::ShufflePowerupDifficulty(1, 3, -1, multiplier), 1) << "never below 1";
    EXPECT_EQ(multiplier, 2);
    EXPECT_EQ(PictureDealer::ShufflePowerupDifficulty(6, 5, 0, multiplier), 6) << "threshold 0 never drops";
    // Zero uses would also be divisible by 5, but no drop is made before the first use.
    EXPECT_EQ(PictureDealer::ShufflePowerupDifficulty(6, 0, 5, multiplier), 6);
}

TEST(PictureDealerTest, RepeatedAttemptsLowerTheGearByTheLevelsType) {
    EXPECT_EQ(PictureDealer::GetCurrentLevelDifficultyType(25), 2);
    EXPECT_EQ(PictureDealer::GetCurrentLevelDifficultyType(15), 1);
    EXPECT_EQ(PictureDealer::GetCurrentLevelDifficultyType(16), 0);
    // Type 2 keeps its gear through the fourth attempt, then loses 2 on the fifth and 3 on the
    // sixth. Type 0 already loses 2 on the third.
    EXPECT_EQ(PictureDealer::GetModifiedDifficulty(4, 2, 4, {}), 4);
    EXPECT_EQ(PictureDealer::GetModifiedDifficulty(6, 2, 5, {}), 4);
    EXPECT_EQ(PictureDealer::GetModifiedDifficulty(6, 2, 6, {}), 3);
    EXPECT_EQ(PictureDealer::GetModifiedDifficulty(4, 0, 3, {}), 2);
    EXPECT_EQ(PictureDealer::GetModifiedDifficulty(4, 0, 4, {}), 1) << "below 2 answers 1";
    EXPECT_EQ(PictureDealer::GetModifiedDifficulty(4, 7, 1, {}), 0) << "unknown type";
    // No drop applies on the first attempt, so the callback receives gear 3 and its answer 4 is
    // the result. An empty callback, as in the calls above, leaves the gear as it is.
    EXPECT_EQ(PictureDealer::GetModifiedDifficulty(3, 0, 1, [](int gear) { return gear + 1; }), 4);
}

TEST(PictureDealerTest, RequestMinimumValueFollowsTheTileCount) {
    const auto grid = Grid();
    EXPECT_EQ(ReuquestBoardInfo(std::vector<TilePlacementData>(6), {}, 3, grid).GetMinValue(), 2);
    EXPECT_EQ(ReuquestBoardInfo(std::vector<TilePlacementData>(15), {}, 3, grid).GetMinValue(), 3);
    // Up to 15 tiles the minimum stays at 3 or less, and one tile more raises it to 4, so the pair
    // 15 and 16 fixes the boundary.
    EXPECT_EQ(ReuquestBoardInfo(std::vector<TilePlacementData>(16), {}, 3, grid).GetMinValue(), 4);
}

}  // namespace
}  // namespace Quillon
