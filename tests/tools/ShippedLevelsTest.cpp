// Every level key from 1 to 5000 and every daily puzzle, as the game loads them, against the rules that
// shipped level content keeps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "board/rules/GoldenTilesData.h"
#include "board/rules/LevelData.h"
#include "board/rules/LevelKey.h"
#include "board/rules/LevelRules.h"

namespace Quillon {
namespace {

// Loads the shipped level file once for the whole suite. The tests share it through a const
// reference, which is valid only between the suite's set-up and tear-down.
class ShippedLevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = new LevelData(
            LevelDataFile::Read(std::string(LUMO_CONTENT_DIR) + "/" + std::string(LevelDataFile::RELATIVE_PATH)));
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }
    static const LevelData& Data() { return *data_; }

    // Counts the tiles laid out plus those held in stacks; a board without stacks has a null
    // pointer there and adds 0. The placements are dereferenced unchecked, so they must be known
    // to exist.
    static int Tiles(const PlayedBoard& board) {
        return static_cast<int>(board.placements->size()) +
               (board.stacks ? GachaLevelDataSO::TileCount(*board.stacks) : 0);
    }

private:
    static inline LevelData* data_ = nullptr;
};

TEST_F(ShippedLevelsTest, EveryLevelResolvesToBoardsThatKeepTheRules) {
    const auto& data = Data();
    for (int level = 1; level <= LevelRules::LAST_LEVEL_IN_GAME; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto boards = LevelRules::BoardsOfLevel(data, level);
        // Stops the test on a mismatch, because the checks on boards[1] further down would
        // otherwise read past the end of the list.
        ASSERT_EQ(boards.size(), level <= 5 ? 1u : 2u);
        for (const auto& board : boards) {
            ASSERT_NE(board.placements, nullptr) << board.requestedKey;
            // The limits come from the key that was loaded, not the one requested: a level that
            // replays an earlier one is held to the rules of the board it really shows.
            const auto loaded = LevelKey::Parse(board.loadedKey);
            ASSERT_TRUE(loaded);
            const auto limits = LevelRules::LimitsFor(loaded->level, loaded->board);
            ASSERT_TRUE(limits) << board.loadedKey;
            EXPECT_THAT(LevelRules::CheckBoard(*board.placements, data.gridSO, board.stacks, *limits),
                        ::testing::IsEmpty())
                << board.loadedKey;
        }
        if (level == 1) {
            EXPECT_LE(Tiles(boards[0]), 18);
        }
        if (level >= 6) {
            EXPECT_GE(Tiles(boards[0]), 18);
            EXPECT_LE(Tiles(boards[0]), 36);
            EXPECT_GE(Tiles(boards[1]), 45);
            EXPECT_LE(Tiles(boards[1]), 150);
        }
    }
}

// Levels 301 to 900 are 600 levels of two boards, hence 1200 pairs. The layouts make up the rest:
// 5 single boards, then levels 6 to 300 (295) and 901 to 5000 (4100) at two boards each, 5 + 2 *
// 4395 = 8795 in all.
TEST_F(ShippedLevelsTest, Levels301To900AreExactlyTheRecurringPairs) {
    const auto& recurring = Data().reccuringLevelDataMapping;
    EXPECT_EQ(recurring.LevelCount(), 1200);
    for (const auto& [key, value] : ReccuringLevelDataMapping::DefaultPairs()) {
        EXPECT_EQ(recurring.GetValueByLevelKey(key), value);
        EXPECT_FALSE(Data().normalLeveldataSO.IsKeyExist(key)) << key << " has a layout of its own";
    }
    // The layouts hold board 1 of levels 1 to 5 and both boards of the other levels with their own layout.
    EXPECT_EQ(Data().normalLeveldataSO.LevelCount(), 5 + 2 * (295 + 4100));
}

TEST_F(ShippedLevelsTest, NeighbouringLevelsDoNotRepeatABoard) {
    const auto& layouts = Data().normalLeveldataSO;
    // Level 6 is the first with two boards, so 7 is the first level whose predecessor has both to
    // compare with.
    for (int level = 7; level <= LevelRules::LAST_LEVEL_IN_GAME; ++level) {
        // Levels 301 to 900 have no layout of their own, and 901 is left out too because its
        // predecessor, 900, has none.
        if (level >= 301 && level <= 901) continue;
        for (int board = 0; board <= 1; ++board) {
            const auto* here = layouts.GetTilePlacementDataListByLevelKey(LevelKey::Make(level, board));
            const auto* before = layouts.GetTilePlacementDataListByLevelKey(LevelKey::Make(level - 1, board));
            ASSERT_TRUE(here && before);
            // Compares the placements themselves, not the pointers, so two keys holding equal
            // lists count as a repeat.
            EXPECT_FALSE(*here == *before) << LevelKey::Make(level, board) << " repeats the board before it";
        }
    }
}

