/*
 * Exercises the rules a board must meet before it can be played: tile count, layer order,
 * overlaps, stack sizes, screen height and golden tiles. GoodBoard() passes them all, and the
 * failing cases change a copy of it, or its limits or stacks, and look for one phrase in the
 * joined messages. CheckBoard returns a list of messages, so an altered board may break other
 * rules too without upsetting a test. The later tests cover how a level number leads to its limits
 * and to the boards that are loaded.
 */
#include "board/rules/LevelRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const GridSO kGrid = GridSO::AllAnchors();

TilePlacementData At(int layer, int row, int column) {
    return {static_cast<std::uint8_t>(layer), kGrid.GetByteIndex(GridSO::Address(row, column))};
}

// Six tiles in a row on layer 0 and three on layer 1, half a tile over them.
LevelDataSO::Placements GoodBoard() {
    LevelDataSO::Placements board;
    for (int c = 0; c < 12; c += 2)
        board.push_back(At(0, 4, c));
    for (int c = 1; c < 7; c += 2)
        board.push_back(At(1, 5, c));
    return board;
}

// The values are the fewest and most tiles, the fewest and most layers, and whether stacks are
// allowed. They are wide enough for GoodBoard() with small stacks to pass.
const BoardLimits kLoose{3, 60, 1, 4, true};

// Joins the messages into one text, so an empty result means that no rule was broken. A null
// stacks pointer stands for a board without stacks.
std::string Broken(const LevelDataSO::Placements& board, const GachaLevelDataSO::StackList* stacks = nullptr,
                   BoardLimits limits = kLoose) {
    std::string text;
    for (const auto& rule : LevelRules::CheckBoard(board, kGrid, stacks, limits))
        text += rule + "\n";
    return text;
}

TEST(LevelRulesTest, AGoodBoardKeepsEveryRule) {
    EXPECT_EQ(Broken(GoodBoard()), "");
    const GachaLevelDataSO::StackList stacks{-2, 3, 3};
    EXPECT_EQ(Broken(GoodBoard(), &stacks), "");
}

TEST(LevelRulesTest, EachBrokenRuleIsNamed) {
    auto board = GoodBoard();
    board.pop_back();
    EXPECT_THAT(Broken(board), HasSubstr("8 tiles with the stacks, not a multiple of three"));

    board = GoodBoard();
    // These edits put a layer 0 tile after the layer 1 tiles. Two more tiles on layer 2 bring the
    // total to 12, which keeps the count divisible by three.
    board[8] = At(1, 5, 11);
    board.push_back({0, At(0, 8, 0).index});
    board.push_back(At(2, 0, 0));
    board.push_back(At(2, 0, 2));
    EXPECT_THAT(Broken(board), HasSubstr("not listed in ascending order"));

    board = GoodBoard();
    // Moving layer 1 up to layer 2 leaves a gap in the middle, while the next case raises every
    // tile by one so that the lowest layer is 1.
    for (auto& placement : board)
        placement.layer = placement.layer == 1 ? 2 : 0;
    EXPECT_THAT(Broken(board), HasSubstr("layer 1 is missing"));

    board = GoodBoard();
    for (auto& placement : board)
        placement.layer += 1;
    EXPECT_THAT(Broken(board), HasSubstr("the layers do not start at 0"));

    board = GoodBoard();
    // Row 6, column 2 is one row and one column away from the tile at row 5, column 1. Tiles are
    // two cells wide and high, so the two share a cell.
    board[8] = At(1, 6, 2);
    EXPECT_THAT(Broken(board), HasSubstr("overlap on layer 1"));

    board = GoodBoard();
    // The table ends at index 168, so 200 names no address.
    board[0] = {0, 200};
    EXPECT_THAT(Broken(board), HasSubstr("past the grid-address table"));

    GridSO wide;
    wide.AddValues({"13_0"});
    // All three placements use index 0, which in this table is 13_0. The address parses, but its
    // row is one beyond the last.
    EXPECT_THAT(LevelRules::CheckBoard({{0, 0}, {0, 0}, {0, 0}}, wide, nullptr, kLoose).front(),
                HasSubstr("outside rows and columns 0 to 12"));
}

TEST(LevelRulesTest, StacksAreHeldToTheirLimits) {
    // The flag -1 means horizontal stacks and -2 vertical ones, each with its own limit on the
    // number of stacks: 4 and 6. The tile sums, here 1 + 1 + 1 + 1 + 2 = 6, keep the total with
    // the board divisible by three.
    const GachaLevelDataSO::StackList tooMany{-1, 1, 1, 1, 1, 2};
    EXPECT_THAT(Broken(GoodBoard(), &tooMany), HasSubstr("5 horizontal stacks, more than 4"));
    const GachaLevelDataSO::StackList sevenVertical{-2, 3, 3, 3, 3, 3, 3, 3};
    EXPECT_THAT(Broken(GoodBoard(), &sevenVertical), HasSubstr("7 vertical stacks, more than 6"));
    const GachaLevelDataSO::StackList tall{-2, 11, 1};
    EXPECT_THAT(Broken(GoodBoard(), &tall), HasSubstr("holds 11 tiles"));
    const GachaLevelDataSO::StackList badFlag{-3, 3};
    EXPECT_THAT(Broken(GoodBoard(), &badFlag), HasSubstr("not -1 or -2"));
    const GachaLevelDataSO::StackList ok{-1, 3};
    EXPECT_THAT(Broken(GoodBoard(), &ok, {3, 60, 1, 4, false}), HasSubstr("no stacks"));
    // Stack tiles count towards the tile limits: 9 on the board and 3 in the stack make 12, which
    // is below the minimum of 30.
    EXPECT_THAT(Broken(GoodBoard(), &ok, {30, 60, 1, 4, true}), HasSubstr("12 tiles with the stacks, not 30 to 60"));
    EXPECT_THAT(Broken(GoodBoard(), nullptr, {3, 60, 3, 4, true}), HasSubstr("2 layers, not 3 to 4"));
}

