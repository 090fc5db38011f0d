/*
 * Lays out a label's text on demand and draws the resulting runs. Layout compares the current
 * fields, size, colour and painter with the key of the last result and lays out again only on a
 * difference, so callers can write the public fields directly. PreferredSize measures afresh and
 * leaves that cache alone. Draw takes the cached runs and hands each to the context.
 */
#include "engine/ui/Label.h"

namespace engine::ui {

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Rect().MarkLayoutDirty();
}

Label::Key Label::CurrentKey() const {
    return {text_, family,   fontSize,    lineSpacing,   minFontSize,  align,
            wrap,  richText, shrinkToFit, Rect().Size(), DrawnColor(), &render::Painter::Current()};
}

TextSettings Label::Settings() const {
    return {family, fontSize, DrawnColor(), align, wrap, lineSpacing};
}

std::vector<TextSpan> Label::Spans() const {
    if (richText) return ParseRichText(text_, fontSize);
    return {TextSpan{text_}};
}

bool Label::CacheMatches() const {
    const Key& k = cachedKey_;
    // A new field that affects the layout has to be added to Key, CurrentKey and this test, or the
    // label keeps showing its old layout. The cacheValid_ flag stops the default key from matching
    // before the first layout.
    return cacheValid_ && k.painter == &render::Painter::Current() && k.family == family && k.fontSize == fontSize &&
           k.lineSpacing == lineSpacing && k.minFontSize == minFontSize && k.align == align && k.wrap == wrap &&
           k.richText == richText && k.shrinkToFit == shrinkToFit && k.size == Rect().Size() &&
           k.color == DrawnColor() && k.text == text_;
}

// The reference points into the cache, so a later call that lays out again overwrites what it
// refers to.
const TextLayout& Label::Layout() const {
    // Checked field by field, so that an unchanged label costs no copy of its text each frame.
    if (CacheMatches()) return cached_;
    Key key = CurrentKey();
    render::Painter& painter = render::Painter::Current();
    std::vector<TextSpan> spans = Spans();
    TextSettings settings = Settings();
    if (shrinkToFit) settings.fontSize = FitFontSize(spans, settings, key.size, minFontSize, fontSize, painter);
    cached_ = LayOutText(spans, settings, key.size, painter);
    cachedKey_ = std::move(key);
    cacheValid_ = true;
    return cached_;
}

Vec2 Label::PreferredSize() const {
    render::Painter& painter = render::Painter::Current();
    std::vector<TextSpan> spans = Spans();
    TextSettings settings = Settings();
    // The width is measured without wrapping, and the wrap setting is then restored for the
    // height. Shrinking plays no part here: the label asks for room at its full fontSize.
    settings.wrap = false;
    float width = LayOutText(spans, settings, {0, 0}, painter).size.x;
    settings.wrap = wrap;
    float height = LayOutText(spans, settings, {wrap ? Rect().Size().x : width, 0}, painter).size.y;
    return {width, height};
}

std::string Label::PlainText() const {
    return richText ? StripRichText(text_) : text_;
}

void Label::Draw(DrawContext& context) {
    const TextLayout& layout = Layout();
    engine::Rect rect = LocalRect();
    for (const auto& run : layout.runs) {
        render::TextRun out;
        out.text = run.text;
        out.font = run.font;
        // Markup colours keep the label's own transparency, so fading a label fades all of it.
        out.color = run.color.WithAlpha(run.color.a * (run.color == DrawnColor() ? 1 : DrawnColor().a));
        out.outlineWidth = outlineWidth;
        out.outlineColor = outlineColor.WithAlpha(outlineColor.a * DrawnColor().a);
        // Run origins count from the rectangle's bottom-left corner, so adding that corner brings
        // them into pivot space.
        context.AddText(std::move(out), {rect.x + run.origin.x, rect.y + run.origin.y});
    }
}

}  // namespace engine::ui
