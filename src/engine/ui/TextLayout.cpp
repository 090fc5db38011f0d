/*
 * Turns styled spans into positioned runs. LayOutText() decodes the spans into one flat list of
 * glyphs, cuts that list into lines, measures each line, then places the lines from the top down
 * and groups neighbouring glyphs of one span into a run. Lines are index ranges into the glyph
 * list, and glyphs keep byte ranges into their span, so text is copied only when a run is made.
 * FitFontSize() repeats the full layout at different sizes to find the largest that fits.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {

constexpr float Slack = 0.01f;  // floating-point room when comparing against the box

// `span` indexes the caller's spans; the byte range lets a run's text be cut from the span without
// encoding it again.
struct Glyph {
    char32_t codePoint;
    int span;
    std::size_t begin;  // bytes within the span's text
    std::size_t end;
    float advance;
};

struct Line {
    std::size_t begin;  // glyph indices
    std::size_t end;
};

render::FontSpec SpanFont(const TextSpan& span, const TextSettings& settings) {
    return {settings.family, settings.fontSize * span.scale, span.bold};
}

}  // namespace

// Needs `at` to be inside the text, as the lead byte is read unchecked. The lead byte tells how
// many continuation bytes follow, each adding six bits: for C3 A9, one byte follows, C3 leaves 3,
// and (3 << 6) | 0x29 gives E9, which is é.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++at;
        return lead;
    }
    // A stray or cut-off sequence uses up just one byte, so decoding can pick up again at the next
    // valid lead byte.
    if (extra < 0 || at + extra >= text.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t value = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        value = (value << 6) | (byte(at + k) & 0x3F);
    }
    at += extra + 1;
    return value;
}

TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextSettings& settings, Vec2 box,
                      render::Painter& metrics) {
    std::vector<Glyph> glyphs;
    for (int s = 0; s < static_cast<int>(spans.size()); ++s) {
        const std::string& text = spans[s].text;
        render::FontSpec font = SpanFont(spans[s], settings);
        for (std::size_t at = 0; at < text.size();) {
            std::size_t begin = at;
            char32_t cp = NextCodePoint(text, at);
            float advance = cp == U'\n' ? 0 : metrics.Advance(font, cp);
            glyphs.push_back({cp, s, begin, at, advance});
        }
    }

    // Breaks into lines. A line's width leaves out the spaces it ends with.
    std::vector<Line> lines;
    bool breakable = settings.wrap && box.x > 0;
    std::size_t start = 0;
    float width = 0;
    // The largest size_t stands for "no space on this line yet".
    std::size_t lastSpace = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.codePoint == U'\n') {
            // The newline's glyph falls between two lines and belongs to neither, so it never
            // reaches a run.
            lines.push_back({start, i});
            start = i + 1;
            width = 0;
            lastSpace = std::numeric_limits<std::size_t>::max();
            continue;
        }
        // Spaces never start a new line; they may hang over the edge and are trimmed later.
        // Requiring i > start gives each wrapped line at least one glyph, even in a box narrower
        // than a letter.
        if (breakable && g.codePoint != U' ' && i > start && width + g.advance > box.x + Slack) {
            if (lastSpace != std::numeric_limits<std::size_t>::max() && lastSpace >= start) {
                // Breaks at the space and drops it. With glyphs 10 wide and a box of 50, "abc
                // defg" overflows at e: the line "abc" ends at index 3, the next starts at 4, and
                // its width restarts at 10 for the d already passed.
                lines.push_back({start, lastSpace});
                start = lastSpace + 1;
            } else {
                lines.push_back({start, i});
                start = i;
            }
            lastSpace = std::numeric_limits<std::size_t>::max();
            width = 0;
            for (std::size_t k = start; k < i; ++k)
                width += glyphs[k].advance;
            // What was carried over may itself be too wide: break it between letters.
            while (width + g.advance > box.x + Slack && i > start) {
                lines.push_back({start, i});
                start = i;
                width = 0;
            }
        }
        if (g.codePoint == U' ') lastSpace = i;
        width += g.advance;
    }
    // Runs even with nothing left, so empty text still counts as one line, and "a\n" gives two,
    // the second empty.
    lines.push_back({start, glyphs.size()});

    TextLayout layout;
    layout.fontSize = settings.fontSize;
    layout.lines = static_cast<int>(lines.size());

    struct LineBox {
        float width = 0;
        float height = 0;
        float ascent = 0;
        float descent = 0;
    };
    std::vector<LineBox> boxes(lines.size());
    render::LineMetrics base = metrics.Line({settings.family, settings.fontSize, false});
    for (std::size_t l = 0; l < lines.size(); ++l) {
        auto [begin, end] = lines[l];
        while (end > begin && glyphs[end - 1].codePoint == U' ')
            --end;
        // Written back so that the placing loop below also leaves the trailing spaces out.
        lines[l].end = end;
        LineBox& lb = boxes[l];
        render::LineMetrics tallest = base;
        bool any = false;
        for (std::size_t k = begin; k < end; ++k) {
            lb.width += glyphs[k].advance;
            render::LineMetrics m = metrics.Line(SpanFont(spans[glyphs[k].span], settings));
            // The first glyph replaces the base metrics, so a line set wholly in a smaller size
            // gets a smaller height. Only a line with no glyphs keeps the base ones.
            if (!any || m.lineHeight > tallest.lineHeight) tallest.lineHeight = m.lineHeight;
            if (!any || m.ascent > tallest.ascent) tallest.ascent = m.ascent;
            if (!any || m.descent > tallest.descent) tallest.descent = m.descent;
            any = true;
        }
        lb.height = tallest.lineHeight * settings.lineSpacing;
        lb.ascent = tallest.ascent;
        lb.descent = tallest.descent;
        layout.size.x = std::max(layout.size.x, lb.width);
        layout.size.y += lb.height;
    }

    float hf = HorizontalFraction(settings.align);
    float vf = VerticalFraction(settings.align);
    // y points up, so this is the upper edge of the whole text. Text 40 high in a box of 100 with
    // a fraction of 0.5 starts at 40 + 30 = 70.
    float top = layout.size.y + (box.y - layout.size.y) * vf;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const LineBox& lb = boxes[l];
        // The height left over beside ascent and descent is split evenly above and below: with
        // height 50, ascent 32, descent 8 and top 100, the baseline is 100 - 5 - 32 = 63.
        float baseline = top - (lb.height - lb.ascent - lb.descent) / 2 - lb.ascent;
        float x = (box.x - lb.width) * hf;
        for (std::size_t k = lines[l].begin; k < lines[l].end;) {
            int s = glyphs[k].span;
            LaidOutRun run;
            run.font = SpanFont(spans[s], settings);
            run.color = spans[s].color.value_or(settings.color);
            run.origin = {x, baseline};
            std::size_t first = k;
            // A span that wraps gives a separate run on each line it touches.
            while (k < lines[l].end && glyphs[k].span == s) {
                run.width += glyphs[k].advance;
                ++k;
            }
            run.text = spans[s].text.substr(glyphs[first].begin, glyphs[k - 1].end - glyphs[first].begin);
            x += run.width;
            layout.runs.push_back(std::move(run));
        }
        top -= lb.height;
    }
    layout.fits = layout.size.x <= box.x + Slack && layout.size.y <= box.y + Slack;
    return layout;
}

float FitFontSize(const std::vector<TextSpan>& spans, const TextSettings& settings, Vec2 box, float minSize,
                  float maxSize, render::Painter& metrics) {
    auto fits = [&](int size) {
        TextSettings at = settings;
        at.fontSize = static_cast<float>(size);
        return LayOutText(spans, at, box, metrics).fits;
    };
    int low = static_cast<int>(std::ceil(minSize));
    int high = static_cast<int>(std::floor(maxSize));
    // Establishes what the search relies on: `low` fits. A range without a whole number, such as
    // 10.2 to 10.8, also ends here.
    if (high < low || !fits(low)) return minSize;
    // Larger text never fits where smaller does not, so the fitting sizes are a prefix of the range.
    while (low < high) {
        // Rounds up so that `low` = mid always makes progress; with 10 and 11, rounding down would
        // try 10 forever. If 14 is the largest fit in 10 to 20, the sizes tried are 15, 12, 13 and
        // 14.
        int mid = low + (high - low + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return static_cast<float>(low);
}

}  // namespace engine::ui
