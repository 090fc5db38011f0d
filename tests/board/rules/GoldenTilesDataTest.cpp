/*
 * Checks the table of golden tile counts per board and the choice of the picture that wears them.
 */
#include "board/rules/GoldenTilesData.h"

#include <gtest/gtest.h>

#include <map>

namespace Quillon {
namespace {

TEST(GoldenTilesDataTest, TheTableCoversBoardOneOfOddLevelsFrom15To601) {
    EXPECT_EQ(GoldenTilesData::GetCountOfGoldenTilesInLevel("15_1"), 6);
    EXPECT_EQ(GoldenTilesData::GetCountOfGoldenTilesInLevel("409_1"), 18);
    EXPECT_EQ(GoldenTilesData::GetCountOfGoldenTilesInLevel("601_1"), 9);
    EXPECT_EQ(GoldenTilesData::GetCountOfGoldenTilesInLevel("15_0"), 0);
    EXPECT_EQ(GoldenTilesData::GetCountOfGoldenTilesInLevel("16_1"), 0);
    EXPECT_EQ(GoldenTilesData::GetCountOfGoldenTilesInLevel("603_1"), 0);
    std::map<int, int> byCount;
    for (const auto& [key, count] : GoldenTilesData::goldenTileDataDictionary())
        ++byCount[count];
    // The counts add up to 294, which is exactly the number of odd levels from 15 to 601.
    EXPECT_EQ(byCount, (std::map<int, int>{{3, 58}, {6, 141}, {9, 65}, {12, 21}, {15, 8}, {18, 1}}));
}

TEST(GoldenTilesDataTest, TheFirstPictureWithEnoughTilesWearsThem) {
    // List order decides, not size: "8" just reaches 6 and wins over "7" with 9, which comes
    // later.
    const auto choice = GoldenTilesData::ChooseGoldenPicture({{"9", 3}, {"8", 6}, {"7", 9}}, 6);
    EXPECT_EQ(choice.imageId, "8");
    EXPECT_EQ(choice.target, 6);
    EXPECT_EQ(choice.shortfall, 0);
}

TEST(GoldenTilesDataTest, WithoutEnoughTilesTheMostFrequentPictureWearsWhatItHas) {
    // No picture reaches 9. "8" and "7" tie at 6 and the earlier one wins, leaving a shortfall of
    // 9 - 6 = 3.
    const auto choice = GoldenTilesData::ChooseGoldenPicture({{"9", 3}, {"8", 6}, {"7", 6}}, 9);
    EXPECT_EQ(choice.imageId, "8");
    EXPECT_EQ(choice.target, 6);
    EXPECT_EQ(choice.shortfall, 3);
    EXPECT_EQ(GoldenTilesData::ChooseGoldenPicture({}, 3).imageId, "");
}

}  // namespace
}  // namespace Quillon
