/*
 * Checks how a level key such as 12_1 becomes a tile density and a shuffle value, and how remote
 * texts change the curves those values come from. The fixture fills a curve set with numbers that
 * reveal their origin, hands it to a manager beside a segmentation component and runs one frame.
 * Tests then either pass a key and read the getters, or fill the remote table, call Fetch() and
 * inspect the lists. The key must be set before the getters are read, since they answer for the
 * last one given.
 */
#include "board/difficulty/DifficultyCurvesManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "board/difficulty/DifficultyFixture.h"
#include "board/difficulty/GlobalDifficultyManager.h"
#include "board/difficulty/PlayerSegmentation.h"
#include "engine/storage/AtomicFile.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon {
namespace {

// A curve whose entry k reads T = k, S = gear, so a value shows where it was read.
std::string CurveJson(int entries, int t, int s) {
    // The same pair goes into each entry: CurveJson(2, 77, 7) gives two entries, both with T 77
    // and S 7.
    std::string json = R"({"data": [)";
    // Doubled braces print one brace in a fmt string. The comma is left out before entry 0, so the
    // list stays valid JSON.
    for (int i = 0; i < entries; ++i)
        json += fmt::format(R"({}{{"T": {}, "S": {}}})", i ? "," : "", t, s);
    return json + "]}";
}

class DifficultyCurvesManagerTest : public testing::DifficultyFixture {
protected:
    void SetUp() override {
        DifficultyFixture::SetUp();
        auto set = std::make_shared<DifficultyCurveSet>();
        // T is the index in each curve, while S is 100 for main levels, 200 for daily boards and
        // the gear number for sub-levels, so a shuffle value alone names its curve.
        for (int i = 0; i < 20; ++i) {
            const auto k = static_cast<std::uint8_t>(i);
            set->difficultyCurveForMainLevels.AddValue({k, 100});
            set->dailyPuzzleDifficultyCurveSO.AddValue({k, 200});
            for (int gear = 0; gear < 5; ++gear)
                set->difficultyCurveListForSubLevels[gear].AddValue({k, static_cast<std::uint8_t>(gear)});
            // Index 11 belongs to level 12, the one level mapped to gear 3.
            set->levelToDifficultyCurveMapperSO.AddValue(i == 11 ? 3 : 0);
        }
        auto object = engine::Object::Create("Curves");
        {
            // The curves are attached while this scope is open and the frame runs after it closes,
            // so the manager has its data by its first frame.
            engine::Construction construction;
            segmentation = object->Add<PlayerSegmentation>();
            manager = object->Add<DifficultyCurvesManager>();
            manager->curves = set;
        }
        engine::World::RunFrames(1);
    }
    DifficultyCurvesManager& Curves() { return *manager; }

