/*
 * Keeps the table that sends a level key to the key it replays, and builds the default pairs. Each
 * lookup, insert and erase first runs its key through RemoveUnwantedCharacters, so two spellings
 * that clean to the same text share one entry. levelCount mirrors the map's size and is refreshed
 * after each change made here.
 */
#include "board/rules/ReccuringLevelDataMapping.h"

#include "board/rules/LevelKey.h"
#include "engine/core/Log.h"

namespace Quillon {

bool ReccuringLevelDataMapping::IsKeyExist(std::string_view key) const {
    return levelData.contains(RemoveUnwantedCharacters(key));
}

std::optional<std::string> ReccuringLevelDataMapping::GetValueByLevelKey(std::string_view levelKey) const {
    const auto found = levelData.find(RemoveUnwantedCharacters(levelKey));
    if (found == levelData.end()) return std::nullopt;
    return found->second;
}

void ReccuringLevelDataMapping::AddKeyAndValues(std::string_view key, std::string_view value) {
    // Only the key is cleaned; the value is stored exactly as given.
    auto [entry, added] = levelData.insert_or_assign(RemoveUnwantedCharacters(key), std::string(value));
    if (!added) engine::Log::Info("Updated value");
    UpdataLevelCount();
}

void ReccuringLevelDataMapping::RemoveKey(std::string_view key) {
    levelData.erase(RemoveUnwantedCharacters(key));
    UpdataLevelCount();
}

void ReccuringLevelDataMapping::ClearDictionary() {
    levelData.clear();
    levelCount = 0;
}

void ReccuringLevelDataMapping::UpdataLevelCount() {
    levelCount = static_cast<std::int32_t>(levelData.size());
}

void ReccuringLevelDataMapping::DisplayDictionaryData() const {
    for (const auto& [key, value] : levelData) {
        engine::Log::Info(" <color=cyan> Key: " + key + "    Values: " + value + "  </color>");
    }
}

std::optional<int> ReccuringLevelDataMapping::DefaultReplayedLevel(int level) {
    // No result goes above 300 (500 gives 300, 800 gives 300), so a replayed level never falls in
    // the replaying range itself and one lookup is enough.
    if (level >= 301 && level <= 500) return level - 200;
    if (level >= 501 && level <= 600) return level - 400;
    if (level >= 601 && level <= 800) return level - 500;
    if (level >= 801 && level <= 900) return level - 701;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> ReccuringLevelDataMapping::DefaultPairs() {
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(1200);
    for (int level = 301; level <= 900; ++level) {
        // Dereferencing is sound only while the loop stays within 301 to 900; widening the loop
        // alone would read an empty optional.
        const int replayed = *DefaultReplayedLevel(level);
        for (int board = 0; board <= 1; ++board)
            pairs.emplace_back(LevelKey::Make(level, board), LevelKey::Make(replayed, board));
    }
    return pairs;
}

}  // namespace Quillon
