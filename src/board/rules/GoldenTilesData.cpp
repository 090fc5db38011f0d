/*
 * Answers how many golden tiles a level has and which picture carries them. The counts sit in a
 * plain array whose position implies the level; the first lookup turns it into a keyed table that
 * later lookups share. The picture choice uses only its arguments, so the caller passes the count
 * in.
 */
#include "board/rules/GoldenTilesData.h"

#include <array>

namespace Quillon {

namespace {

// Golden tiles of board 1 of the odd levels 15, 17, ... 601, in that order.
constexpr std::array<std::int32_t, 294> kGoldenTilesOfOddLevels{
    6,  6,  9,  6,  9,  9,  15, 12, 3, 9, 9,  6, 6, 12, 9,  12, 6,  6,  12, 12, 6, 12, 9, 9, 6,  6,  6,  6, 9, 6,
    12, 12, 3,  12, 9,  9,  6,  6,  3, 9, 9,  9, 6, 6,  6,  6,  6,  6,  6,  9,  6, 9,  6, 6, 12, 12, 6,  3, 6, 6,
    6,  6,  9,  6,  9,  6,  9,  6,  9, 9, 9,  3, 6, 6,  3,  6,  6,  3,  6,  6,  9, 6,  9, 6, 9,  9,  6,  6, 9, 9,
    6,  3,  9,  6,  9,  3,  9,  9,  6, 6, 15, 3, 6, 9,  6,  9,  15, 6,  6,  9,  3, 6,  6, 6, 6,  6,  6,  6, 3, 3,
    6,  9,  6,  3,  15, 6,  6,  12, 6, 9, 6,  6, 6, 9,  6,  3,  9,  6,  6,  6,  3, 6,  6, 3, 12, 9,  15, 9, 6, 9,
    9,  6,  3,  15, 9,  3,  9,  6,  6, 9, 6,  3, 9, 3,  12, 9,  6,  3,  15, 12, 3, 9,  6, 6, 9,  6,  3,  9, 3, 6,
    6,  6,  12, 6,  6,  12, 3,  6,  6, 3, 6,  6, 9, 12, 6,  6,  9,  18, 6,  9,  6, 6,  6, 3, 9,  9,  3,  3, 6, 9,
    12, 6,  6,  6,  3,  3,  3,  6,  6, 3, 6,  6, 6, 6,  9,  3,  9,  3,  6,  12, 6, 6,  3, 6, 6,  6,  6,  6, 3, 6,
    3,  3,  6,  6,  3,  6,  6,  6,  3, 3, 6,  6, 6, 6,  6,  6,  6,  3,  6,  6,  3, 6,  9, 3, 3,  6,  6,  3, 3, 6,
    3,  6,  3,  3,  6,  3,  6,  3,  3, 9, 6,  6, 9, 6,  3,  3,  12, 3,  15, 9,  6, 6,  9, 9,
};

}  // namespace

// Built on the first call and kept for the life of the program; initialising a local static is
// thread-safe.
const std::unordered_map<std::string, std::int32_t>& GoldenTilesData::goldenTileDataDictionary() {
    static const auto table = [] {
        std::unordered_map<std::string, std::int32_t> entries;
        for (std::size_t i = 0; i < kGoldenTilesOfOddLevels.size(); ++i) {
            // Position i stands for level 15 + 2i: i = 2 gives "19_1" with 9 tiles, and the last,
            // i = 293, gives "601_1". Inserting or dropping a number in the array would shift
            // every later level.
            entries.emplace(std::to_string(15 + 2 * static_cast<int>(i)) + "_1", kGoldenTilesOfOddLevels[i]);
        }
        return entries;
    }();
    return table;
}

// The key is matched exactly as given, without any clean-up: "15_1" gives 6, "15_0" gives 0.
std::int32_t GoldenTilesData::GetCountOfGoldenTilesInLevel(std::string_view levelKey) {
    const auto& table = goldenTileDataDictionary();
    const auto found = table.find(std::string(levelKey));
    return found == table.end() ? 0 : found->second;
}

GoldenPictureChoice GoldenTilesData::ChooseGoldenPicture(
    const std::vector<std::pair<std::string, std::int32_t>>& countsInOrder, std::int32_t goldenTilesInLevel) {
    GoldenPictureChoice choice;
    // Below any real count, so that even a first picture with 0 tiles is taken as the best so far.
    std::int32_t best = -1;
    for (const auto& [imageId, count] : countsInOrder) {
        // The strict comparison keeps the earlier picture when counts tie.
        if (count > best) {
            best = count;
            choice.imageId = imageId;
        }
        // The order of the list matters here, not the largest count. With counts 4, 8, 12 and 6
        // golden tiles, the second picture is taken at once with target 6 and shortfall 0.
        if (count >= goldenTilesInLevel) {
            choice.imageId = imageId;
            choice.target = goldenTilesInLevel;
            return choice;
        }
    }
    // Reached when no picture has enough tiles. With counts 4, 8, 12 and 15 golden tiles, the
    // third picture gets target 12 and shortfall 3. An empty list gives target 0, and the full
    // number becomes the shortfall.
    choice.target = best < 0 ? 0 : best;
    choice.shortfall = goldenTilesInLevel - choice.target;
    return choice;
}

}  // namespace Quillon
