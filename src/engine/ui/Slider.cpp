/*
 * Keeps a value within a range and mirrors it in anchors and fill settings. Pointer positions
 * become a share of the track, then a value through SetNormalizedValue and SetValue, which clamps
 * it, redraws and notifies in that order, so handlers find the visuals up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::Clamp(float value) const {
    // The ends may be given in either order, but std::clamp needs the lower one first.
    float low = std::min(min_, max_), high = std::max(min_, max_);
    value = std::clamp(value, low, high);
    return whole_ ? std::round(value) : value;
}

void Slider::SetRange(float min, float max) {
    min_ = whole_ ? std::round(min) : min;
    max_ = whole_ ? std::round(max) : max;
    // Clamps the current value again, and handlers run if it changes: 8 becomes 5 when the range
    // shrinks to 0 to 5.
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    // Goes through SetRange so that the ends are rounded as well; otherwise rounding a clamped
    // value could leave the range.
    SetRange(min_, max_);
}

void Slider::SetValue(float value, bool notify) {
    value = Clamp(value);
    if (value == value_) {
        // The same value can still need redrawing, since its share depends on the range.
        UpdateVisuals();
        return;
    }
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(min_ + (max_ - min_) * std::clamp(share, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float share = NormalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    // Replaces only the component along the slider, so the anchors across it keep their layout.
    auto along = [&](Vec2 v, float value) {
        if (axis == 0)
            v.x = value;
        else
            v.y = value;
        return v;
    };
    if (fillRect) {
        Vec2 min = fillRect->Rect().AnchorMin(), max = fillRect->Rect().AnchorMax();
        // A share of 0.3 fills from 0.7 to 1 when reversed, and from 0 to 0.3 otherwise.
        if (reversed) {
            min = along(min, 1 - share);
            max = along(max, 1);
        } else {
            min = along(min, 0);
            max = along(max, share);
        }
        fillRect->Rect().SetAnchors(min, max);
    }
    if (fillImage) {
        fillImage->fillAmount = share;
        fillImage->fillMethod = vertical ? FillMethod::Vertical : FillMethod::Horizontal;
        fillImage->fillOrigin = reversed ? 1 : 0;
    }
    if (handleRect) {
        float at = reversed ? 1 - share : share;
        Vec2 min = along(handleRect->Rect().AnchorMin(), at), max = along(handleRect->Rect().AnchorMax(), at);
        handleRect->Rect().SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 position) {
    // Measures against the fill's parent, because the fill itself changes size with the value.
    const Object& area = fillRect && fillRect->Parent() ? *fillRect->Parent() : GetObject();
    engine::Rect rect = area.Rect().WorldRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float length = vertical ? rect.height : rect.width;
    if (length <= 0) return;
    float share = vertical ? (position.y - rect.y) / length : (position.x - rect.x) / length;
    SetNormalizedValue(reversed ? 1 - share : share);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.button == 0 && IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
    if (event.button == 0 && IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::ui
