/*
 * Settles the content on one item at a time, using the base view for dragging and its own spring
 * for the rest. Input and code choose a target index; ScrollTo only records it, and Step then
 * moves the content frame by frame until the item is centred and reports it. Positions are
 * measured afresh from the active children through Offsets, in which 0 is the snap point and later
 * items have larger values.
 */
#include "engine/ui/SnapScrollView.h"

#include "engine/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

SnapScrollView::SnapScrollView() {
    // Starts out horizontal. Vertical() needs vertical on and horizontal off, so a vertical pager
    // has to change both flags.
    inertia = false;
    vertical = false;
}

void SnapScrollView::SetDraggable(bool draggable) {
    draggable_ = draggable;
    if (!draggable && dragActive_) {
        dragActive_ = false;
        ScrollTo(target_);
    }
}

int SnapScrollView::ItemCount() const {
    if (!content) return 0;
    int count = 0;
    for (int i = 0; i < content->ChildCount(); ++i)
        if (content->Child(i)->ActiveSelf()) ++count;
    return count;
}

Ref<Object> SnapScrollView::Item(int index) const {
    if (!content) return {};
    for (int i = 0; i < content->ChildCount(); ++i) {
        auto child = content->Child(i);
        if (!child->ActiveSelf()) continue;
        // Counts down over active children only, in the same order as ItemCount, so indices skip
        // hidden items. A negative or too large index finds nothing and gives an empty reference.
        if (index-- == 0) return child;
    }
    return {};
}

std::vector<float> SnapScrollView::Offsets() const {
    std::vector<float> offsets;
    const RectTransform& view = View().Rect();
    engine::Rect bounds = ViewBounds();
    Vec2 centre = bounds.Center();
    for (int i = 0, n = ItemCount(); i < n; ++i) {
        Vec2 at = view.WorldToLocal(Item(i)->Rect().WorldRect().Center());
        // Local y grows upwards while reading goes down, so the vertical difference is flipped to
        // make later items positive.
        offsets.push_back(Vertical() ? centre.y - at.y : at.x - centre.x);
    }
    return offsets;
}

float SnapScrollView::Pitch() const {
    auto offsets = Offsets();
    // Takes the spacing of the first two items as that of the whole row. With fewer than two, or
    // two in the same place, the view's length stands in.
    if (offsets.size() >= 2 && offsets[1] != offsets[0]) return std::abs(offsets[1] - offsets[0]);
    return Vertical() ? ViewBounds().height : ViewBounds().width;
}

float SnapScrollView::ScrollPosition() const {
    auto offsets = Offsets();
    if (offsets.empty()) return 0;
    if (offsets.size() == 1) return Pitch() > 0 ? -offsets[0] / Pitch() : 0;
    // Where 0 (the snap point) falls among the item offsets, which grow along the reading direction.
    if (0 <= offsets.front()) return -offsets.front() / Pitch();
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i)
        if (offsets[i] <= 0 && 0 <= offsets[i + 1])
            return static_cast<float>(i) + (0 - offsets[i]) / (offsets[i + 1] - offsets[i]);
    return static_cast<float>(offsets.size() - 1) - offsets.back() / Pitch();
}

void SnapScrollView::MoveAlong(float distance) {
    // Bringing an item that lies `distance` along towards the snap point moves the content back.
    MoveContent(Vertical() ? Vec2{0, distance} : Vec2{-distance, 0});
}

void SnapScrollView::ScrollTo(int index) {
    int count = ItemCount();
    if (count == 0) return;
    target_ = std::clamp(index, 0, count - 1);
    settling_ = true;
    // The settle starts from rest; a flick's speed picks the item but is not carried into the
    // spring.
    settleVelocity_ = 0;
}

void SnapScrollView::JumpTo(int index) {
    int count = ItemCount();
    if (count == 0) return;
    target_ = std::clamp(index, 0, count - 1);
    settling_ = false;
    StopMovement();
    // The content has to move first, as the effect and the listeners then see the final place.
    MoveAlong(Offsets()[target_]);
    ApplyEffect();
    Report();
}

