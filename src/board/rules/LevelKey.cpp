/*
 * Builds and reads the text form of a level and board pair, and tidies raw key text.
 */
#include "board/rules/LevelKey.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Quillon {

namespace {

// The nine-digit cap keeps the value at or below 999999999, inside a 32-bit int, so the from_chars
// result needs no check. Signs and blanks fail the digit test.
std::optional<int> ParseNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string LevelKey::Make(int level, int board) {
    return std::to_string(level) + "_" + std::to_string(board);
}

std::optional<LevelKey> LevelKey::Parse(std::string_view key) {
    // Only the first underscore splits, so "12_1_3" leaves "1_3" as the board and is refused.
    const auto split = key.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    const auto level = ParseNumber(key.substr(0, split));
    const auto board = ParseNumber(key.substr(split + 1));
    if (!level || !board) return std::nullopt;
    return LevelKey{*level, *board};
}

std::string RemoveUnwantedCharacters(std::string_view value) {
    std::string text(value);
    std::replace(text.begin(), text.end(), '"', ' ');
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For all-blank text first is the end and last the beginning; the test turns that reversed
    // range into an empty key.
    return first < last ? std::string(first, last) : std::string{};
}

}  // namespace Quillon
