#pragma once

// The one way the level flow, the board and the services read level data: layouts of normal levels and
// daily puzzles, stacks, grid addresses and tile totals, all from the level data file the game ships. The
// data lives for the whole run; the only change, UpdateBoardData, touches the copy in memory.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/LevelData.h"
#include "engine/scene/Object.h"

namespace Quillon {

class GridManager : public engine::Component {
public:
    static inline engine::Ref<GridManager> instance;

    GridManager();

    // The level data in use. Set before the component wakes, or it reads the shipped file through the
    // content system; a file that cannot be read leaves empty data, with the reason logged.
    std::shared_ptr<LevelData> levelData;

    const GridSO& GetGridSO() const { return levelData->gridSO; }
    const GridSO& gridSO() const { return levelData->gridSO; }
    LevelDataSO& normalLeveldataSO() const { return levelData->normalLeveldataSO; }
    LevelDataSO& dailyPuzzleLeveldataSO() const { return levelData->dailyPuzzleLeveldataSO; }
    GachaLevelDataSO& gachaLevelDataSO() const { return levelData->gachaLevelDataSO; }

    // Null, with the warning "Key is Empty", for a key without a layout.
    const LevelDataSO::Placements* GetNormalLevelData(std::string_view key) const;
    const LevelDataSO::Placements* GetDailyPuzzleLevelData(std::string_view key) const;
    // Null for a key without stacks.
    const GachaLevelDataSO::StackList* GetGachaBoardData(std::string_view key) const;
    // Placements plus stack tiles of a normal level key.
    std::int32_t GetTotalTilesInTheLevel(std::string_view levelKey) const;
    std::int32_t DailyPuzzleCount() const;
    // "NA" past the end of the address table.
    std::string GetGridPositionByIndex(int index) const;
    // Plays the layout and stacks of `updateLevel` under the key `currentLevel`, in memory.
    void UpdateBoardData(std::string_view currentLevel, std::string_view updateLevel);

    // Reads the shipped file; the error names the file when it cannot be read.
    static std::shared_ptr<LevelData> LoadShippedLevelData();

protected:
    void Awake() override;
};

}  // namespace Quillon
