#pragma once

// Lays styled text out in a box with the painter's metrics: line breaks, wrapping at spaces (a word
// longer than the line breaks between letters), alignment, and the largest font size that fits for
// labels that shrink to fit. Positions are relative to the box's bottom-left corner, y up.

#include "engine/render/Painter.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace engine::ui {

struct TextSettings {
    render::FontFamily family = render::FontFamily::Body;
    float fontSize = 40;
    Color color = Color::Black();
    Align align = Align::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;  // times the font's own line height
};

// One styled piece of one line.
struct LaidOutRun {
    std::string text;
    render::FontSpec font;
    Color color;
    Vec2 origin;  // left end of the baseline
    float width = 0;

    bool operator==(const LaidOutRun&) const = default;
};

struct TextLayout {
    std::vector<LaidOutRun> runs;
    Vec2 size;  // width of the widest line, height of all lines
    int lines = 0;
    float fontSize = 0;  // the size it was laid out at
    bool fits = true;    // within the box on both axes
};

// `box` is the label's size; with wrapping on, its width is where lines break.
TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextSettings& settings, Vec2 box,
                      render::Painter& metrics);

// The largest whole font size from minSize to maxSize at which the text fits the box, or minSize
// when none does.
float FitFontSize(const std::vector<TextSpan>& spans, const TextSettings& settings, Vec2 box, float minSize,
                  float maxSize, render::Painter& metrics);

// Decodes one code point from `text` at `at`, moving `at` past it; a broken sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace engine::ui
