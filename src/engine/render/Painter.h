#pragma once

// What the UI needs from whatever puts pixels on the screen. The UI works in canvas units (1170 by 2532,
// y up, origin bottom left); the painter maps them to the window, letterboxed, and rasterises pictures
// and text for the real pixel size, so a picture drawn twice as large is rasterised twice as fine.
//
// A painter answers two kinds of call. Queries (picture sizes, font metrics) may come at any time, since
// labels lay themselves out when they are read. Drawing comes between BeginFrame and EndFrame: textured
// triangles with a colour per vertex, clip rectangles that nest, and text runs that the UI has already
// laid out glyph by glyph. The SDL back end implements it for the window; HeadlessPainter implements it
// for tests and the test driver, with fixed metrics and no pixels.

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// The game's two typefaces: "heading" is Dosis ExtraBold (headings, numbers, buttons), "body" is
// Quicksand Bold (sentences).
enum class FontFamily : std::uint8_t { Body, Heading };

// "heading" or "body" to a family; anything else is Body.
FontFamily FontFamilyFromName(std::string_view name);
std::string_view FontFamilyName(FontFamily family);

struct FontSpec {
    FontFamily family = FontFamily::Body;
    float size = 40;    // canvas units from ascender to descender line, as a point size is
    bool bold = false;  // emphasis on top of the family's own weight (rich text <b>)

    bool operator==(const FontSpec&) const = default;
};

// Vertical metrics of a font at a size, in canvas units. lineHeight is the distance between baselines.
struct LineMetrics {
    float ascent = 0;
    float descent = 0;  // positive, below the baseline
    float lineHeight = 0;
};

// One corner of a textured triangle. uv runs 0 to 1 over the whole picture, (0, 0) at its bottom left.
struct Vertex {
    Vec2 position;  // canvas units
    Vec2 uv;
    Color color;  // multiplies the picture; straight alpha

    bool operator==(const Vertex&) const = default;
};

enum class BlendMode : std::uint8_t {
    Normal,    // source over
    Additive,  // adds light, for shines and glows
};

// Triangles that share one picture (or none: plain colour).
struct TriangleBatch {
    std::string picture;  // content address of an SVG or PNG; empty draws the vertex colours alone
    // The canvas size at which the whole picture shows, so it can be rasterised for the real pixel size.
    Vec2 pictureSize;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, into vertices
    bool greyscale = false;              // the picture's luminance instead of its colours, before the tint
    BlendMode blend = BlendMode::Normal;

    bool operator==(const TriangleBatch&) const = default;
};

// A line of text already laid out: the painter draws the glyphs of `text` from `origin` on, each at its
// own advance, and adds nothing of its own (no kerning, no wrapping).
struct TextRun {
    std::string text;  // UTF-8, one line, no control characters
    FontSpec font;     // size already multiplied by the object's scale
    Vec2 origin;       // the left end of the baseline, canvas units
    Color color;
    float outlineWidth = 0;  // canvas units around every glyph, drawn beneath it; 0 for none
    Color outlineColor = Color::Black();
    float rotation = 0;  // degrees counter-clockwise about `origin`

    bool operator==(const TextRun&) const = default;
};

class Painter {
public:
    virtual ~Painter() = default;

    // The picture's own size in canvas units at its design size, or nothing when there is no such picture.
    virtual std::optional<Vec2> PictureSize(std::string_view address) = 0;
    virtual LineMetrics Line(const FontSpec& font) = 0;
    // How far the pen moves past `codePoint`; kerning is not applied.
    virtual float Advance(const FontSpec& font, char32_t codePoint) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Called after BeginFrame with every batch of the frame that shows a picture and every run of text,
    // before any is drawn, so that a back end can make ready at once all the pictures and text it lacks.
    // Doing nothing is correct.
    virtual void Prepare(std::span<const TriangleBatch* const> /*pictures*/,
                         std::span<const TextRun* const> /*texts*/) {}
    // Whether the frame drawn last lacked pictures that were still being made, shown at another size or not
    // at all; and whether some of those are ready now, so that drawing the same frame again shows more.
    virtual bool PicturesMissing() { return false; }
    virtual bool PicturesArrived() { return false; }
    virtual void DrawTriangles(const TriangleBatch& batch) = 0;
    // Clips later drawing to `rect` intersected with the clip already in force, until the matching PopClip.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void DrawText(const TextRun& run) = 0;
    virtual void EndFrame() = 0;

    // The painter that labels measure with and that the frame's drawing goes to. Never null: until a
    // back end installs itself it is a process-wide HeadlessPainter.
    static Painter& Current();
    // Installs `painter` (not owned; nullptr restores the headless one).
    static void SetCurrent(Painter* painter);
};

}  // namespace engine::render
