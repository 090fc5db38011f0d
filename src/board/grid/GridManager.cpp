/*
 * Serves lookups from one shared LevelData object, which Awake loads unless it was assigned
 * earlier. A file that is missing or fails to read is logged and gives an empty object rather than
 * null, so the lookups dereference levelData without a check. They must therefore not run before
 * Awake unless levelData was set by hand. UpdateBoardData rewrites that same object, so later
 * lookups see the swapped level.
 */
#include "board/grid/GridManager.h"

#include <fmt/format.h>

#include "board/rules/LevelData.h"
#include "engine/content/ContentSystem.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

GridManager::GridManager() {
    instance = this;
}

void GridManager::Awake() {
    if (!levelData) levelData = LoadShippedLevelData();
}

std::shared_ptr<LevelData> GridManager::LoadShippedLevelData() {
    // The file's content address is its path without the extension.
    const auto address = std::string(LevelDataFile::RELATIVE_PATH.substr(0, LevelDataFile::RELATIVE_PATH.rfind('.')));
    const auto path = engine::content::ContentSystem::Locate(address);
    if (!path) {
        QuillonUtils::LogError("The level data " + std::string(LevelDataFile::RELATIVE_PATH) +
                               " is not in the content");
        return std::make_shared<LevelData>();
    }
    // LevelDataFileError is the one exception turned into empty data here; another type would pass
    // through to the caller.
    try {
        return std::make_shared<LevelData>(LevelDataFile::Read(path->string()));
    } catch (const LevelDataFileError& error) {
        QuillonUtils::LogError(error.what());
        return std::make_shared<LevelData>();
    }
}

const LevelDataSO::Placements* GridManager::GetNormalLevelData(std::string_view key) const {
    const auto* placements = levelData->normalLeveldataSO.GetTilePlacementDataListByLevelKey(key);
    if (!placements) QuillonUtils::LogWarning("Key is Empty");
    return placements;
}

const LevelDataSO::Placements* GridManager::GetDailyPuzzleLevelData(std::string_view key) const {
    const auto* placements = levelData->dailyPuzzleLeveldataSO.GetTilePlacementDataListByLevelKey(key);
    if (!placements) QuillonUtils::LogWarning("Key is Empty");
    return placements;
}

const GachaLevelDataSO::StackList* GridManager::GetGachaBoardData(std::string_view key) const {
    // Silent when the key is absent, unlike the two lookups above, so a level without stacks logs
    // no warning.
    return levelData->gachaLevelDataSO.IsKeyExist(key) ? levelData->gachaLevelDataSO.GetValuesUsingKey(key) : nullptr;
}

std::int32_t GridManager::GetTotalTilesInTheLevel(std::string_view levelKey) const {
    std::int32_t total = 0;
    // An absent half counts as zero: 30 placements with 6 stack tiles give 36, and the same level
    // without stacks gives 30. A key without a layout also logs the warning of GetNormalLevelData.
    if (const auto* placements = GetNormalLevelData(levelKey)) total = static_cast<std::int32_t>(placements->size());
    if (const auto* stacks = GetGachaBoardData(levelKey)) total += GachaLevelDataSO::TileCount(*stacks);
    return total;
}

std::int32_t GridManager::DailyPuzzleCount() const {
    return levelData->dailyPuzzleLeveldataSO.LevelCount();
}

std::string GridManager::GetGridPositionByIndex(int index) const {
    return levelData->gridSO.GetValueByIndex(index);
}

void GridManager::UpdateBoardData(std::string_view currentLevel, std::string_view updateLevel) {
    if (currentLevel == updateLevel) return;
    auto& layouts = levelData->normalLeveldataSO;
    // Both keys are checked before anything is written, so a refused call leaves the data as it
    // was.
    if (!layouts.IsKeyExist(currentLevel)) {
        QuillonUtils::Log("UpdateBoardData Level " + std::string(currentLevel) + " does not contain grid data");
        return;
    }
    if (!layouts.IsKeyExist(updateLevel)) {
        QuillonUtils::Log("UpdateBoardData Level " + std::string(updateLevel) + " does not contain grid data");
        return;
    }
    // Copied by value, because the pointer comes from the container that the next two calls
    // change.
    const auto placements = *layouts.GetTilePlacementDataListByLevelKey(updateLevel);
    layouts.ClearDataUsingKey(currentLevel);
    layouts.AddRangeOfValues(currentLevel, placements);

    auto& stacks = levelData->gachaLevelDataSO;
    const auto* source = stacks.GetValuesUsingKey(updateLevel);
    const auto values = source ? *source : GachaLevelDataSO::StackList{};
    // The old stacks are cleared even when the source level has none, so they cannot linger under
    // the new layout.
    stacks.ClearDataUsingKey(currentLevel);
    if (!values.empty()) {
        // Works whether the clear removed the key or left it without values.
        if (stacks.IsKeyExist(currentLevel)) {
            stacks.AddRangeOfValues(currentLevel, values);
        } else {
            stacks.AddKeyAndValues(currentLevel, values);
        }
    }
    for (std::size_t i = 0; i < placements.size(); ++i) {
        QuillonUtils::Log(fmt::format("value at {0} is {1}_{2}", i, placements[i].layer, placements[i].index));
    }
    QuillonUtils::Log(
        fmt::format("UpdateBoardData Data updated for {}data is {}Data updated for updateLevel{}data is {}",
                    currentLevel, layouts.GetCount(currentLevel), updateLevel, layouts.GetCount(updateLevel)));
}

}  // namespace Quillon
