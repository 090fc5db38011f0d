/*
 * Checks that level data survives being encoded to bytes and decoded again, and that damaged input
 * is refused. Sample() puts at least one entry into each table and curve list that the round trip
 * reads back, so a section that is skipped or read out of order shows up as a wrong value. The
 * name passed to Decode serves error messages, which must tell the user which file failed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/rules/LevelData.h"

namespace Quillon {
namespace {

using ::testing::HasSubstr;

LevelData Sample() {
    LevelData data;
    data.gridSO = GridSO::AllAnchors();
    data.normalLeveldataSO.AddKeyAndValues("1_1", {{0, 0}, {0, 2}, {1, 14}});
    data.normalLeveldataSO.AddKeyAndValues("6_0", {{0, 4}});
    // The key 1_1 is also used by the normal levels but with other tiles, so mixing up the two
    // tables would be noticed.
    data.dailyPuzzleLeveldataSO.AddKeyAndValues("1_1", {{0, 168}});
    data.gachaLevelDataSO.AddKeyAndValues("6_1", {-2, 3, 10});
    data.reccuringLevelDataMapping.AddKeyAndValues("301_0", "101_0");
    data.countryBasedLevelData.updateLevelBasedOnRegionData["de"]["12_1"] = "14_1";
    data.curves.difficultyCurveForMainLevels.AddValue({5, 0});
    data.curves.dailyPuzzleDifficultyCurveSO.AddValue({7, 2});
    // Only slot 4 is filled. The round trip then shows both that the curve lands in the same slot
    // and that the untouched slot 0 comes back empty.
    data.curves.difficultyCurveListForSubLevels[4].AddValue({255, 10});
    data.curves.levelToDifficultyCurveMapperSO.AddValue(4);
    return data;
}

TEST(LevelDataFileTest, EverythingComesBackAsItWasWritten) {
    const auto bytes = LevelDataFile::Encode(Sample());
    // Sample() is built anew for the second call, so equal bytes mean that the output depends on
    // the content alone and not on one particular object.
    EXPECT_EQ(bytes, LevelDataFile::Encode(Sample())) << "the same data gives the same bytes";
    const auto data = LevelDataFile::Decode(bytes, "sample");
    EXPECT_EQ(data.gridSO.GetValueByIndex(168), "12_12");
    EXPECT_EQ(*data.normalLeveldataSO.GetTilePlacementDataListByLevelKey("1_1"),
              (LevelDataSO::Placements{{0, 0}, {0, 2}, {1, 14}}));
    EXPECT_EQ(data.normalLeveldataSO.LevelCount(), 2);
    EXPECT_EQ(data.dailyPuzzleLeveldataSO.GetCount("1_1"), 1);
    EXPECT_EQ(*data.gachaLevelDataSO.GetValuesUsingKey("6_1"), (GachaLevelDataSO::StackList{-2, 3, 10}));
    EXPECT_EQ(data.reccuringLevelDataMapping.GetValueByLevelKey("301_0"), "101_0");
    EXPECT_EQ(data.countryBasedLevelData.GetUpdatedLevelIfCurrentLevelFound("de", "12_1"), "14_1");
    EXPECT_EQ(data.curves.difficultyCurveListForSubLevels[4].Data().front(), DifficultyCurve(255, 10));
    EXPECT_EQ(data.curves.difficultyCurveListForSubLevels[0].Count(), 0);
    EXPECT_EQ(data.curves.levelToDifficultyCurveMapperSO.GetValueAtIndex(0), 4);
}

TEST(LevelDataFileTest, DamagedFilesAreRefusedWithTheirName) {
    const auto bytes = LevelDataFile::Encode(Sample());
    // The cuts cover an empty file, one that ends after five bytes, one that ends halfway and one
    // that lacks just its last byte. The explicit std::size_t keeps the list to a single element
    // type, which its deduction needs.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{5}, bytes.size() / 2, bytes.size() - 1}) {
        try {
            LevelDataFile::Decode(std::string_view(bytes).substr(0, cut), "levels.bin");
            FAIL() << "read a file cut at " << cut;
        } catch (const LevelDataFileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("levels.bin"));
        }
    }
    // Bytes left over after the last section are an error as well, so a reader must check that it
    // has used up the whole input.
    EXPECT_THROW(LevelDataFile::Decode(bytes + "x", "levels.bin"), LevelDataFileError);
    EXPECT_THROW(LevelDataFile::Read("/nonexistent/levels.bin"), LevelDataFileError);
}

}  // namespace
}  // namespace Quillon
