/*
 * Checks when a tile is free, on layered boards and in stacks. The rule exists in two forms: a
 * text form, which takes the blocking cells of a tile as address strings and looks for them in
 * higher layers, and CoverageGrid, which is updated as tiles come and go. Fixed examples pin down
 * the text form, and random boards then require the grid to give the same verdicts.
 */
#include "board/rules/CoverageRule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "board/rules/GridSO.h"

namespace Quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(CoverageRuleTest, CoverageCellsAreTheThreeByThreeBlockClippedAtTheEdges) {
    EXPECT_THAT(CoverageRule::GenerateBlockingCells(0, 0), ElementsAre("0_0", "1_0", "0_1", "1_1"));
    // Addresses are row first, then column. The order is part of this check, with the tile's own
    // cell in front.
    EXPECT_THAT(CoverageRule::GenerateBlockingCells(4, 6),
                ElementsAre("4_6", "5_6", "4_7", "5_7", "4_5", "5_5", "3_6", "3_7", "3_5"));
    // Row -1 does not exist, so three of the nine cells drop out and six remain.
    EXPECT_THAT(CoverageRule::GenerateBlockingCells(0, 3),
                UnorderedElementsAre("0_3", "1_3", "0_4", "1_4", "0_2", "1_2"));
}

TEST(CoverageRuleTest, OnlyAHigherLayerWithinOneCellCovers) {
    const auto cells = CoverageRule::GenerateBlockingCells(5, 5);
    // Layers 0 to 2; the tile under test is on layer 0.
    const auto judge = [&](std::vector<std::string> layer1, std::vector<std::string> layer2) {
        // Layer 0 holds the tile's own address, which must not count as cover.
        return CoverageRule::IsTileInteractable(0, cells, {{"5_5"}, std::move(layer1), std::move(layer2)});
    };
    // 4_6 touches 5_5 diagonally and covers it from two layers up, even with the layer between
    // empty. 3_5 and 5_7 are two cells away and do not.
    EXPECT_FALSE(judge({}, {"4_6"}));
    EXPECT_TRUE(judge({}, {"3_5"}));
    EXPECT_TRUE(judge({}, {"5_7"}));
    EXPECT_FALSE(judge({"6_6"}, {}));
    // An emptied top layer keeps its holder: the layers below are judged against nothing.
    EXPECT_TRUE(judge({}, {}));
    // Same-layer neighbours never cover, and the top layer is always free.
    EXPECT_TRUE(CoverageRule::IsTileInteractable(0, cells, {{"5_5", "5_6", "4_4"}}));
    EXPECT_TRUE(CoverageRule::IsTileInteractable(2, cells, {{}, {"5_5"}, {"5_5"}}));
}

TEST(CoverageRuleTest, OnlyTheLastTileOfAStackIsFree) {
    EXPECT_FALSE(CoverageRule::IsStackTileInteractable(0, 3));
    EXPECT_FALSE(CoverageRule::IsStackTileInteractable(1, 3));
    EXPECT_TRUE(CoverageRule::IsStackTileInteractable(2, 3));
    // After the top one is taken the next becomes free.
    EXPECT_TRUE(CoverageRule::IsStackTileInteractable(1, 2));
}

TEST(CoverageRuleTest, GridGivesTheTextRulesVerdictOnRandomBoards) {
    // A fixed seed gives the same 200 boards on each run, so a failing board number can be
    // reproduced.
    std::mt19937 random(7);
    for (int board = 0; board < 200; ++board) {
        const int layers = 1 + static_cast<int>(random() % 5);
        struct Tile {
            int layer, row, column;
        };
        std::vector<Tile> tiles;
        std::vector<std::vector<std::string>> byLayer(layers);
        CoverageGrid grid(layers);
        for (int i = 0; i < 40; ++i) {
            const Tile tile{static_cast<int>(random() % layers), static_cast<int>(random() % 13),
                            static_cast<int>(random() % 13)};
            // A cell drawn twice is skipped, which keeps the tile list, the grid and the text
            // layers identical. A board therefore has at most 40 tiles.
            if (grid.Has(tile.layer, tile.row, tile.column)) continue;
            tiles.push_back(tile);
            grid.Add(tile.layer, tile.row, tile.column);
            byLayer[tile.layer].push_back(GridSO::Address(tile.row, tile.column));
        }
        for (const auto& tile : tiles) {
            const bool text = CoverageRule::IsTileInteractable(
                tile.layer, CoverageRule::GenerateBlockingCells(tile.row, tile.column), byLayer);
            ASSERT_EQ(text, grid.IsFree(tile.layer, tile.row, tile.column))
                << "board " << board << " tile " << tile.layer << "_" << tile.row << "_" << tile.column;
        }
    }
}

TEST(CoverageRuleTest, RemovingTheCoveringTileFreesTheOneBelowAndPuttingItBackCoversItAgain) {
    CoverageGrid grid(2);
    grid.Add(0, 5, 5);
    // Row 6, column 4 is a diagonal neighbour of 5_5, one layer higher.
    grid.Add(1, 6, 4);
    EXPECT_FALSE(grid.IsFree(0, 5, 5));
    grid.Remove(1, 6, 4);
    EXPECT_TRUE(grid.IsFree(0, 5, 5));
    grid.Add(1, 6, 4);
    EXPECT_FALSE(grid.IsFree(0, 5, 5));
    // Row 16 lies outside the grid and is rejected with an exception.
    EXPECT_THROW(grid.Add(0, 16, 0), std::out_of_range);
}

}  // namespace
}  // namespace Quillon
