/*
 * Font queries multiply the font's size by fixed factors, and drawing is recorded into frame_
 * until EndFrame moves it to last_.
 */
#include "engine/render/HeadlessPainter.h"

namespace engine::render {

std::optional<Vec2> HeadlessPainter::PictureSize(std::string_view address) {
    auto found = pictures_.find(address);
    if (found == pictures_.end()) return std::nullopt;
    return found->second;
}

LineMetrics HeadlessPainter::Line(const FontSpec& font) {
    return {font.size * AscentFactor, font.size * DescentFactor, font.size * LineFactor};
}

float HeadlessPainter::Advance(const FontSpec& font, char32_t /*codePoint*/) {
    return font.size * AdvanceFactor;
}

void HeadlessPainter::BeginFrame(Color /*clear*/) {
    frame_.Clear();
}

void HeadlessPainter::EndFrame() {
    last_ = std::move(frame_);
    // Moving a DrawList copies its count but empties its vector, so frame_ needs this before it
    // records again.
    frame_.Clear();
    ++frames_;
}

}  // namespace engine::render