TEST_F(ShippedLevelsTest, CurvesCoverEveryLevelAndLeaveRoomForGoldenTiles) {
    const auto& data = Data();
    const auto& curves = data.curves;
    EXPECT_EQ(curves.difficultyCurveForMainLevels.Count(), 5000);
    EXPECT_EQ(curves.dailyPuzzleDifficultyCurveSO.Count(), 31);
    EXPECT_EQ(curves.levelToDifficultyCurveMapperSO.Count(), 5000);
    for (const auto& gear : curves.difficultyCurveListForSubLevels)
        EXPECT_EQ(gear.Count(), 5000);
    for (const auto gear : curves.levelToDifficultyCurveMapperSO.Data())
        EXPECT_LT(gear, 5);

    // The odd levels from 15 to 299 are only (299 - 15) / 2 + 1 = 143, so the total expected at
    // the end cannot be reached unless later levels count as well.
    int goldenLevels = 0;
    for (int level = 6; level <= LevelRules::LAST_LEVEL_IN_GAME; ++level) {
        const auto boards = LevelRules::BoardsOfLevel(data, level);
        // The golden tiles are looked up by the loaded key but the curve below by the requested
        // one: a replayed level takes the golden tiles of the board it shows and the difficulty of
        // its own place in the game.
        const int golden = GoldenTilesData::GetCountOfGoldenTilesInLevel(boards[1].loadedKey);
        if (golden == 0) continue;
        ++goldenLevels;
        for (int gear = 0; gear < DifficultyCurveSet::GEAR_COUNT; ++gear) {
            // The callback answers with the loop's gear whatever it is asked, so the golden tiles
            // must fit in each gear and not just in the one the level is mapped to.
            const auto choice = curves.Choose(boards[1].requestedKey, false, [gear](int) { return gear; });
            ASSERT_TRUE(choice.found);
            EXPECT_TRUE(LevelRules::GoldenTilesFit(Tiles(boards[1]), golden, choice.tileDensity))
                << boards[1].requestedKey << " in gear " << gear;
        }
    }
    // Odd levels 15 to 299 have their own golden tiles; 301 to 900 replay levels that have them too.
    EXPECT_GT(goldenLevels, 300);
}

TEST_F(ShippedLevelsTest, EveryDailyPuzzleKeepsTheRules) {
    const auto& daily = Data().dailyPuzzleLeveldataSO;
    EXPECT_EQ(daily.LevelCount(), LevelRules::DAILY_PUZZLE_COUNT);
    for (int day = 1; day <= LevelRules::DAILY_PUZZLE_COUNT; ++day) {
        // Daily puzzles use the same key form as levels, with the day in place of the level and
        // always board 1.
        const auto* placements = daily.GetTilePlacementDataListByLevelKey(LevelKey::Make(day, 1));
        ASSERT_NE(placements, nullptr) << day;
        EXPECT_THAT(LevelRules::CheckBoard(*placements, Data().gridSO, nullptr, LevelRules::DailyLimits()),
                    ::testing::IsEmpty())
            << "daily " << day;
        const auto choice = Data().curves.Choose(LevelKey::Make(day, 1), true);
        EXPECT_TRUE(choice.found);
    }
}

TEST_F(ShippedLevelsTest, TheCountryExampleReplacesABoardWithOneThatIsPlayed) {
    const auto& country = Data().countryBasedLevelData.updateLevelBasedOnRegionData;
    // An empty table would let the loops below pass without checking anything; the same goes for
    // the pairs of each country.
    ASSERT_FALSE(country.empty());
    for (const auto& [code, pairs] : country) {
        ASSERT_FALSE(pairs.empty()) << code;
        for (const auto& [key, substitute] : pairs) {
            EXPECT_TRUE(LevelKey::Parse(key)) << key;
            // A substitute may itself be a recurring key, which has no layout, so it is first
            // swapped for the key it replays. Only one step is followed; any other key stands for
            // itself.
            const auto loaded = Data().reccuringLevelDataMapping.GetValueByLevelKey(substitute).value_or(substitute);
            EXPECT_TRUE(Data().normalLeveldataSO.IsKeyExist(loaded)) << code << " " << key << " -> " << substitute;
        }
    }
}

}  // namespace
}  // namespace Quillon