void SnapScrollView::OnInitializePotentialDrag(PointerEvent& event) {
    if (!draggable_) return;
    ScrollRect::OnInitializePotentialDrag(event);
}

void SnapScrollView::OnBeginDrag(PointerEvent& event) {
    if (!draggable_) return;
    dragActive_ = true;
    settling_ = false;
    // Remembers the target, not the nearest item, so a flick that interrupts a settle counts on
    // from where that settle was heading.
    dragStart_ = target_;
    ScrollRect::OnBeginDrag(event);
}

void SnapScrollView::OnDrag(PointerEvent& event) {
    if (!draggable_ || !dragActive_) return;
    ScrollRect::OnDrag(event);
}

void SnapScrollView::OnEndDrag(PointerEvent& event) {
    if (!dragActive_) return;
    dragActive_ = false;
    ScrollRect::OnEndDrag(event);
    float pitch = Pitch();
    // Content moving left (or up, for a vertical view) brings later items in.
    float along = Vertical() ? Velocity().y : -Velocity().x;
    // Speeds become pages a second for ChoosePage: with a pitch of 400, a velocity of -800 on x is
    // 2 pages a second against a flick limit of 1. The velocity must be read before StopMovement
    // clears it.
    float pages = pitch > 0 ? along / pitch : 0;
    float flick = pitch > 0 ? flickSpeed / pitch : 0;
    StopMovement();
    ScrollTo(ChoosePage(ScrollPosition(), pages, dragStart_, ItemCount(), flick));
}

void SnapScrollView::OnScroll(PointerEvent& event) {
    if (!draggable_ || !IsActiveAndEnabled()) return;
    float delta =
        std::abs(event.scrollDelta.x) > std::abs(event.scrollDelta.y) ? event.scrollDelta.x : -event.scrollDelta.y;
    // Steps from the target, not the current position, so quick notches add up: two events from
    // item 2 lead to item 4.
    if (delta != 0) ScrollTo(target_ + (delta > 0 ? 1 : -1));
}

void SnapScrollView::Step(float dt) {
    // The view's own coasting and springing would fight the settle; it only measures the drag's speed.
    if (IsDragging()) ScrollRect::Step(dt);
    if (settling_ && !IsDragging()) {
        auto offsets = Offsets();
        // Items may have gone since the target was chosen: target 5 with 3 items left becomes 2.
        if (target_ >= static_cast<int>(offsets.size())) target_ = std::max(0, static_cast<int>(offsets.size()) - 1);
        float remaining = offsets.empty() ? 0 : offsets[target_];
        float step = SpringStep(0, remaining, settleVelocity_, snapTime, dt);
        // Within half a unit the rest is taken in one step, so the item lands exactly and the
        // spring does not creep on.
        if (std::abs(remaining - step) < 0.5f) {
            step = remaining;
            settling_ = false;
        }
        MoveAlong(step);
        if (!settling_) Report();
    }
    float position = ScrollPosition();
    // Comparing positions catches movement from any source, drags included. The starting value is
    // far outside normal positions, so the first Step applies the effect too.
    if (position != lastPosition_) ApplyEffect();
}

void SnapScrollView::ApplyEffect() {
    lastPosition_ = ScrollPosition();
    if (!itemEffect) return;
    float reach = effectReach > 0 ? effectReach : Pitch();
    auto offsets = Offsets();
    for (int i = 0; i < static_cast<int>(offsets.size()); ++i) {
        // With a reach of 400, an item 100 along gets 0.25 and one 800 along gets 1.
        float displacement = reach > 0 ? std::clamp(offsets[i] / reach, -1.0f, 1.0f) : 0;
        itemEffect->OnItemUpdated(Item(i)->Rect(), displacement);
    }
}

void SnapScrollView::Report() {
    // The reported index starts at -1, so the first settle is announced even on item 0. It is
    // stored before the handlers run, so jumping to the same item from a handler does not report
    // again.
    if (target_ == reported_) return;
    reported_ = target_;
    onSelectionChanged.Invoke(target_, Item(target_));
}

}  // namespace engine::ui
