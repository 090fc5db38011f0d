/*
 * Pins down the lookup containers that level data is built from: the grid-address table, the two
 * level-keyed tile tables, the replay mapping and the country substitutions. Each test fills a
 * fresh container through its own add calls, or from the shipped table, and reads it back. Much of
 * the weight is on what a miss returns, because the containers signal it differently: "NA", 255, a
 * null pointer, an empty string or a failed optional. Callers depend on those exact values, so
 * changing one means changing its readers too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/rules/CountryBasedLevelData.h"
#include "board/rules/GachaLevelDataSO.h"
#include "board/rules/GridSO.h"
#include "board/rules/LevelDataSO.h"
#include "board/rules/LevelKey.h"
#include "board/rules/ReccuringLevelDataMapping.h"

namespace Quillon {
namespace {

using ::testing::ElementsAre;

TEST(GridSOTest, LooksUpAddressesByIndexAndBack) {
    GridSO grid;
    // Repeats are dropped within a call and across calls, and first-seen order fixes the index:
    // 0_0, 0_2, 4_6, 5_5 become 0 to 3. Level data stores these indexes, so the order must stay
    // stable.
    grid.AddValues({"0_0", "0_2", "0_0", "4_6"});
    grid.AddValues({"4_6", "5_5"});
    ASSERT_EQ(grid.UniqueStrings().size(), 4u);
    EXPECT_EQ(grid.GetValueByIndex(3), "5_5");
    EXPECT_EQ(grid.GetValueByIndex(4), "NA");
    EXPECT_EQ(grid.GetValueByIndex(-1), "NA");
    EXPECT_THAT(grid.GetValuesByIndex({2, 0, 9}), ElementsAre("4_6", "0_0", "NA"));
    EXPECT_EQ(grid.GetByteIndex("4_6"), 2);
    // 255 marks an unknown address, which means that it cannot also serve as a real index.
    EXPECT_EQ(grid.GetByteIndex("9_9"), 255);
    EXPECT_THAT(grid.GetByteIndexList({}), ElementsAre());
    // Clearing blanks the strings but keeps the slots: the size stays 4 and index 0 now gives an
    // empty string, not the "NA" of an index out of range.
    grid.ClearAllData();
    EXPECT_EQ(grid.UniqueStrings().size(), 4u);
    EXPECT_EQ(grid.GetValueByIndex(0), "");
}

TEST(GridSOTest, TheShippedTableHoldsEveryAnchorOnce) {
    const auto grid = GridSO::AllAnchors();
    // Rows and columns both run from 0 to 12, so there are 13 * 13 = 169 anchors, and the last
    // index is 12 * 13 + 12 = 168.
    EXPECT_EQ(grid.UniqueStrings().size(), 169u);
    EXPECT_EQ(grid.GetValueByIndex(0), "0_0");
    EXPECT_EQ(grid.GetValueByIndex(168), "12_12");
    EXPECT_EQ(GridSO::ParseAddress("4_6"), (std::pair{4, 6}));
    EXPECT_FALSE(GridSO::ParseAddress("NA"));
    // A minus sign is not part of an address, so a negative column fails to parse instead of
    // giving a pair that lies off the board.
    EXPECT_FALSE(GridSO::ParseAddress("4_-6"));
}

TEST(LevelKeyTest, KeysAreTwoPlainNumbers) {
    EXPECT_EQ(LevelKey::Parse("12_1"), (LevelKey{12, 1}));
    EXPECT_FALSE(LevelKey::Parse("12"));
    EXPECT_FALSE(LevelKey::Parse("a_1"));
    EXPECT_FALSE(LevelKey::Parse("12_"));
    // Quotes and blanks around a key are stripped, which lets a quoted key from a text source
    // match the plain one.
    EXPECT_EQ(RemoveUnwantedCharacters("\"12_1\" "), "12_1");
    EXPECT_EQ(RemoveUnwantedCharacters("  "), "");
}

TEST(LevelDataSOTest, KeysAreNormalisedAndReplacedListsKeepTheCount) {
    LevelDataSO layouts;
    layouts.AddKeyAndValues("12_1", {{0, 12}, {0, 13}, {1, 40}});
    layouts.AddKeyAndValues("13_1", {{0, 1}});
    EXPECT_TRUE(layouts.IsKeyExist("\"12_1\" "));
    EXPECT_EQ(layouts.LevelCount(), 2);
    // Each placement is written as layer, underscore, grid index and a trailing comma, the last
    // one included.
    EXPECT_EQ(LevelDataSO::DescribePlacements(*layouts.GetTilePlacementDataListByLevelKey("12_1")), "0_12,0_13,1_40,");
    // Adding a key that is already there replaces its list, so the level count stays 2 while the
    // list grows from one placement to two.
    layouts.AddKeyAndValues("13_1", {{0, 1}, {0, 3}});
    EXPECT_EQ(layouts.LevelCount(), 2);
    EXPECT_EQ(layouts.GetCount("13_1"), 2);
    // Clearing by key empties the list but leaves the key in place; RemoveKey further down is what
    // lowers the level count.
    layouts.ClearDataUsingKey("13_1");
    EXPECT_TRUE(layouts.IsKeyExist("13_1"));
    EXPECT_EQ(layouts.GetCount("13_1"), 0);
    layouts.AddRangeOfValues("13_1", {{2, 2}});
    // AddRangeOfValues only extends a key that exists. An unknown key is ignored, not created,
    // which is why 99_1 stays absent.
    layouts.AddRangeOfValues("99_1", {{2, 2}});
    EXPECT_EQ(layouts.GetCount("13_1"), 1);
    EXPECT_FALSE(layouts.IsKeyExist("99_1"));
    EXPECT_EQ(layouts.GetTilePlacementDataListByLevelKey("14_1"), nullptr);
    layouts.RemoveKey("12_1");
    EXPECT_EQ(layouts.LevelCount(), 1);
    layouts.ClearDictionary();
    EXPECT_EQ(layouts.LevelCount(), 0);
}

TEST(GachaLevelDataSOTest, StackTilesAreTheElementsAfterTheArrangement) {
    GachaLevelDataSO stacks;
    stacks.AddKeyAndValues("7_1", {-2, 3, 3});
    stacks.AddKeyAndValues("8_1", {-1});
    EXPECT_EQ(stacks.LevelCount(), 2);
    // The first element is the arrangement flag and is left out of the sum: {-2, 3, 3} holds 3 + 3
    // = 6 tiles, and a lone flag holds none.
    EXPECT_EQ(GachaLevelDataSO::TileCount(*stacks.GetValuesUsingKey("7_1")), 6);
    EXPECT_EQ(GachaLevelDataSO::TileCount(*stacks.GetValuesUsingKey("8_1")), 0);
    EXPECT_EQ(stacks.GetValuesUsingKey("9_1"), nullptr);
    stacks.ClearData();
    EXPECT_EQ(stacks.LevelCount(), 0);
}

TEST(ReccuringLevelDataMappingTest, TheShippedTableReplaysEarlierLevels) {
    ReccuringLevelDataMapping mapping;
    for (const auto& [key, value] : ReccuringLevelDataMapping::DefaultPairs())
        mapping.AddKeyAndValues(key, value);
    // Levels 301 to 900 with two boards each make 600 * 2 = 1200 entries. The keys just outside,
    // 300_1 and 901_0, are checked as absent below.
    EXPECT_EQ(mapping.LevelCount(), 1200);
    EXPECT_EQ(mapping.GetValueByLevelKey("301_0"), "101_0");
    EXPECT_EQ(mapping.GetValueByLevelKey("500_1"), "300_1");
    // The distance to the source level is not constant: 500 goes back 200 levels, while 501 goes
    // back 400 and so starts again at 101.
    EXPECT_EQ(mapping.GetValueByLevelKey("501_0"), "101_0");
    EXPECT_EQ(mapping.GetValueByLevelKey("600_1"), "200_1");
    EXPECT_EQ(mapping.GetValueByLevelKey("800_0"), "300_0");
    EXPECT_EQ(mapping.GetValueByLevelKey("801_0"), "100_0");
    EXPECT_EQ(mapping.GetValueByLevelKey("900_1"), "199_1");
    EXPECT_FALSE(mapping.IsKeyExist("300_1"));
    EXPECT_FALSE(mapping.IsKeyExist("901_0"));
    // A second add for a key overwrites its target without raising the count, and the lookup after
    // it accepts a quoted key.
    mapping.AddKeyAndValues("301_0", "102_0");
    EXPECT_EQ(mapping.LevelCount(), 1200);
    EXPECT_EQ(mapping.GetValueByLevelKey("\"301_0\""), "102_0");
}

TEST(CountryBasedLevelDataTest, SubstitutesOnlyListedKeysOfListedCountries) {
    CountryBasedLevelData table;
    table.updateLevelBasedOnRegionData["de"]["12_1"] = "14_1";
    EXPECT_EQ(table.GetUpdatedLevelIfCurrentLevelFound("de", "12_1"), "14_1");
    // An unlisted key and an unlisted country both give an empty string, so the caller has to
    // treat empty as "keep the current level".
    EXPECT_EQ(table.GetUpdatedLevelIfCurrentLevelFound("de", "13_1"), "");
    EXPECT_EQ(table.GetUpdatedLevelIfCurrentLevelFound("fr", "12_1"), "");
    EXPECT_EQ(table.GetUpdatedLevelIfCurrentLevelFound("de", " 12_1"), "") << "keys are not normalised";
    EXPECT_TRUE(table.IsLevelKeyExist("de", "12_1"));
    EXPECT_FALSE(table.IsLevelKeyExist("fr", "12_1"));
}

}  // namespace
}  // namespace Quillon
