#pragma once

// A value between a minimum and a maximum, shown as a fill: a rectangle stretched to the value's share
// (fillRect), or a filled image cut to it (fillImage), and optionally a handle. Progress bars use it
// read-only; with interactable on, pressing or dragging in it sets the value. One that is not
// interactable leaves drags to what it sits in, so a bar in a scrolling list does not stop the list.

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Ref<Object> fillRect;    // its anchors are stretched from the start to the value's share
    Ref<Image> fillImage;    // its fill amount follows the value's share
    Ref<Object> handleRect;  // its anchors sit at the value's share
    Signal<float> onValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); the handlers run when it changes.
    void SetValue(float value, bool notify = true);
    void SetValueWithoutNotify(float value) { SetValue(value, false); }
    // The value's share of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 position);

    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
};

}  // namespace engine::ui
