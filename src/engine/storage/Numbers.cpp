/*
 * Converts between numbers and text through from_chars and fmt, neither of which consults the
 * locale here. All the parsers share one template, which trims, drops a plus sign and then insists
 * that the whole text was used.
 */
#include "engine/storage/Numbers.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(kSpace);
    // Text of nothing but white space becomes empty, which Parse refuses.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// from_chars takes no "+", which people and other writers do use.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus and so fails; stripped, it would pass as -5. A
    // lone "+" fails too.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = WithoutPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12px" from_chars succeeds and stops at the "p", so only the end check refuses it.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as floating-point numbers.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> Numbers::ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<std::int64_t> Numbers::ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}
std::optional<double> Numbers::ParseDouble(std::string_view text) {
    return Parse<double>(text);
}
std::optional<float> Numbers::ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string Numbers::Format(std::int64_t value) {
    return fmt::format("{}", value);
}
std::string Numbers::Format(double value) {
    return fmt::format("{}", value);
}
std::string Numbers::Format(float value) {
    return fmt::format("{}", value);
}
std::string Numbers::FormatFixed(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

}  // namespace engine
