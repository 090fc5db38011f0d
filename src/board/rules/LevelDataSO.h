#pragma once

// The tile layouts of one kind of level (normal levels, or daily puzzles): level key to the board's
// placements in placement order. Keys given to the operations are normalised first.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/rules/TilePlacementData.h"

namespace Quillon {

class LevelDataSO {
public:
    using Placements = std::vector<TilePlacementData>;

    const std::unordered_map<std::string, Placements>& LevelData() const { return levelData; }
    std::int32_t LevelCount() const { return levelCount; }

    bool IsKeyExist(std::string_view key) const;
    // The stored list itself, or null when the key is absent.
    const Placements* GetTilePlacementDataListByLevelKey(std::string_view levelKey) const;
    Placements* GetTilePlacementDataListByLevelKey(std::string_view levelKey);
    std::int32_t GetCount(std::string_view levelKey) const;

    // Stores or replaces a key's list; a replacement logs "Updated Positions".
    void AddKeyAndValues(std::string_view key, Placements positions);
    void RemoveKey(std::string_view key);
    void ClearDictionary();
    // Empties an existing key's list and keeps the key.
    void ClearDataUsingKey(std::string_view levelKey);
    // Appends to an existing key's list.
    void AddRangeOfValues(std::string_view levelKey, const Placements& updatedData);
    void UpdataLevelCount();
    void SetDirtyToSave() {}
    // One log line per key: placements written as layer_index, each followed by a comma.
    void DisplayDictionaryData() const;
    static std::string DescribePlacements(const Placements& placements);

private:
    std::unordered_map<std::string, Placements> levelData;
    std::int32_t levelCount = 0;
};

}  // namespace Quillon
