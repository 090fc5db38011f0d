/*
 * Each setter names an axis and an end of it; SetEdge works out both edges from position, size and
 * pivot, replaces one, and writes size and position back together. Right and top are negated
 * because the offsets grow to the right and upwards.
 */
#include "framework/utils/RectTransformExtensions.h"

namespace Quillon {

namespace {

// Moves the lower (isMin) or upper edge of one axis to `offset` from the anchors, keeping the other edge.
void SetEdge(engine::RectTransform& rt, bool xAxis, bool isMin, float offset) {
    auto position = rt.AnchoredPosition();
    auto size = rt.SizeDelta();
    auto pivot = rt.Pivot();
    float& p = xAxis ? position.x : position.y;
    float& s = xAxis ? size.x : size.y;
    float v = xAxis ? pivot.x : pivot.y;
    float lower = p - s * v;
    float upper = p + s * (1 - v);
    if (isMin) {
        lower = offset;
    } else {
        upper = offset;
    }
    // With pivot 0.5, position 0 and size 100 the edges are -50 and 50; a left of 10 then gives
    // size 40 and position 30.
    s = upper - lower;
    p = lower + s * v;
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
}

}  // namespace

void RectTransformExtensions::SetLeft(engine::RectTransform& rt, float left) {
    SetEdge(rt, true, true, left);
}
void RectTransformExtensions::SetRight(engine::RectTransform& rt, float right) {
    SetEdge(rt, true, false, -right);
}
void RectTransformExtensions::SetTop(engine::RectTransform& rt, float top) {
    SetEdge(rt, false, false, -top);
}
void RectTransformExtensions::SetBottom(engine::RectTransform& rt, float bottom) {
    SetEdge(rt, false, true, bottom);
}

}  // namespace Quillon
