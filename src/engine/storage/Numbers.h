#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers to text and back, the same on every machine: a "." decimal point, no grouping, whatever the locale.
class Numbers {
public:
    // The whole text must be the number: an optional "-" (or "+"), digits, and for floats a fraction and exponent.
    // Surrounding white space is allowed; nothing for anything else or a value out of range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    static std::string Format(std::int64_t value);
    // The shortest text that reads back as the same value ("0.1", "3", "1e+20").
    static std::string Format(double value);
    static std::string Format(float value);
    // Fixed number of decimals ("3.50").
    static std::string FormatFixed(double value, int decimals);
};

}  // namespace engine
