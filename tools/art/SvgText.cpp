/*
 * Finds quoted attributes in SVG text by their positions and builds changed copies of the text
 * around them. ParseSvg cuts a picture into root tag, definitions and body, refusing a root
 * without a usable size, and ResizedRoot works on the tag it stored. Recolour and PrefixIds take a
 * piece of text, walk the list from Attributes once from front to back, and copy the stretches
 * between their edits unchanged. Nothing is remembered between calls, and input that breaks a rule
 * ends in an ArtError that names the file.
 */
#include "art/SvgText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace tools::art {

// The base class is built before the members, so the message is joined while the three strings are
// still whole; only afterwards are they moved from.
ArtError::ArtError(std::string file_, std::string key_, std::string rule_)
    : std::runtime_error(file_ + ": " + key_ + ": " + rule_),
      file(std::move(file_)),
      key(std::move(key_)),
      rule(std::move(rule_)) {}

namespace {

// The hyphen keeps stop-color in one piece and the colon does the same for xlink:href. Attributes
// walks back over these characters to find where a name starts.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':' ||
           c == '_';
}

// Positions count from the start of the scanned text and the views point into it, so that text has
// to outlive the list.
struct Attribute {
    std::size_t nameAt;    // first character of the name
    std::size_t valueAt;   // first character of the value
    std::size_t valueEnd;  // the closing quote
    std::string_view name;
    std::string_view value;
};

// The attributes of a tag or of a whole text, in order. The art quotes every value with ".
std::vector<Attribute> Attributes(std::string_view text) {
    std::vector<Attribute> found;
    // Each =" is taken as the middle of an attribute. In the text [ width="10"], with its leading
    // space, nameAt is 1, valueAt is 8 and valueEnd is 10.
    for (std::size_t at = text.find("=\""); at != std::string_view::npos; at = text.find("=\"", at + 2)) {
        std::size_t start = at;
        while (start > 0 && IsNameChar(text[start - 1]))
            --start;
        std::size_t end = text.find('"', at + 2);
        if (end == std::string_view::npos) break;
        // A match without a name, or one not set off by whitespace, is passed over, and the search
        // goes on from the start of its value.
        if (start == at || start == 0 || (text[start - 1] != ' ' && text[start - 1] != '\n' && text[start - 1] != '\t'))
            continue;
        found.push_back({start, at + 2, end, text.substr(start, at - start), text.substr(at + 2, end - at - 2)});
        // The loop adds 2, so the next search starts just past the closing quote and nothing
        // inside this value is taken for another attribute.
        at = end - 1;
    }
    return found;
}

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == ','))
        text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" is accepted, while "12px", "12 " and an empty value
    // give no number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Rgb> ParseHex(std::string_view value) {
    // The length is tested first: it makes value[0] readable and keeps the digits within the six
    // that d can hold.
    if (value.size() != 4 && value.size() != 7) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int d[6];
    for (std::size_t i = 1; i < value.size(); ++i)
        if ((d[i - 1] = digit(value[i])) < 0) return std::nullopt;
    // A short digit stands for itself twice: f is 15 and 15 * 17 = 255, so #f80 reads as 255, 136,
    // 0.
    if (value.size() == 4)
        return Rgb{static_cast<std::uint8_t>(d[0] * 17), static_cast<std::uint8_t>(d[1] * 17),
                   static_cast<std::uint8_t>(d[2] * 17)};
    return Rgb{static_cast<std::uint8_t>(d[0] * 16 + d[1]), static_cast<std::uint8_t>(d[2] * 16 + d[3]),
               static_cast<std::uint8_t>(d[4] * 16 + d[5])};
}

// The style test in Recolour spells out the same four names, so a new colour attribute belongs in
// both places.
const std::set<std::string_view> kColourAttributes = {"fill", "stroke", "stop-color", "color"};

}  // namespace

