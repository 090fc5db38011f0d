#pragma once

// A scroll view whose items settle one at a time under the middle of the viewport: a pager of
// full-size pages (the home window's tabs) or a carousel of smaller items with an item effect that
// makes the centred one larger. A release settles on the nearest item, or, after a flick, on the
// next one in the flick's direction; code can scroll there with an animation or jump there at once.
// Every settle on a different item reports it. The items are the content's active children, laid out
// left to right (or top to bottom when the view scrolls vertically).

#include "engine/ui/ScrollRect.h"

#include <memory>

namespace engine::ui {

// Told about each item whenever the items move, with its distance from the snap point as a fraction of
// the effect's reach, clamped to -1..1 (0 at the snap point).
class ISnapItemEffect {
public:
    virtual ~ISnapItemEffect() = default;
    virtual void OnItemUpdated(RectTransform& item, float displacement) = 0;
};

class SnapScrollView : public ScrollRect {
public:
    SnapScrollView();

    float flickSpeed = 400;  // canvas units a second that count as a flick
    float snapTime = 0.15f;  // how quickly it settles
    std::shared_ptr<ISnapItemEffect> itemEffect;
    float effectReach = 0;  // canvas units; 0 for the distance between two items

    Signal<int, Ref<Object>> onSelectionChanged;

    bool Draggable() const { return draggable_; }
    void SetDraggable(bool draggable);

    int ItemCount() const;
    Ref<Object> Item(int index) const;
    // The item it has settled on or is settling towards.
    int CurrentIndex() const { return target_; }
    // The fractional index of what lies under the snap point now.
    float ScrollPosition() const;
    bool IsSettling() const { return settling_; }

    void ScrollTo(int index);  // animated
    void JumpTo(int index);    // at once

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;
    void Step(float dt) override;

private:
    bool Vertical() const { return vertical && !horizontal; }
    // Item centres along the reading direction, relative to the snap point.
    std::vector<float> Offsets() const;
    float Pitch() const;
    void MoveAlong(float distance);
    void ApplyEffect();
    void Report();

    bool draggable_ = true;
    bool dragActive_ = false;
    int target_ = 0;
    int dragStart_ = 0;
    int reported_ = -1;
    bool settling_ = false;
    float settleVelocity_ = 0;
    float lastPosition_ = -1e9f;
};

}  // namespace engine::ui
