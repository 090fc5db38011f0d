/*
 * Converts between cell addresses as text and their positions in a shared table. Layouts refer to
 * addresses by position, so the methods here append entries or blank them but do not reorder or
 * remove them. Lookups by text scan the table from the front.
 */
#include "board/rules/GridSO.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace Quillon {

namespace {

// Accepts one to four decimal digits and nothing else, so signs and spaces are refused. The length
// limit keeps the value at 9999 or less, which always fits an int.
std::optional<int> ParseDigits(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string GridSO::Address(int row, int column) {
    return std::to_string(row) + "_" + std::to_string(column);
}

// Splits at the first underscore, so "4_6_1" fails because "6_1" is not all digits. The numbers
// are not compared with the board size: "99_99" parses.
std::optional<std::pair<int, int>> GridSO::ParseAddress(std::string_view address) {
    const auto split = address.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    const auto row = ParseDigits(address.substr(0, split));
    const auto column = ParseDigits(address.substr(split + 1));
    if (!row || !column) return std::nullopt;
    return std::pair{*row, *column};
}

// The loops give 13 * 13 = 169 entries, with row * 13 + column as the index: "4_6" is at 4 * 13 +
// 6 = 58. Changing the loop order or MAX_ANCHOR would make stored indices point to other cells.
GridSO GridSO::AllAnchors() {
    GridSO grid;
    for (int row = 0; row <= MAX_ANCHOR; ++row) {
        for (int column = 0; column <= MAX_ANCHOR; ++column)
            grid.uniqueStrings.emplace_back(Address(row, column));
    }
    return grid;
}

std::string GridSO::GetValueByIndex(int index) const {
    // "NA" marks an index outside the table, while a cleared entry inside it gives empty text.
    if (index < 0 || index >= static_cast<int>(uniqueStrings.size())) return "NA";
    return uniqueStrings[index].value_or(std::string{});
}

std::vector<std::string> GridSO::GetValuesByIndex(const std::vector<std::uint16_t>& indices) const {
    std::vector<std::string> values;
    values.reserve(indices.size());
    for (const auto index : indices)
        values.push_back(GetValueByIndex(index));
    return values;
}

// In the table from AllAnchors the last index is 168, so there 255 can only mean absent.
std::uint8_t GridSO::GetByteIndex(std::string_view value) const {
    for (std::size_t i = 0; i < uniqueStrings.size(); ++i) {
        if (uniqueStrings[i] && *uniqueStrings[i] == value) return static_cast<std::uint8_t>(i);
    }
    return 255;
}

std::vector<std::uint8_t> GridSO::GetByteIndexList(const std::vector<std::string>& values) const {
    std::vector<std::uint8_t> indices;
    indices.reserve(values.size());
    for (const auto& value : values)
        indices.push_back(GetByteIndex(value));
    return indices;
}

void GridSO::AddValues(const std::vector<std::string>& values) {
    std::unordered_set<std::string> present;
    for (const auto& entry : uniqueStrings) {
        if (entry) present.insert(*entry);
    }
    for (const auto& value : values) {
        // The insert succeeds only for a text not seen before, which also drops repeats within
        // `values` itself.
        if (present.insert(value).second) uniqueStrings.emplace_back(value);
    }
}

// Blanks the entries instead of shrinking the vector, so values added afterwards land behind the
// blanked positions.
void GridSO::ClearAllData() {
    for (auto& entry : uniqueStrings)
        entry.reset();
}

}  // namespace Quillon
