#pragma once

// The built-in golden-tile table: board 1 of every odd level from 15 to 601 hides 3 to 18 golden tiles,
// and the choice of which picture the golden tiles wear.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillon {

struct GoldenPictureChoice {
    std::string imageId;  // empty when the board has no tiles
    std::int32_t target = 0;
    // Golden tiles that no picture could carry; they count as collected.
    std::int32_t shortfall = 0;
};

class GoldenTilesData {
public:
    static const std::unordered_map<std::string, std::int32_t>& goldenTileDataDictionary();
    // The table's count for a level key, 0 when absent.
    static std::int32_t GetCountOfGoldenTilesInLevel(std::string_view levelKey);

    // `countsInOrder` holds every picture with its tile count, in the order each is first met on the board.
    // The first picture with enough tiles wears them; failing that, the most frequent one (first of equals)
    // wears as many as it has.
    static GoldenPictureChoice ChooseGoldenPicture(
        const std::vector<std::pair<std::string, std::int32_t>>& countsInOrder, std::int32_t goldenTilesInLevel);
};

}  // namespace Quillon
