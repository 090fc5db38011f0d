/*
 * Checks how the grid manager answers for level data: tile totals, layout lookups, and one key's
 * board replaced by another's. SetUp builds small tables in memory with three normal layouts,
 * stacks for two of them and one daily puzzle, and hands them to the manager through a shared
 * pointer. The last test leaves those tables alone and loads the real level data through the
 * content system, first without content and then with it.
 */
#include "board/grid/GridManager.h"

#include <gtest/gtest.h>

#include "engine/content/ContentSystem.h"
#include "engine/scene/World.h"

namespace Quillon {
namespace {

class GridManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        data = std::make_shared<LevelData>();
        data->gridSO = GridSO::AllAnchors();
        LevelDataSO::Placements thirty(30, TilePlacementData{0, 3});
        data->normalLeveldataSO.AddKeyAndValues("5_1", thirty);
        data->normalLeveldataSO.AddKeyAndValues("6_1", LevelDataSO::Placements(3, TilePlacementData{1, 7}));
        data->normalLeveldataSO.AddKeyAndValues("7_1", LevelDataSO::Placements(6, TilePlacementData{0, 9}));
        data->gachaLevelDataSO.AddKeyAndValues("5_1", {-2, 3, 3});
        data->gachaLevelDataSO.AddKeyAndValues("6_1", {-1});
        data->dailyPuzzleLeveldataSO.AddKeyAndValues("1_1", thirty);
        engine::Construction construction;
        grid = engine::Object::Create("Grid")->Add<GridManager>();
        // Assigned while the construction guard is still in scope, so the component has its data
        // by the time construction ends.
        grid->levelData = data;
    }
    void TearDown() override { engine::World::Reset(); }

    std::shared_ptr<LevelData> data;
    engine::Ref<GridManager> grid;
};

TEST_F(GridManagerTest, TotalsAddStackTilesToPlacements) {
    // 30 placements plus the stacks 3 and 3 make 36. The negative entry -2 adds nothing, and in
    // the same way "6_1" with its lone -1 stays at 3.
    EXPECT_EQ(grid->GetTotalTilesInTheLevel("5_1"), 36);
    EXPECT_EQ(grid->GetTotalTilesInTheLevel("6_1"), 3);
    EXPECT_EQ(grid->GetTotalTilesInTheLevel("99_1"), 0);
    EXPECT_EQ(grid->GetNormalLevelData("99_1"), nullptr);
    EXPECT_EQ(grid->GetDailyPuzzleLevelData("1_1")->size(), 30u);
    EXPECT_EQ(grid->DailyPuzzleCount(), 1);
    const int size = static_cast<int>(data->gridSO.UniqueStrings().size());
    // Valid indexes run from 0 to size - 1. The first index past the end gives "NA" instead of an
    // address.
    EXPECT_EQ(grid->GetGridPositionByIndex(size), "NA");
    EXPECT_EQ(grid->GetGridPositionByIndex(size - 1), "12_12");
}

TEST_F(GridManagerTest, UpdateBoardDataPlaysAnotherKeysLayoutAndStacksInMemory) {
    grid->UpdateBoardData("7_1", "5_1");
    EXPECT_EQ(grid->GetNormalLevelData("7_1")->size(), 30u);
    ASSERT_NE(grid->GetGachaBoardData("7_1"), nullptr) << "stacks come along even where there were none";
    EXPECT_EQ(*grid->GetGachaBoardData("7_1"), (GachaLevelDataSO::StackList{-2, 3, 3}));
    EXPECT_EQ(grid->GetTotalTilesInTheLevel("7_1"), 36);

    // Stacks are replaced too, not merged: "5_1" drops its 3 and 3 and takes the lone -1, so its
    // total falls from 36 to 3.
    grid->UpdateBoardData("5_1", "6_1");
    EXPECT_EQ(grid->GetNormalLevelData("5_1")->size(), 3u);
    EXPECT_EQ(grid->GetTotalTilesInTheLevel("5_1"), 3);

    grid->UpdateBoardData("6_1", "99_1");
    EXPECT_EQ(grid->GetNormalLevelData("6_1")->size(), 3u) << "a key without a layout changes nothing";
    // Copying a key onto itself must keep the layout, so the source may not be lost when the
    // target is overwritten.
    grid->UpdateBoardData("6_1", "6_1");
    EXPECT_EQ(grid->GetNormalLevelData("6_1")->size(), 3u);
}

TEST_F(GridManagerTest, TheShippedLevelDataLoadsThroughTheContentSystem) {
    using engine::content::ContentSystem;
    EXPECT_EQ(GridManager::LoadShippedLevelData()->normalLeveldataSO.LevelCount(), 0)
        << "no content: empty data, so every board reports that it has none";
    ContentSystem::Configure({.contentDir = LUMO_CONTENT_DIR});
    ASSERT_TRUE(ContentSystem::Initialize().Succeeded());
    const auto shipped = GridManager::LoadShippedLevelData();
    // The content system is put back before the checks, which therefore read only from the
    // returned data.
    ContentSystem::Reset();
    EXPECT_GT(shipped->normalLeveldataSO.LevelCount(), 4000);
    EXPECT_NE(shipped->normalLeveldataSO.GetTilePlacementDataListByLevelKey("1_1"), nullptr);
    EXPECT_EQ(shipped->curves.difficultyCurveForMainLevels.Count(), 5000);
}

}  // namespace
}  // namespace Quillon
