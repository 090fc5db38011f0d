/*
 * Parses label markup into styled spans in one pass from left to right. ParseRichText keeps a
 * current style and a stack of earlier ones: an opening tag pushes the style and changes it, a
 * closing tag restores one attribute, and text in between is appended under whatever style is
 * current. StripRichText reuses that parser and joins the text, while IsMarkupTag checks a single
 * tag with the same value parsers.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine::ui {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12px" fails. Writing the test as not at least 0 turns
    // away NaN along with negatives.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0)) return std::nullopt;
    return value;
}

struct Style {
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
};

enum class Kind { Color, Size, Bold };

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        std::string_view digits = text.substr(1);
        // Only even lengths get through, which keeps the read of the second digit of each pair in
        // bounds.
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        // Alpha starts at 1 and stays there for the six-digit form.
        std::array<float, 4> channels{0, 0, 0, 1};
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            int high = HexDigit(digits[i]);
            int low = HexDigit(digits[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    static constexpr std::pair<std::string_view, Color> named[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.647f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    // Names match exactly, so "Red" is not found.
    for (const auto& [name, color] : named)
        if (name == text) return color;
    return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view text, float baseSize) {
    std::vector<TextSpan> spans;
    std::vector<std::pair<Kind, Style>> stack;  // the style before each open tag, to restore on close
    Style style;

    // Reads the current style by reference, so text must be appended before a tag changes the
    // style. Empty pieces are skipped, and a tag pair around nothing leaves no span behind.
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!spans.empty() && spans.back().color == style.color && spans.back().scale == style.scale &&
            spans.back().bold == style.bold) {
            spans.back().text.append(piece);
            return;
        }
        spans.push_back({std::string(piece), style.color, style.scale, style.bold});
    };
    // Searches from the innermost tag outwards. If bold opens inside a colour and the colour
    // closes first, the text after it is still bold but has lost the colour, and the bold entry
    // stays on the stack for its own closing tag.
    auto close = [&](Kind kind) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->first != kind) continue;
            // Only this kind's attribute goes back; tags of other kinds opened inside stay in force.
            Style before = it->second;
            if (kind == Kind::Color) style.color = before.color;
            if (kind == Kind::Size) style.scale = before.scale;
            if (kind == Kind::Bold) style.bold = before.bold;
            // The base of a reverse iterator points one element past the one it refers to, so it
            // is advanced once to erase the matched entry.
            stack.erase(std::next(it).base());
            return true;
        }
        // A closing tag with nothing open is reported as unknown and so stays in the text.
        return false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, open - i));
        std::size_t end = text.find('>', open);
        // Without another ">" no later tag can be complete either, so the rest is plain text.
        if (end == std::string_view::npos) {
            append(text.substr(open));
            break;
        }
        std::string_view tag = text.substr(open + 1, end - open - 1);
        bool known = true;
        if (tag == "b") {
            stack.push_back({Kind::Bold, style});
            style.bold = true;
        } else if (tag == "/b") {
            known = close(Kind::Bold);
        } else if (tag == "/color") {
            known = close(Kind::Color);
        } else if (tag == "/size") {
            known = close(Kind::Size);
        } else if (tag == "br") {
            append("\n");
        } else if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            auto color = ParseMarkupColor(value);
            if (color) {
                stack.push_back({Kind::Color, style});
                style.color = color;
            }
            known = color.has_value();
        } else if (tag.starts_with("size=")) {
            std::string_view value = tag.substr(5);
            bool percent = value.ends_with('%');
            auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
            // An absolute size is divided by baseSize, so it counts as markup only when baseSize
            // is positive.
            if (number && (percent || baseSize > 0)) {
                stack.push_back({Kind::Size, style});
                // Percentages multiply the scale in force, so 50% inside 50% gives 0.25. An
                // absolute size replaces it: 30 on a base of 20 gives 1.5 at any depth.
                style.scale = percent ? style.scale * *number / 100.0f : *number / baseSize;
            }
            known = number.has_value() && (percent || baseSize > 0);
        } else {
            known = false;
        }
        if (!known) {
            // Not markup: the "<" is text, and scanning goes on right after it.
            append(text.substr(open, 1));
            // Resuming here rather than after the ">" lets a real tag be found inside the failed
            // one, as when a stray "<" stands before a bold tag.
            i = open + 1;
            continue;
        }
        i = end + 1;
    }
    return spans;
}

// Judges a tag by itself, without the stack, so a closing tag passes whether or not one is open. A
// tag added to ParseRichText must be added here too.
bool IsMarkupTag(std::string_view tag) {
    if (tag.size() < 3 || tag.front() != '<' || tag.back() != '>') return false;
    std::string_view name = tag.substr(1, tag.size() - 2);
    if (name == "b" || name == "/b" || name == "/color" || name == "/size" || name == "br") return true;
    if (name.starts_with("color=")) {
        std::string_view value = name.substr(6);
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return ParseMarkupColor(value).has_value();
    }
    if (name.starts_with("size=")) {
        std::string_view value = name.substr(5);
        if (value.ends_with('%')) value.remove_suffix(1);
        return ParseNumber(value).has_value();
    }
    return false;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    // The scale is thrown away, so the base only has to be positive for absolute sizes to be
    // recognised and removed.
    for (const auto& span : ParseRichText(text, 1))
        plain += span.text;
    return plain;
}

}  // namespace engine::ui
