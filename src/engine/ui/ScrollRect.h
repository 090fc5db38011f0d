#pragma once

// A scroll view: content larger than its viewport, moved by dragging, flicking (it coasts on and slows
// down), the mouse wheel, or code through the normalised position. Past an edge it gives elastically
// and springs back, or stops hard, or moves freely. The viewport should carry a RectMask so the content
// is clipped to it. Its handlers are virtual so that nested views can pass drags on to the view they
// sit in.

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class Movement : std::uint8_t { Unrestricted, Elastic, Clamped };

    Ref<Object> content;
    Ref<Object> viewport;  // this object when empty
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 60;     // canvas units per wheel notch

    Signal<Vec2> onValueChanged;  // the normalised position

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // 0 to 1 on each axis: x 0 shows the content's left end, y 0 its bottom end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    void LateUpdate() override;
    // One frame of coasting and springing back, `dt` seconds long (LateUpdate passes the frame's time).
    virtual void Step(float dt);

protected:
    void OnDisable() override;
    // The content's rectangle and the viewport's, in the viewport's pivot space.
    engine::Rect ContentBounds() const;
    engine::Rect ViewBounds() const;
    // How far the content must move to be back inside the view (0 where it is).
    Vec2 Overshoot(Vec2 delta = {}) const;
    // Moves the content by `delta` (viewport space) on the axes that scroll.
    void MoveContent(Vec2 delta);
    const Object& View() const;

private:
    Vec2 CanvasToView(Vec2 canvasDelta) const;
    void Notify();

    Vec2 velocity_;
    Vec2 springVelocity_;
    bool dragging_ = false;
    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    Vec2 lastContent_;
    Vec2 lastNotified_{-1, -1};
};

}  // namespace engine::ui
