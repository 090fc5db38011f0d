#pragma once

// The tile stacks of the normal levels: level key to the stack list. Element 0 of a list is the
// arrangement (-2 vertical stacks, -1 horizontal stacks); each further element is the tile count of one
// stack, first stack first. A key without an entry has no stacks.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quillon {

class GachaLevelDataSO {
public:
    using StackList = std::vector<std::int32_t>;

    static constexpr std::int32_t HORIZONTAL_FLAG = -1;
    static constexpr std::int32_t VERTICAL_FLAG = -2;

    const std::unordered_map<std::string, StackList>& LevelData() const { return levelData; }
    std::int32_t LevelCount() const { return levelCount; }
    bool IsKeyExist(std::string_view key) const;
    // The stored list itself, or null when the key is absent.
    const StackList* GetValuesUsingKey(std::string_view key) const;
    StackList* GetValuesUsingKey(std::string_view key);
    void AddKeyAndValues(std::string_view key, StackList values);
    void ClearData();
    void ClearDataUsingKey(std::string_view levelKey);
    void AddRangeOfValues(std::string_view levelKey, const StackList& updatedData);
    void SetDirtyToSave() {}

    // Tiles in the stacks of a list: every element after the arrangement.
    static std::int32_t TileCount(const StackList& stacks);

private:
    std::unordered_map<std::string, StackList> levelData;
    std::int32_t levelCount = 0;
};

}  // namespace Quillon
