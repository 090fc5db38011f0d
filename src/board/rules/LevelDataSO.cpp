/*
 * Edits and looks up a hash map of placement lists, passing each incoming key through
 * RemoveUnwantedCharacters so that quoted or padded spellings reach the same entry. The two
 * pointer lookups carry the reads and in-place edits of single lists. levelCount mirrors the map's
 * size, so whatever adds or removes keys must refresh it.
 */
#include "board/rules/LevelDataSO.h"

#include "board/rules/LevelKey.h"
#include "engine/core/Log.h"

namespace Quillon {

bool LevelDataSO::IsKeyExist(std::string_view key) const {
    return levelData.contains(RemoveUnwantedCharacters(key));
}

const LevelDataSO::Placements* LevelDataSO::GetTilePlacementDataListByLevelKey(std::string_view levelKey) const {
    const auto found = levelData.find(RemoveUnwantedCharacters(levelKey));
    return found == levelData.end() ? nullptr : &found->second;
}

// The pointer goes straight into the map: it survives the insertion of other keys but dangles once
// its own key is removed or the map is cleared.
LevelDataSO::Placements* LevelDataSO::GetTilePlacementDataListByLevelKey(std::string_view levelKey) {
    const auto found = levelData.find(RemoveUnwantedCharacters(levelKey));
    return found == levelData.end() ? nullptr : &found->second;
}

std::int32_t LevelDataSO::GetCount(std::string_view levelKey) const {
    const auto* list = GetTilePlacementDataListByLevelKey(levelKey);
    return list ? static_cast<std::int32_t>(list->size()) : 0;
}

void LevelDataSO::AddKeyAndValues(std::string_view key, Placements positions) {
    auto [entry, added] = levelData.insert_or_assign(RemoveUnwantedCharacters(key), std::move(positions));
    if (!added) engine::Log::Info("Updated Positions");
    UpdataLevelCount();
}

void LevelDataSO::RemoveKey(std::string_view key) {
    levelData.erase(RemoveUnwantedCharacters(key));
    UpdataLevelCount();
}

void LevelDataSO::ClearDictionary() {
    levelData.clear();
    levelCount = 0;
}

// An absent key stays absent, and levelCount remains right because no key comes or goes.
void LevelDataSO::ClearDataUsingKey(std::string_view levelKey) {
    if (auto* list = GetTilePlacementDataListByLevelKey(levelKey)) list->clear();
}

void LevelDataSO::AddRangeOfValues(std::string_view levelKey, const Placements& updatedData) {
    if (auto* list = GetTilePlacementDataListByLevelKey(levelKey))
        list->insert(list->end(), updatedData.begin(), updatedData.end());
}

void LevelDataSO::UpdataLevelCount() {
    levelCount = static_cast<std::int32_t>(levelData.size());
}

// Layer 0, index 5 followed by layer 1, index 7 gives "0_5,1_7,"; an empty list gives empty text.
std::string LevelDataSO::DescribePlacements(const Placements& placements) {
    std::string text;
    for (const auto& placement : placements) {
        text += std::to_string(placement.layer) + "_" + std::to_string(placement.index) + ",";
    }
    return text;
}

void LevelDataSO::DisplayDictionaryData() const {
    for (const auto& [key, placements] : levelData) {
        engine::Log::Info(" <color=cyan> Key: " + key + "    Values: " + DescribePlacements(placements) + "  </color>");
    }
}

}  // namespace Quillon
