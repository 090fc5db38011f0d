#pragma once

// The two numbers every board is dealt with: the tile density T (how many different pictures) and the
// shuffle value S (how much of the deal is mixed, in tenths). A curve holds one pair per level; its
// JSON text is an object whose "data" array holds {"T": .., "S": ..} objects, position k for level k + 1.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

struct DifficultyCurve {
    std::uint8_t T = 0;
    std::uint8_t S = 0;

    DifficultyCurve() = default;
    DifficultyCurve(std::uint8_t tileDensity, std::uint8_t shuffle) : T(tileDensity), S(shuffle) {}
    // " TileDensity: T , Shuffle: S"
    std::string ToString() const;

    friend bool operator==(const DifficultyCurve&, const DifficultyCurve&) = default;
};

struct DifficultyCurveData {
    std::vector<DifficultyCurve> data;

    // Nothing when the text is not JSON of that form or a value lies outside 0 to 255. Members that the
    // record does not know are ignored; a missing "data" reads as an empty list.
    static std::optional<DifficultyCurveData> FromJson(std::string_view text);
    std::string ToJson() const;
};

// The gear (0 to 4) of every level as JSON: {"data": [gear of level 1, gear of level 2, ...]}.
struct LevelToDifficultyCurveMapper {
    std::optional<std::vector<std::uint8_t>> data;

    static std::optional<LevelToDifficultyCurveMapper> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Quillon
