#pragma once

// The small part of SVG that the art builder rewrites: the root's size, the definitions, the body, the
// ids and the colours. The art is hand-written in one plain form (README.md in content/art), so a picture
// is read as text rather than as a document tree, and everything the builder does not touch stays byte
// for byte as it was drawn.

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace tools::art {

// A picture or table that the builder cannot use; the message names the file, the key and the rule.
class ArtError : public std::runtime_error {
public:
    ArtError(std::string file, std::string key, std::string rule);
    const std::string file;
    const std::string key;
    const std::string rule;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct SvgPicture {
    std::string file;     // for errors
    std::string text;     // the whole file as drawn
    std::string rootTag;  // "<svg ...>"
    double width = 0, height = 0;
    std::array<double, 4> viewBox{};  // x, y, width, height; the root's size when it has none
    std::string defs;                 // what lies between <defs> and </defs>, or nothing
    std::string body;                 // the shapes after the definitions
};

// Reads a picture; FILE names it in errors. A picture that is not one <svg> element with a width and a
// height throws ArtError.
SvgPicture ParseSvg(const std::string& file, const std::string& text);

// The root tag with its width and height replaced.
std::string ResizedRoot(const SvgPicture& picture, double width, double height);

// Every colour of fill, stroke, stop-color and color attributes passed through MAP and written back as
// #rrggbb. "none" and url(#id) references are left alone; anything else, and colours hidden in a style
// attribute, throw ArtError, since they would escape the recolouring.
std::string Recolour(const std::string& file, const std::string& text, const std::function<Rgb(Rgb)>& map);

// Every id and url(#id) reference prefixed, so that the pieces of one composed picture keep apart.
std::string PrefixIds(const std::string& text, const std::string& prefix);

// A number as the art writes it: at most DECIMALS decimals, no trailing zeros.
std::string Number(double value, int decimals = 2);

std::string Hex(Rgb colour);

}  // namespace tools::art
