/*
 * Finds a picture's size by reading just enough of its bytes. PictureFileSize loads the start of
 * the file, tries it as a PNG, then as an SVG, and reads the remainder only when both fail.
 * SvgSize cuts out the opening svg tag and passes its attributes through Attribute and Length.
 * Whatever cannot be read, or is not positive, comes back as nullopt.
 */
#include "engine/render/PictureInfo.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::render {

namespace {

// The value of attribute `name` on the <svg> element that `element` begins.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    std::size_t at = 0;
    while ((at = element.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so a search for width passes over stroke-width.
        bool starts = at > 0 && (element[at - 1] == ' ' || element[at - 1] == '\n' || element[at - 1] == '\t' ||
                                 element[at - 1] == '\r');
        std::size_t after = at + name.size();
        while (after < element.size() && element[after] == ' ')
            ++after;
        if (starts && after < element.size() && element[after] == '=') {
            // The value ends at the same kind of quote that opened it, so the other kind may stand
            // inside.
            std::size_t quote = element.find_first_of("\"'", after);
            if (quote == std::string_view::npos) return std::nullopt;
            std::size_t end = element.find(element[quote], quote + 1);
            if (end == std::string_view::npos) return std::nullopt;
            return element.substr(quote + 1, end - quote - 1);
        }
        // This lies past the rejected match, so the search moves on and ends.
        at = after;
    }
    return std::nullopt;
}

// A length in user units; "100%" and other relative units count as absent.
std::optional<float> Length(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value <= 0) return std::nullopt;
    // Parsing stops at the first character that is not part of the number: "100%" leaves "%",
    // which matches no unit below.
    std::string_view unit(end, text.data() + text.size() - end);
    while (!unit.empty() && unit.back() == ' ')
        unit.remove_suffix(1);
    if (unit.empty() || unit == "px") return value;
    // 12pt gives 16.
    if (unit == "pt") return value * 4 / 3;
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view text) {
    std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    std::size_t end = text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    auto element = text.substr(start, end - start);
    auto widthText = Attribute(element, "width");
    auto heightText = Attribute(element, "height");
    auto width = widthText ? Length(*widthText) : std::nullopt;
    auto height = heightText ? Length(*heightText) : std::nullopt;
    // Both are needed; a width alone is dropped in favour of the viewBox.
    if (width && height) return Vec2{*width, *height};
    if (auto box = Attribute(element, "viewBox")) {
        std::string numbers(*box);
        for (char& c : numbers)
            if (c == ',') c = ' ';
        std::istringstream in(numbers);
        // Keeps the dot as the decimal point whatever the global locale is.
        in.imbue(std::locale::classic());
        float x = 0, y = 0, w = 0, h = 0;
        if (in >> x >> y >> w >> h && w > 0 && h > 0) return Vec2{w, h};
    }
    return std::nullopt;
}

std::optional<Vec2> PngSize(std::string_view bytes) {
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // The height is the last field read and ends at byte 24, so shorter input is refused before
    // any access.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // Big-endian; bytes 0, 0, 1, 44 give 300. Reading them as unsigned keeps values above 127 from
    // turning negative.
    auto be32 = [&](std::size_t at) {
        auto b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
    };
    auto width = be32(16), height = be32(20);
    if (width == 0 || height == 0) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Vec2> PictureFileSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An SVG's root element comes early; a PNG's size is in its first 24 bytes.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer would otherwise leave zero bytes at the end.
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (auto png = PngSize(head)) return png;
    if (auto svg = SvgSize(head)) return svg;
    // The tag was not complete in the first block, so the rest is appended and the whole text
    // searched again.
    std::ostringstream rest;
    rest << in.rdbuf();
    head += rest.str();
    return SvgSize(head);
}

}  // namespace engine::render
