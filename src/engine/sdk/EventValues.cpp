/*
 * Turns event parameters and properties into compact JSON text. Both ToJson() functions walk their
 * list in order, passing names through AppendEscaped() and values through AppendValue(), which
 * picks the writer by the type the variant holds. The ToText() functions use the same path for
 * numbers but return text bare, without quotes or escapes. Properties is a plain vector searched
 * from the front, so setting and finding take time in proportion to its size.
 */
#include "engine/sdk/EventValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::sdk {

namespace {

// Written by hand rather than through a JSON library: recording an event sits on the frame's path.
void AppendEscaped(std::string& out, std::string_view text) {
    out.push_back('"');
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative where char is signed and
    // mistaken for control characters; they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

template <class Int>
void AppendInt(std::string& out, Int value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room and ec needs no test.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void AppendReal(std::string& out, double value) {
    // JSON has no infinities or NaN.
    if (!std::isfinite(value)) {
        out += "0";
        return;
    }
    char buffer[32];
    // Gives the shortest text that reads back as the same double, whatever the locale: 0.1 stays
    // 0.1, while 5.0 becomes 5 and looks like a whole number to a reader.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

// Property and parameter values are variants of the same kinds of value, written alike.
template <class Variant>
void AppendValue(std::string& out, const Variant& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // What is neither text nor real falls to AppendInt(), which serves both integer
            // widths.
            if constexpr (std::is_same_v<T, std::string>)
                AppendEscaped(out, v);
            else if constexpr (std::is_same_v<T, double>)
                AppendReal(out, v);
            else
                AppendInt(out, v);
        },
        value);
}

}  // namespace

void Properties::Set(std::string_view name, PropertyValue value) {
    for (auto& entry : entries_) {
        if (entry.name == name) {
            entry.value = std::move(value);
            return;
        }
    }
    entries_.push_back({std::string(name), std::move(value)});
}

// The result points into the vector, so it may dangle once a later Set() appends an entry.
const PropertyValue* Properties::Find(std::string_view name) const {
    for (const auto& entry : entries_)
        if (entry.name == name) return &entry.value;
    return nullptr;
}

std::string Properties::ToJson() const {
    std::string out;
    // A guess of 32 characters an entry plus the two braces; longer content simply makes the
    // string grow.
    out.reserve(32 * entries_.size() + 2);
    out.push_back('{');
    bool first = true;
    for (const auto& entry : entries_) {
        if (!first) out.push_back(',');
        first = false;
        AppendEscaped(out, entry.name);
        out.push_back(':');
        AppendValue(out, entry.value);
    }
    out.push_back('}');
    return out;
}

std::string ToJson(const ParameterArray& parameters) {
    std::string out;
    out.reserve(32 * parameters.size() + 2);
    out.push_back('{');
    bool first = true;
    for (const auto& parameter : parameters) {
        // Skipped before the comma is handled, so an empty slot leaves no stray comma, even in
        // first place. Repeated names are not merged here, unlike in Properties.
        if (parameter.name.empty()) continue;
        if (!first) out.push_back(',');
        first = false;
        AppendEscaped(out, parameter.name);
        out.push_back(':');
        AppendValue(out, parameter.value);
    }
    out.push_back('}');
    return out;
}

std::string ToText(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    std::string out;
    AppendValue(out, value);
    return out;
}

std::string ToText(const ParameterValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    std::string out;
    AppendValue(out, value);
    return out;
}

}  // namespace engine::sdk
