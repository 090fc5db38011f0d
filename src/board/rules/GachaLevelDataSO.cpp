/*
 * Stores and finds stack lists by level key. Keys pass through RemoveUnwantedCharacters both when
 * stored and when looked up, so the two sides meet on the same cleaned text; a new access path
 * must do the same.
 */
#include "board/rules/GachaLevelDataSO.h"

#include "board/rules/LevelKey.h"

namespace Quillon {

bool GachaLevelDataSO::IsKeyExist(std::string_view key) const {
    return levelData.contains(RemoveUnwantedCharacters(key));
}

const GachaLevelDataSO::StackList* GachaLevelDataSO::GetValuesUsingKey(std::string_view key) const {
    const auto found = levelData.find(RemoveUnwantedCharacters(key));
    return found == levelData.end() ? nullptr : &found->second;
}

// Gives write access to the stored list, which ClearDataUsingKey and AddRangeOfValues use to edit
// in place.
GachaLevelDataSO::StackList* GachaLevelDataSO::GetValuesUsingKey(std::string_view key) {
    const auto found = levelData.find(RemoveUnwantedCharacters(key));
    return found == levelData.end() ? nullptr : &found->second;
}

// An existing key has its whole list replaced, and levelCount then stays the same.
void GachaLevelDataSO::AddKeyAndValues(std::string_view key, StackList values) {
    levelData.insert_or_assign(RemoveUnwantedCharacters(key), std::move(values));
    levelCount = static_cast<std::int32_t>(levelData.size());
}

void GachaLevelDataSO::ClearData() {
    levelData.clear();
    levelCount = 0;
}

// Only the list is emptied: the key remains, so IsKeyExist still reports it and levelCount does
// not drop.
void GachaLevelDataSO::ClearDataUsingKey(std::string_view levelKey) {
    if (auto* list = GetValuesUsingKey(levelKey)) list->clear();
}

// Appends to an existing list only; an absent key is ignored and not created.
void GachaLevelDataSO::AddRangeOfValues(std::string_view levelKey, const StackList& updatedData) {
    if (auto* list = GetValuesUsingKey(levelKey)) list->insert(list->end(), updatedData.begin(), updatedData.end());
}

std::int32_t GachaLevelDataSO::TileCount(const StackList& stacks) {
    std::int32_t total = 0;
    // Starting at 1 skips the arrangement flag. Example: {-2, 5, 3} gives 8, and an empty list
    // gives 0.
    for (std::size_t i = 1; i < stacks.size(); ++i)
        total += stacks[i];
    return total;
}

}  // namespace Quillon
