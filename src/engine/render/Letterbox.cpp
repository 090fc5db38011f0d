/*
 * Scales the canvas by the tighter of the two window ratios and centres it.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine::render {

Letterbox Letterbox::Fit(float pixelWidth, float pixelHeight) {
    Letterbox box;
    // The box keeps scale 0, which ToCanvas checks before dividing.
    if (pixelWidth <= 0 || pixelHeight <= 0) return box;
    // A 2340 by 2532 window gives min(2, 1) = 1, so width is 1170 and x is 585.
    box.scale = std::min(pixelWidth / CanvasSize.x, pixelHeight / CanvasSize.y);
    box.width = CanvasSize.x * box.scale;
    box.height = CanvasSize.y * box.scale;
    box.x = (pixelWidth - box.width) / 2;
    box.y = (pixelHeight - box.height) / 2;
    return box;
}

Vec2 PortraitWindowSize(Vec2 available) {
    float height = std::min(available.y, available.x * CanvasSize.y / CanvasSize.x);
    height = std::max(height, 320.0f);
    return {std::round(height * CanvasSize.x / CanvasSize.y), std::round(height)};
}

}  // namespace engine::render
