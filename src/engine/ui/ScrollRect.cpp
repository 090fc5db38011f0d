/*
 * Turns pointer and wheel input, and time, into moves of the content's anchored position, with
 * edges judged in the view's local space. The drag handlers place the content from where the drag
 * began, while Step measures the resulting speed; once the drag ends, Step uses that speed to
 * coast or to feed the spring. Drag, wheel, coasting and code all go through MoveContent, which
 * drops the axes that do not scroll, and then Notify, which tells listeners when the normalised
 * position has changed. Overshoot is the shared edge test: it gives the move that would bring the
 * content back, so its sign points inwards.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/time/Time.h"
#include "engine/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

engine::Rect Bounds(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float minX = std::min({a.x, b.x, c.x, d.x}), maxX = std::max({a.x, b.x, c.x, d.x});
    float minY = std::min({a.y, b.y, c.y, d.y}), maxY = std::max({a.y, b.y, c.y, d.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

const Object& ScrollRect::View() const {
    return viewport ? *viewport : GetObject();
}

// The view's pivot is the origin here: a 200 by 100 view with its pivot at (0.5, 0.5) gives x
// -100, y -50.
engine::Rect ScrollRect::ViewBounds() const {
    const RectTransform& view = View().Rect();
    Vec2 size = view.Size(), pivot = view.Pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The content's corners go through world space into the view's space and are boxed there, so a
// scaled or rotated content is measured by the area it covers. Without content the view's own
// bounds come back, which leaves nothing to scroll.
engine::Rect ScrollRect::ContentBounds() const {
    if (!content) return ViewBounds();
    const RectTransform& c = content->Rect();
    const RectTransform& view = View().Rect();
    Vec2 size = c.Size(), pivot = c.Pivot();
    Vec2 corners[4] = {{-pivot.x * size.x, -pivot.y * size.y},
                       {(1 - pivot.x) * size.x, -pivot.y * size.y},
                       {-pivot.x * size.x, (1 - pivot.y) * size.y},
                       {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
    for (auto& corner : corners)
        corner = view.WorldToLocal(c.LocalToWorld(corner));
    return Bounds(corners[0], corners[1], corners[2], corners[3]);
}

// The delta is tried on the measured bounds only; nothing moves. With a view from 0 to 100 and
// content from 20 to 320, the result on x is -20. An axis that does not scroll reports 0, so it is
// never corrected.
Vec2 ScrollRect::Overshoot(Vec2 delta) const {
    engine::Rect content = ContentBounds();
    engine::Rect view = ViewBounds();
    content.x += delta.x;
    content.y += delta.y;
    // Content smaller than the view rests at the view's start: left, and top (y up).
    float x = horizontal ? OffsetIntoBounds(content.x, content.x + content.width, view.x, view.x + view.width, 0) : 0;
    float y = vertical ? OffsetIntoBounds(content.y, content.y + content.height, view.y, view.y + view.height, 1) : 0;
    return {x, y};
}

// A view scaled by 2 turns 10 canvas units into 5 of its own. A zero scale gives no movement
// instead of a division by zero.
Vec2 ScrollRect::CanvasToView(Vec2 canvasDelta) const {
    Vec2 scale = View().Rect().LossyScale();
    return {scale.x != 0 ? canvasDelta.x / scale.x : 0, scale.y != 0 ? canvasDelta.y / scale.y : 0};
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (!content) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta == Vec2{}) return;
    // The content's parent is normally the viewport; the delta is taken in the parent's units.
    Vec2 parentScale = content->Parent() ? content->Parent()->Rect().LossyScale() : Vec2{1, 1};
    Vec2 viewScale = View().Rect().LossyScale();
    // Goes through world units: a delta of 10 in a view scaled by 2 under a parent scaled by 1
    // becomes 20. A collapsed parent axis, with scale 0, does not move.
    Vec2 local{parentScale.x != 0 ? delta.x * viewScale.x / parentScale.x : 0,
               parentScale.y != 0 ? delta.y * viewScale.y / parentScale.y : 0};
    content->Rect().SetAnchoredPosition(content->Rect().AnchoredPosition() + local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent& event) {
    if (event.button != 0) return;
    // Stops coasting before a drag has begun. The spring keeps its own speed, so content past an
    // edge still returns.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (event.button != 0 || !content) return;
    dragging_ = true;
    dragStartPointer_ = event.position;
    dragStartContent_ = content->Rect().AnchoredPosition();
    lastContent_ = dragStartContent_;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging_ || event.button != 0 || !content) return;
    // The pointer's whole travel since the drag began is used, not the last event's, so the edge
    // easing is worked out afresh and does not build up. This is why the content is put back to
    // its start before Overshoot measures it.
    Vec2 pointer = CanvasToView(event.position - dragStartPointer_);
    // Where the content would be under the finger, then eased past the edges.
    content->Rect().SetAnchoredPosition(dragStartContent_);
    Vec2 wanted = pointer;
    if (!horizontal) wanted.x = 0;
    if (!vertical) wanted.y = 0;
    Vec2 over = Overshoot(wanted);
    Vec2 view{ViewBounds().width, ViewBounds().height};
    if (movementType == Movement::Elastic) {
        // Adding the overshoot gives the edge position, and subtracting the eased part lets some
        // of the pull show. Wanting 150 with an overshoot of -100 puts the edge at 50, to which
        // the eased share of the 100 is added.
        if (over.x != 0) wanted.x = wanted.x + over.x - RubberBand(over.x, view.x);
        if (over.y != 0) wanted.y = wanted.y + over.y - RubberBand(over.y, view.y);
    } else if (movementType == Movement::Clamped) {
        wanted = wanted + over;
    }
    MoveContent(wanted);
    Notify();
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (event.button != 0) return;
    // The velocity is left as it is, since the next Step coasts or springs with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    Vec2 delta = event.scrollDelta;
    // A vertical-only view scrolls with either wheel axis, and so does a horizontal-only one.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Wheel up shows what is above: the content moves down. Sideways positive shows what is to the right.
    Vec2 move{-delta.x * scrollSensitivity, -delta.y * scrollSensitivity};
    // Clamped cuts the wheel step short at the edge. Elastic lets it go past, and Step then
    // springs the content back.
    if (movementType == Movement::Clamped) move = move + Overshoot(move);
    MoveContent(move);
    if (movementType == Movement::Clamped) MoveContent(Overshoot());
    Notify();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    springVelocity_ = {};
}

void ScrollRect::LateUpdate() {
    Step(Time::UnscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    if (!content || dt <= 0) return;
    Vec2 position = content->Rect().AnchoredPosition();
    if (dragging_) {
        // The drag's speed, smoothed, is what a release flicks with.
        Vec2 moved = (position - lastContent_) / dt;
        // Blends towards the newest speed by ten times dt: about a sixth of the way at 60 frames a
        // second, and all the way from 0.1 seconds up. One uneven frame therefore does not decide
        // the flick.
        velocity_ = Vec2::Lerp(velocity_, moved, std::min(1.0f, dt * 10));
        lastContent_ = position;
        return;
    }
    Vec2 over = Overshoot();
    Vec2 step;
    for (int axis = 0; axis < 2; ++axis) {
        float& v = axis == 0 ? velocity_.x : velocity_.y;
        float& spring = axis == 0 ? springVelocity_.x : springVelocity_.y;
        float o = axis == 0 ? over.x : over.y;
        float& s = axis == 0 ? step.x : step.y;
        // The axes are handled apart, so one can spring back while the other still coasts. A
        // remaining flick speed is handed to the spring once and then zeroed; later frames carry
        // on with the spring's own speed. This branch comes before the inertia test, so content
        // returns even with inertia off.
        if (movementType == Movement::Elastic && o != 0) {
            // Spring back: from the current place towards the edge.
            spring = v != 0 ? v : spring;
            v = 0;
            s = SpringStep(0, o, spring, elasticity, dt);
        } else if (inertia) {
            spring = 0;
            s = CoastStep(v, decelerationRate, dt);
        } else {
            v = 0;
            spring = 0;
        }
    }
    if (movementType == Movement::Clamped) {
        // Tests the step before taking it, so the content lands on the edge, and stops the speed
        // only on the axis that hit it.
        Vec2 beyond = Overshoot(step);
        step = step + beyond;
        if (beyond.x != 0) velocity_.x = 0;
        if (beyond.y != 0) velocity_.y = 0;
    }
    if (step.x != 0 || step.y != 0) {
        MoveContent(step);
        Notify();
    }
    lastContent_ = content->Rect().AnchoredPosition();
}

Vec2 ScrollRect::NormalizedPosition() const {
    engine::Rect c = ContentBounds();
    engine::Rect v = ViewBounds();
    auto share = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        float room = contentSize - viewSize;
        // Content no larger than the view has no range to divide by, so the answer is one of the
        // two ends.
        if (room <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / room;
    };
    return {share(c.x, c.width, v.x, v.width), share(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    engine::Rect c = ContentBounds();
    engine::Rect v = ViewBounds();
    Vec2 delta;
    // Inverse of NormalizedPosition: with 300 wide content in a 100 wide view starting at 0, a
    // position of 0.25 puts the content's left at -50. An axis with no room keeps a delta of 0.
    if (c.width > v.width) delta.x = (v.x - std::clamp(position.x, 0.0f, 1.0f) * (c.width - v.width)) - c.x;
    if (c.height > v.height) delta.y = (v.y - std::clamp(position.y, 0.0f, 1.0f) * (c.height - v.height)) - c.y;
    bool h = horizontal, vv = vertical;
    horizontal = vertical = true;  // code may place the content on an axis the player cannot drag
    MoveContent(delta);
    horizontal = h;
    vertical = vv;
    velocity_ = {};
    Notify();
}

void ScrollRect::Notify() {
    Vec2 now = NormalizedPosition();
    if (now == lastNotified_) return;
    // Stored before the handlers run, so a handler that sets the same position again does not set
    // off another round.
    lastNotified_ = now;
    onValueChanged.Invoke(now);
}

}  // namespace engine::ui
