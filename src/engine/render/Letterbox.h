#pragma once

// Where the canvas sits in a window: scaled to fit, centred, with bars on the sides or above and below.
// The canvas runs y up from the bottom left; pixels run y down from the top left.

#include "engine/core/Math.h"

namespace engine::render {

inline constexpr Vec2 CanvasSize{1170, 2532};

struct Letterbox {
    // The canvas's rectangle in pixels (x, y of its top-left corner) and pixels per canvas unit.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float scale = 0;

    static Letterbox Fit(float pixelWidth, float pixelHeight);

    Vec2 ToPixels(Vec2 canvas) const { return {x + canvas.x * scale, y + (CanvasSize.y - canvas.y) * scale}; }
    Vec2 ToCanvas(Vec2 pixel) const {
        if (scale <= 0) return {};
        return {(pixel.x - x) / scale, CanvasSize.y - (pixel.y - y) / scale};
    }
};

// The largest portrait window of the canvas's shape that fits in `available` (width, height).
Vec2 PortraitWindowSize(Vec2 available);

}  // namespace engine::render