    engine::Ref<PlayerSegmentation> segmentation;
    engine::Ref<DifficultyCurvesManager> manager;
};

TEST_F(DifficultyCurvesManagerTest, EachKindOfBoardReadsItsOwnCurve) {
    auto& curves = Curves();
    // Levels count from 1 and entries from 0, so level 12 reads index 11. The suffix picks the
    // curve: 0 is the main level, which has no gear and prints NA, while 1 takes the gear from the
    // mapper, here 3.
    curves.SetGearsUsingLevelNumberBeforeGeneratingTiles("12_0");
    EXPECT_EQ(curves.GetTileDensityDifficulty(), 11);
    EXPECT_EQ(curves.GetShuffleDifficulty(), 100);
    EXPECT_EQ(curves.GetCurrentAndModifiedGears(), "NA -> NA");
    curves.SetGearsUsingLevelNumberBeforeGeneratingTiles("12_1");
    EXPECT_EQ(curves.GetShuffleDifficulty(), 3);
    EXPECT_EQ(curves.GetCurrentAndModifiedGears(), "3->3");
    EXPECT_EQ(curves.GetTileandShuffleDifficulty(), "TileDensity: 11 Shuffle: 3");
    // A daily board ignores the suffix when it picks its curve: 7_1 reads index 6 of the daily
    // one.
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    curves.SetGearsUsingLevelNumberBeforeGeneratingTiles("7_1");
    EXPECT_EQ(curves.GetTileDensityDifficulty(), 6);
    EXPECT_EQ(curves.GetShuffleDifficulty(), 200);
    EXPECT_EQ(curves.GetCurrentAndModifiedGears(), "3->3") << "a daily board leaves the gears";
}

TEST_F(DifficultyCurvesManagerTest, GearsAreHeldToZeroToFourAndAShortCurveGivesItsLastEntry) {
    auto& curves = Curves();
    // Index 4 is level 5. The mapped 9 is held to the top gear, 4.
    curves.levelToDifficultyCurveMapperSO().data[4] = 9;
    curves.SetGearsUsingLevelNumberBeforeGeneratingTiles("5_1");
    EXPECT_EQ(curves.GetCurrentAndModifiedGears(), "4->4");
    EXPECT_EQ(curves.GetShuffleDifficulty(), 4);

    // A dynamic rule that answers a gear without a curve.
    auto object = engine::Object::Create("Dynamic");
    auto dynamic = object->Add<GlobalDifficultyManager>();
    dynamic->difficultyData.FirstSession_intented_diff_data = {-3, -3, -3, -3, -3};
    dynamic->firstTimeOpen = true;
    curves.SetGearsUsingLevelNumberBeforeGeneratingTiles("5_1");
    // The mapped gear stands on the left; the dynamic answer, raised from -3 to 0, stands on the
    // right, and the shuffle value follows the right one.
    EXPECT_EQ(curves.GetCurrentAndModifiedGears(), "4->0");
    EXPECT_EQ(curves.GetShuffleDifficulty(), 0);

    // Level 30 would be index 29 of a curve that ends at index 19.
    for (const char* key : {"30_0", "30_1", "900_1"}) {
        curves.SetGearsUsingLevelNumberBeforeGeneratingTiles(key);
        EXPECT_EQ(curves.GetTileDensityDifficulty(), 19) << key << ": the curve's last entry";
    }
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    curves.SetGearsUsingLevelNumberBeforeGeneratingTiles("40_1");
    EXPECT_EQ(curves.GetTileDensityDifficulty(), 19);
    EXPECT_EQ(curves.GetShuffleDifficulty(), 200);
}

TEST_F(DifficultyCurvesManagerTest, RemoteCurvesOverwriteInPlaceUpTo900Entries) {
    auto& curves = Curves();
    // The fixture's 20 entries and these 1000 make the mapper longer than the 900 a remote text
    // may overwrite, so both sides of the limit can be checked.
    for (int i = 0; i < 1000; ++i)
        curves.levelToDifficultyCurveMapperSO().AddValue(0);
    std::string gears = R"({"data": [)";
    for (int i = 0; i < 1000; ++i)
        gears += i ? ",2" : "2";
    remote["Android_Payer_LevelToDifficultyCurveMapper_Release_1_0_5"] = gears + "]}";
    // Thirty entries meet a curve of 20: the first 20 overwrite and the other ten are dropped. The
    // daily text brings 40, and there the curve does grow.
    remote["Android_Payer_DifficultyLevel_1_Release_1_0_5"] = CurveJson(30, 50, 60);
    remote["Release_DailyPuzzle_DynamicDifficulty_1_0_5"] = CurveJson(40, 7, 8);
    Fetch();
    const auto& list = curves.levelToDifficultyCurveMapperSO().data;
    ASSERT_EQ(list.size(), 1020u) << "the length never changes";
    EXPECT_EQ(list[899], 2);
    EXPECT_EQ(list[900], 0) << "entries past the 900th are ignored";
    const auto& gear1 = curves.difficultyCurveListForSubLevels(1).data;
    ASSERT_EQ(gear1.size(), 20u);
    EXPECT_EQ(gear1[19], (DifficultyCurve{50, 60}));
    EXPECT_EQ(curves.dailyPuzzleDifficultyCurveSO().Count(), 40) << "the daily curve is replaced whole";
    EXPECT_EQ(curves.difficultyLevelFetchKeys[4], "Android_Payer_DifficultyLevel_4_Release_1_0_5");
}

TEST_F(DifficultyCurvesManagerTest, ABadRemoteTextKeepsTheOldDataForItsKeyAndTheRestGoesOn) {
    auto& curves = Curves();
    GlobalVariables::HighestUnlockedLevel = 50;
    // At level 50 the default threshold of 8 would make a non-payer. The remote 100 keeps the
    // player a payer, so the Payer keys below are the ones looked up.
    remote["Release_PlayerSegmentation"] = R"({"DETERMINANT_LEVEL_ANDROID_PAYER": 100})";
    remote["Android_Payer_LevelToDifficultyCurveMapper_Release_1_0_5"] = "{broken";
    // These texts fail in different ways: 300 does not fit in a byte, the next list is empty, and
    // the third has a string for its list.
    remote["Android_Payer_DifficultyLevel_0_Release_1_0_5"] = R"({"data": [{"T": 300, "S": 1}]})";
    remote["Android_Payer_DifficultyLevel_1_Release_1_0_5"] = R"({"data": []})";
    remote["Android_Payer_DifficultyLevel_2_Release_1_0_5"] = R"({"data": "many"})";
    remote["Android_Payer_DifficultyLevel_3_Release_1_0_5"] = CurveJson(2, 77, 7);
    remote["Release_DailyPuzzle_DynamicDifficulty_1_0_5"] = "[1, 2]";
    // A copy of the set itself, because a fetch overwrites lists in place; a second pointer would
    // compare the data with itself.
    const auto before = *curves.curves;
    Fetch();
    EXPECT_EQ(curves.levelToDifficultyCurveMapperSO().data, before.levelToDifficultyCurveMapperSO.data);
    for (int gear : {0, 1, 2, 4})
        EXPECT_EQ(curves.difficultyCurveListForSubLevels(gear).data, before.difficultyCurveListForSubLevels[gear].data)
            << gear;
    EXPECT_EQ(curves.difficultyCurveListForSubLevels(3).data[1], (DifficultyCurve{77, 7})) << "the good one applies";
    EXPECT_EQ(curves.dailyPuzzleDifficultyCurveSO().data, before.dailyPuzzleDifficultyCurveSO.data);
    EXPECT_FALSE(curves.UpdateDifficultyCurveData(0, ""));
}

TEST_F(DifficultyCurvesManagerTest, FetchKeysFollowTheSegmentOfEachFetch) {
    auto& curves = Curves();
    Fetch();
    EXPECT_EQ(curves.levelToDifficultyCurveMapperFetchKey, "Android_Payer_LevelToDifficultyCurveMapper_Release_1_0_5");
    // Nothing but the level changes between the two fetches, so the second one has to settle the
    // segment before it builds its keys.
    GlobalVariables::HighestUnlockedLevel = 8;
    Fetch();
    EXPECT_EQ(curves.levelToDifficultyCurveMapperFetchKey,
              "Android_NON_Payer_LevelToDifficultyCurveMapper_Release_1_0_5");
    EXPECT_EQ(curves.difficultyLevelFetchKeys.size(), 5u);
    EXPECT_EQ(curves.difficultyLevelFetchKeys[0], "Android_NON_Payer_DifficultyLevel_0_Release_1_0_5");
    EXPECT_EQ(curves.dailyPuzzleTuningFetchKey, "Release_DailyPuzzle_DynamicDifficulty_1_0_5");
}

TEST_F(DifficultyCurvesManagerTest, TheDeveloperExportWritesTheListAndEachCurve) {
    auto& curves = Curves();
    curves.WriteLevelDataToFile(Root().string());
    const auto list = engine::AtomicFile::Read(Root() / "levelToDifficultyCurveData.txt");
    EXPECT_EQ(LevelToDifficultyCurveMapper::FromJson(list)->data->size(), 20u);
    const auto gear2 = engine::AtomicFile::Read(Root() / "DifficultyCurve2.txt");
    // By the fixture's pattern entry 5 of gear 2 is T 5, S 2, so the number in the file name is
    // the gear.
    EXPECT_EQ(DifficultyCurveData::FromJson(gear2)->data[5], (DifficultyCurve{5, 2}));
}

}  // namespace
}  // namespace Quillon
