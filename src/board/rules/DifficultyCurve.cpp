/*
 * Converts two kinds of data to and from JSON objects with a "data" array: points with the fields
 * T and S, and a plain list of byte numbers. Reading is all or nothing, so one bad entry gives
 * nullopt and not a shortened list. A missing or null "data" is no error and gives a default
 * object.
 */
#include "board/rules/DifficultyCurve.h"

#include <nlohmann/json.hpp>

namespace Quillon {

namespace {

using nlohmann::json;

// The range is checked on the wide value before the cast, which would turn 256 into 0. A number
// written as 3.0 is a float to the parser and is refused too.
std::optional<std::uint8_t> ReadByte(const json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < 0 || number > 255) return std::nullopt;
    return static_cast<std::uint8_t>(number);
}

std::optional<json> ParseObject(std::string_view text) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    auto parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

}  // namespace

std::string DifficultyCurve::ToString() const {
    return " TileDensity: " + std::to_string(T) + " , Shuffle: " + std::to_string(S);
}

std::optional<DifficultyCurveData> DifficultyCurveData::FromJson(std::string_view text) {
    const auto root = ParseObject(text);
    if (!root) return std::nullopt;
    DifficultyCurveData curve;
    const auto data = root->find("data");
    if (data == root->end() || data->is_null()) return curve;
    if (!data->is_array()) return std::nullopt;
    for (const auto& entry : *data) {
        if (!entry.is_object()) return std::nullopt;
        DifficultyCurve point;
        // Either key may be missing, and its field then keeps its default; a key that is present
        // with null fails in ReadByte.
        if (const auto t = entry.find("T"); t != entry.end()) {
            const auto value = ReadByte(*t);
            if (!value) return std::nullopt;
            point.T = *value;
        }
        if (const auto s = entry.find("S"); s != entry.end()) {
            const auto value = ReadByte(*s);
            if (!value) return std::nullopt;
            point.S = *value;
        }
        curve.data.push_back(point);
    }
    return curve;
}

std::string DifficultyCurveData::ToJson() const {
    // Starting from an array makes an empty curve come out as [] and not as null.
    json points = json::array();
    for (const auto& point : data)
        points.push_back({{"T", point.T}, {"S", point.S}});
    return json{{"data", points}}.dump();
}

std::optional<LevelToDifficultyCurveMapper> LevelToDifficultyCurveMapper::FromJson(std::string_view text) {
    const auto root = ParseObject(text);
    if (!root) return std::nullopt;
    LevelToDifficultyCurveMapper mapper;
    const auto data = root->find("data");
    if (data == root->end() || data->is_null()) return mapper;
    if (!data->is_array()) return std::nullopt;
    // Created before the loop so that an empty array gives a list that is present but empty,
    // distinct from the absent list of a null "data".
    mapper.data.emplace();
    for (const auto& entry : *data) {
        const auto value = ReadByte(entry);
        if (!value) return std::nullopt;
        mapper.data->push_back(*value);
    }
    return mapper;
}

std::string LevelToDifficultyCurveMapper::ToJson() const {
    json gears = json::array();
    // An absent list is also written as [], so reading the text back gives an empty list instead
    // of an absent one.
    if (data) {
        for (const auto gear : *data)
            gears.push_back(gear);
    }
    return json{{"data", gears}}.dump();
}

}  // namespace Quillon
