#pragma once

// A piece of text on the UI. It wraps at its width, aligns in its rectangle, can shrink to fit between
// a smallest and its own size, draws an outline for headings on busy backgrounds, and reads the small
// rich-text markup (colour, bold, size, line breaks) unless that is switched off. The layout is
// worked out with the current painter's metrics and kept until something it depends on changes.

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine::ui {

class Label : public Graphic {
public:
    Label() { color = Color::Black(); }

    const std::string& Text() const { return text_; }
    // Also marks the layout above as out of date, since the preferred size may change.
    void SetText(std::string text);

    render::FontFamily family = render::FontFamily::Body;
    float fontSize = 40;
    Align align = Align::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    bool shrinkToFit = false;
    float minFontSize = 10;

    // The laid-out text in pivot space terms (origin at the rectangle's bottom-left corner).
    const TextLayout& Layout() const;
    // The font size in use: fontSize, or smaller when shrinking to fit.
    float UsedFontSize() const { return Layout().fontSize; }
    // What the text asks for: its unwrapped width, and its height at the current width.
    Vec2 PreferredSize() const;
    // The text a reader sees, markup removed.
    std::string PlainText() const;

    void Draw(DrawContext& context) override;

private:
    struct Key {
        std::string text;
        render::FontFamily family;
        float fontSize, lineSpacing, minFontSize;
        Align align;
        bool wrap, richText, shrinkToFit;
        Vec2 size;
        Color color;
        const render::Painter* painter;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    bool CacheMatches() const;
    TextSettings Settings() const;
    std::vector<TextSpan> Spans() const;

    std::string text_;
    mutable Key cachedKey_{};
    mutable TextLayout cached_;
    mutable bool cacheValid_ = false;
};

}  // namespace engine::ui