TEST(LevelRulesTest, StacksMustNotHangOverTheLastBoardRowOrTheTray) {
    const GachaLevelDataSO::StackList stacks{-2, 10, 10};
    EXPECT_TRUE(LevelRules::FitsScreen(10, &stacks));
    // From row 11 on the height adjuster is one cell short of the board, so stacks would cover its last row.
    EXPECT_FALSE(LevelRules::FitsScreen(11, &stacks));
    EXPECT_TRUE(LevelRules::FitsScreen(12, nullptr));
    const GachaLevelDataSO::StackList wide{-1, 10, 10, 10, 10};
    EXPECT_TRUE(LevelRules::FitsScreen(10, &wide));
}

TEST(LevelRulesTest, BandsSetTheLimitsOfEachBoard) {
    EXPECT_EQ(LevelRules::LimitsFor(1, 1)->maxTiles, 18);
    // Level 5 has no limits for board 0, whereas level 6 does; levels this low are played as a
    // single board with the suffix 1.
    EXPECT_FALSE(LevelRules::LimitsFor(5, 0));
    EXPECT_EQ(LevelRules::LimitsFor(6, 0)->minTiles, 18);
    EXPECT_EQ(LevelRules::LimitsFor(6, 0)->maxTiles, 36);
    EXPECT_EQ(LevelRules::LimitsFor(901, 1)->minTiles, 45);
    EXPECT_EQ(LevelRules::LimitsFor(5000, 1)->maxLayers, 8);
    // Levels in the replay range have no band of their own, because they load boards of earlier
    // levels. Past level 5000 there is no band either.
    EXPECT_FALSE(LevelRules::LimitsFor(301, 1));
    EXPECT_FALSE(LevelRules::LimitsFor(5001, 1));
    EXPECT_FALSE(LevelRules::DailyLimits().stacksAllowed);
}

TEST(LevelRulesTest, LevelsResolveToTheBoardsThatArePlayed) {
    LevelData data;
    data.normalLeveldataSO.AddKeyAndValues("3_1", GoodBoard());
    data.normalLeveldataSO.AddKeyAndValues("101_0", GoodBoard());
    data.normalLeveldataSO.AddKeyAndValues("101_1", GoodBoard());
    // The stacks are stored under the source key only, so finding them for level 301 proves that
    // the lookup uses the loaded key and not the requested one.
    data.gachaLevelDataSO.AddKeyAndValues("101_1", {-1, 3});
    data.reccuringLevelDataMapping.AddKeyAndValues("301_0", "101_0");
    data.reccuringLevelDataMapping.AddKeyAndValues("301_1", "101_1");

    const auto one = LevelRules::BoardsOfLevel(data, 3);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].requestedKey, "3_1");
    EXPECT_NE(one[0].placements, nullptr);

    const auto replayed = LevelRules::BoardsOfLevel(data, 301);
    ASSERT_EQ(replayed.size(), 2u);
    EXPECT_EQ(replayed[0].loadedKey, "101_0");
    EXPECT_EQ(replayed[1].loadedKey, "101_1");
    EXPECT_THAT(*replayed[1].stacks, ElementsAre(-1, 3));

    // A level without data still yields a board entry, with null placements. Callers must test the
    // pointer before they read through it.
    EXPECT_EQ(LevelRules::BoardsOfLevel(data, 4)[0].placements, nullptr);
}

}  // namespace
}  // namespace Quillon

namespace Quillon {
namespace {

TEST(LevelRulesTest, GoldenTilesNeedOnePictureWithEnoughTiles) {
    // 60 tiles, 20 triples: with 10 pictures each has 6 tiles; with 7 the first has 9.
    EXPECT_TRUE(LevelRules::GoldenTilesFit(60, 6, 10));
    // With 10 pictures the 20 triples give two to each, so no picture has more than 6 tiles and 9
    // golden ones cannot fit.
    EXPECT_FALSE(LevelRules::GoldenTilesFit(60, 9, 10));
    EXPECT_TRUE(LevelRules::GoldenTilesFit(60, 9, 7));
    EXPECT_TRUE(LevelRules::GoldenTilesFit(60, 7, 7)) << "7 golden tiles count as 9";
    EXPECT_FALSE(LevelRules::GoldenTilesFit(60, 7, 10));
    EXPECT_TRUE(LevelRules::GoldenTilesFit(45, 0, 40));
    // With all 18 tiles golden, the variation falls to (18 - 18) / 3 + 1 = 1 picture, and that one
    // picture holds all 18.
    EXPECT_TRUE(LevelRules::GoldenTilesFit(18, 18, 40)) << "few tiles cap the pictures themselves";
}

}  // namespace
}  // namespace Quillon
