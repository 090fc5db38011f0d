#pragma once

// The small markup that labels understand: <color=#rrggbb> (or #rrggbbaa, or a plain colour name),
// <b>, <size=N> (canvas units) or <size=N%>, each closed by its </tag>, and <br> for a line break.
// A tag that is not one of these, or is badly formed, stays in the text as it was written, so a stray
// "<" never swallows what follows. Closing tags end the innermost open tag of their kind.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A stretch of text with one style. `text` may hold '\n' line breaks.
struct TextSpan {
    std::string text;
    std::optional<Color> color;  // none: the label's colour
    float scale = 1;             // times the label's font size
    bool bold = false;

    bool operator==(const TextSpan&) const = default;
};

// Splits `text` into styled spans. `baseSize` turns an absolute <size=N> into a scale, so that
// shrinking a label to fit shrinks its sized spans with it. Adjacent spans of one style are merged.
std::vector<TextSpan> ParseRichText(std::string_view text, float baseSize);

// The text with every recognised tag removed and <br> as '\n': what a reader sees.
std::string StripRichText(std::string_view text);

// Whether `tag` ("<b>", "</color>", "<size=50%>", ...) is markup that labels take out of the text.
bool IsMarkupTag(std::string_view tag);

// A colour by name as markup writes it ("red", "cyan", ...) or "#rrggbb[aa]"; nothing when unknown.
std::optional<Color> ParseMarkupColor(std::string_view text);

}  // namespace engine::ui