SvgPicture ParseSvg(const std::string& file, const std::string& text) {
    SvgPicture picture;
    picture.file = file;
    picture.text = text;
    std::string_view trimmed = text;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
        trimmed.remove_suffix(1);
    // Only trailing whitespace has been trimmed, so anything ahead of the root, even a blank line,
    // is refused.
    if (!trimmed.starts_with("<svg ") || !trimmed.ends_with("</svg>"))
        throw ArtError(file, "(svg)", "is not one <svg> element");
    // The closing tag tested above holds a '>', so this search always finds one.
    std::size_t rootEnd = trimmed.find('>');
    picture.rootTag = std::string(trimmed.substr(0, rootEnd + 1));
    std::optional<double> width, height;
    std::optional<std::string_view> viewBox;
    for (const auto& attribute : Attributes(picture.rootTag)) {
        if (attribute.name == "width") width = ParseNumber(attribute.value);
        if (attribute.name == "height") height = ParseNumber(attribute.value);
        if (attribute.name == "viewBox") viewBox = attribute.value;
    }
    if (!width || *width <= 0) throw ArtError(file, "svg width", "is missing or not a positive number");
    if (!height || *height <= 0) throw ArtError(file, "svg height", "is missing or not a positive number");
    picture.width = *width;
    picture.height = *height;
    picture.viewBox = {0, 0, *width, *height};
    if (viewBox) {
        // The numbers are split by whitespace, as in "0 0 24 24"; whatever follows the fourth is
        // not read.
        std::istringstream in{std::string(*viewBox)};
        for (double& value : picture.viewBox)
            if (!(in >> value)) throw ArtError(file, "svg viewBox", "is not four numbers");
        if (picture.viewBox[2] <= 0 || picture.viewBox[3] <= 0)
            throw ArtError(file, "svg viewBox", "has no positive width and height");
    }
    std::string_view inner = trimmed.substr(rootEnd + 1, trimmed.size() - rootEnd - 1 - 6);
    // Definitions are split off only when they follow the root tag directly; anywhere else they
    // stay in the body. The 6 and 7 below are the lengths of the opening and closing tags.
    if (inner.starts_with("<defs>")) {
        std::size_t end = inner.find("</defs>");
        if (end == std::string_view::npos) throw ArtError(file, "defs", "is not closed");
        picture.defs = std::string(inner.substr(6, end - 6));
        inner.remove_prefix(end + 7);
    }
    picture.body = std::string(inner);
    return picture;
}

std::string ResizedRoot(const SvgPicture& picture, double width, double height) {
    std::string tag = picture.rootTag;
    // From the back, so that the positions found stay valid as values change length.
    auto attributes = Attributes(tag);
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) {
        if (it->name == "width") tag.replace(it->valueAt, it->valueEnd - it->valueAt, Number(width));
        if (it->name == "height") tag.replace(it->valueAt, it->valueEnd - it->valueAt, Number(height));
    }
    return tag;
}

std::string Recolour(const std::string& file, const std::string& text, const std::function<Rgb(Rgb)>& map) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (const auto& attribute : Attributes(text)) {
        if (attribute.name == "style") {
            for (const char* name : {"fill", "stroke", "stop-color", "color"})
                if (attribute.value.find(std::string(name) + ":") != std::string_view::npos)
                    throw ArtError(file, fmt::format("style=\"{}\"", attribute.value),
                                   "colours are written as attributes, never in a style");
            continue;
        }
        if (!kColourAttributes.contains(attribute.name)) continue;
        if (attribute.value == "none" || (attribute.value.starts_with("url(#") && attribute.value.ends_with(")")))
            continue;
        auto colour = ParseHex(attribute.value);
        if (!colour)
            throw ArtError(file, fmt::format("{}=\"{}\"", attribute.name, attribute.value),
                           "is not a colour the art builder can repaint: write #rrggbb, #rgb, none or url(#id)");
        // The variable copied marks how much of the input has reached the output. It is left at
        // the closing quote, so fill="#fff" under a map that changes nothing comes out as
        // fill="#ffffff".
        out.append(text, copied, attribute.valueAt - copied);
        out += Hex(map(*colour));
        copied = attribute.valueEnd;
    }
    out.append(text, copied);
    return out;
}

std::string PrefixIds(const std::string& text, const std::string& prefix) {
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t copied = 0;
    auto attributes = Attributes(text);
    for (const auto& attribute : attributes) {
        if (attribute.name == "id") {
            out.append(text, copied, attribute.valueAt - copied);
            out += prefix;
            copied = attribute.valueAt;
        } else if ((attribute.name == "href" || attribute.name == "xlink:href") && attribute.value.starts_with("#")) {
            // The prefix goes behind the #. With the prefix a_, "#sun" becomes "#a_sun", which
            // matches id="sun" turned into id="a_sun".
            out.append(text, copied, attribute.valueAt + 1 - copied);
            out += prefix;
            copied = attribute.valueAt + 1;
        } else {
            // url(#id) can stand in any painting attribute, and more than once in one value.
            std::size_t at = attribute.valueAt;
            // The search runs through the whole text, so the bound at valueEnd is what stops it
            // from entering a later attribute, whose references would then be prefixed twice.
            for (std::size_t found = text.find("url(#", at); found != std::string::npos && found < attribute.valueEnd;
                 found = text.find("url(#", found + 5)) {
                out.append(text, copied, found + 5 - copied);
                out += prefix;
                copied = found + 5;
            }
        }
    }
    out.append(text, copied);
    return out;
}

// Rounds by scaling: 3.14159 at two decimals becomes 314.159, then 314, then 3.14. A value such as
// -0.004 rounds to negative zero, which compares equal to 0 and leaves as a plain 0.
std::string Number(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) return "0";  // never "-0"
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Hex(Rgb colour) {
    return fmt::format("#{:02x}{:02x}{:02x}", colour.r, colour.g, colour.b);
}

}  // namespace tools::art
