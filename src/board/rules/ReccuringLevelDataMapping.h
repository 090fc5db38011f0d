#pragma once

// Later levels that replay an earlier level: level key to the key whose layout and stacks are played in
// its place. The shipped table maps both boards of every level from 301 to 900 to an earlier level.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillon {

class ReccuringLevelDataMapping {
public:
    const std::unordered_map<std::string, std::string>& LevelData() const { return levelData; }
    std::int32_t LevelCount() const { return levelCount; }
    bool IsKeyExist(std::string_view key) const;
    // The replayed key, or nothing when the key is absent.
    std::optional<std::string> GetValueByLevelKey(std::string_view levelKey) const;
    // Adds the pair, or replaces an existing key's value and logs "Updated value".
    void AddKeyAndValues(std::string_view key, std::string_view value);
    void RemoveKey(std::string_view key);
    void ClearDictionary();
    void UpdataLevelCount();
    void SetDirtyToSave() {}
    void DisplayDictionaryData() const;

    // The 1,200 pairs of the shipped table, ascending by level, board 0 before board 1: levels 301 to 500
    // replay level - 200, 501 to 600 level - 400, 601 to 800 level - 500 and 801 to 900 level - 701.
    static std::vector<std::pair<std::string, std::string>> DefaultPairs();
    // The level that `level` replays under the shipped table, or nothing outside 301 to 900.
    static std::optional<int> DefaultReplayedLevel(int level);

private:
    std::unordered_map<std::string, std::string> levelData;
    std::int32_t levelCount = 0;
};

}  // namespace Quillon
