/*
 * Blends an item's size, and the scale of its first child, between unselected and selected values
 * by distance from the snap point.
 */
#include "framework/widgets/SnapScrollSnapEffect.h"

#include <algorithm>
#include <cmath>

void SnapScrollSnapEffect::OnItemUpdated(engine::RectTransform& item, float displacement) {
    if (!content) return;
    for (auto& child : content->Children())
        if (&child->Rect() == &item) {
            Scale(*child, displacement);
            return;
        }
}

void SnapScrollSnapEffect::Scale(engine::Object& item, float displacement) const {
    // Displacement -0.25 gives r 0.75, so a default size of 1.1875; from 1 outwards r stays 0.
    const float r = 1 - std::min(1.0f, std::fabs(displacement));
    item.Rect().SetSizeDelta(unselectedItemSize + (selectedItemSize - unselectedItemSize) * r);
    if (item.ChildCount() > 0)
        item.Child(0)->Rect().SetLocalScale(unselectedItemScale + (selectedItemScale - unselectedItemScale) * r);
}
