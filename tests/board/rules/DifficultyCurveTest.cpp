/*
 * Checks how a board key such as "12_1" is turned into a tile density and a shuffle value, and how
 * the curve data behaves as text, JSON and an editable list. Curves builds a set in which the
 * numbers reveal their source, so a test can tell from the result which curve was read. Board zero
 * uses the main curve, board one the curve of its gear, and a daily board the daily curve.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/rules/DifficultyCurveSet.h"

namespace Quillon {
namespace {

// Density equals the entry's index, and shuffle names the curve: 1 for main, 2 for daily, 10 to 14
// for gears 0 to 4. Only index 11, which is level 12, maps to gear 3; the others map to gear 0.
DifficultyCurveSet Curves() {
    DifficultyCurveSet curves;
    for (int i = 0; i < 20; ++i) {
        curves.difficultyCurveForMainLevels.AddValue({static_cast<std::uint8_t>(i), 1});
        curves.dailyPuzzleDifficultyCurveSO.AddValue({static_cast<std::uint8_t>(i), 2});
        for (int gear = 0; gear < 5; ++gear) {
            curves.difficultyCurveListForSubLevels[gear].AddValue(
                {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(10 + gear)});
        }
        curves.levelToDifficultyCurveMapperSO.AddValue(i == 11 ? 3 : 0);
    }
    return curves;
}

TEST(DifficultyCurveSetTest, BoardZeroReadsTheMainCurveAndClearsTheGears) {
    const auto choice = Curves().Choose("12_0", false);
    EXPECT_TRUE(choice.found);
    EXPECT_EQ(choice.levelIntoIndex, 11);
    EXPECT_EQ(choice.tileDensity, 11);
    EXPECT_EQ(choice.shuffle, 1);
    EXPECT_EQ(choice.currentGear, -1);
    EXPECT_EQ(choice.modifiedGear, -1);
}

TEST(DifficultyCurveSetTest, BoardOneReadsTheCurveOfTheGearAfterTheDynamicRule) {
    const auto curves = Curves();
    const auto plain = curves.Choose("12_1", false);
    EXPECT_EQ(plain.currentGear, 3);
    EXPECT_EQ(plain.modifiedGear, 3);
    EXPECT_EQ(plain.shuffle, 13);
    // The rule turns gear 3 into 2, so the shuffle drops from 13 to 12, while currentGear keeps
    // the value from before the rule.
    const auto moved = curves.Choose("12_1", false, [](int gear) { return gear - 1; });
    EXPECT_EQ(moved.currentGear, 3);
    EXPECT_EQ(moved.modifiedGear, 2);
    EXPECT_EQ(moved.shuffle, 12);
    EXPECT_FALSE(curves.Choose("12_1", false, [](int) { return 7; }).found) << "a gear without a curve";
    // Level 21 needs index 20, but the curves end at 19. The gear list is more lenient: past its
    // end it answers gear 0.
    EXPECT_FALSE(curves.Choose("21_1", false).found) << "past the curve's end";
    EXPECT_EQ(curves.Choose("25_1", false).currentGear, 0) << "past the gear list's end";
}

TEST(DifficultyCurveSetTest, ADailyBoardReadsTheDailyCurveAndKeepsTheGears) {
    DifficultyChoice previous;
    previous.currentGear = 2;
    previous.modifiedGear = 1;
    // Level 7 reads index 6. The gears 2 and 1 are carried over from previous, where a main board
    // zero would reset them to -1.
    const auto choice = Curves().Choose("7_1", true, {}, previous);
    EXPECT_EQ(choice.tileDensity, 6);
    EXPECT_EQ(choice.shuffle, 2);
    EXPECT_EQ(choice.currentGear, 2);
    EXPECT_EQ(choice.modifiedGear, 1);
}

TEST(DifficultyCurveTest, TextFormAndJsonRoundTrip) {
    EXPECT_EQ(DifficultyCurve(7, 3).ToString(), " TileDensity: 7 , Shuffle: 3");
    const auto curve = DifficultyCurveData::FromJson(R"({"data":[{"T":7,"S":3},{"S":2,"extra":1}],"more":0})");
    ASSERT_TRUE(curve);
    // A missing T becomes 0, and unknown keys are ignored at both levels.
    EXPECT_EQ(curve->data, (std::vector<DifficultyCurve>{{7, 3}, {0, 2}}));
    EXPECT_EQ(DifficultyCurveData::FromJson(curve->ToJson())->data, curve->data);
    EXPECT_TRUE(DifficultyCurveData::FromJson(R"({})")->data.empty());
    // 256 does not fit the byte that holds a density, so the whole parse fails instead of wrapping
    // to 0.
    EXPECT_FALSE(DifficultyCurveData::FromJson(R"({"data":[{"T":256}]})"));
    EXPECT_FALSE(DifficultyCurveData::FromJson("not json"));

    const auto mapper = LevelToDifficultyCurveMapper::FromJson(R"({"data":[0,4,2]})");
    ASSERT_TRUE(mapper && mapper->data);
    EXPECT_EQ(*mapper->data, (std::vector<std::uint8_t>{0, 4, 2}));
    EXPECT_EQ(mapper->ToJson(), R"({"data":[0,4,2]})");
    // Without "data" the mapper parses but holds no list, whereas the curve data above gives an
    // empty one.
    EXPECT_FALSE(LevelToDifficultyCurveMapper::FromJson(R"({})")->data);
    EXPECT_FALSE(LevelToDifficultyCurveMapper::FromJson(R"({"data":[-1]})"));
}

TEST(DifficultyCurveDataSOTest, EntriesPastTheEndAreNothingOrGearZero) {
    DifficultyCurveDataSO curve;
    curve.AddValue({1, 1});
    curve.AddValue({2, 2});
    EXPECT_EQ(curve.Count(), 2);
    EXPECT_EQ(curve.GetValueAtIndex(2), nullptr);
    // Index 5 is past the two entries, so this changes nothing and adds nothing.
    curve.UpdateValueAtIndex(5, {9, 9});
    curve.UpdateValueAtIndex(1, {3, 3});
    EXPECT_EQ(*curve.GetValueAtIndex(1), DifficultyCurve(3, 3));
    curve.RemoveAtIndex(0);
    EXPECT_EQ(curve.Count(), 1);
    curve.ClearData();
    EXPECT_EQ(curve.Count(), 0);

    LevelToDifficultyCurveMapperSO gears;
    gears.AddValue(4);
    EXPECT_EQ(gears.GetValueAtIndex(0), 4);
    EXPECT_EQ(gears.GetValueAtIndex(1), 0);
}

}  // namespace
}  // namespace Quillon
