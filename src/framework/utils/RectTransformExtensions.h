#pragma once

#include "engine/scene/Object.h"

namespace Quillon {

// Setting one edge of a rectangle while the opposite edge stays put. The lower-left offset and the
// upper-right offset are those corners' distances from the anchors; right and top are given inwards.
class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    static void SetLeft(engine::RectTransform& rt, float left);
    static void SetRight(engine::RectTransform& rt, float right);
    static void SetTop(engine::RectTransform& rt, float top);
    static void SetBottom(engine::RectTransform& rt, float bottom);
};

}  // namespace Quillon
