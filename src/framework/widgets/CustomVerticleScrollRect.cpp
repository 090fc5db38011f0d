/*
 * OnBeginDrag compares the horizontal and vertical movement and records the receiver in
 * routeToParent; OnDrag and OnEndDrag follow that record, so one drag is not split between two
 * views. Wheel scrolls go by a separate flag.
 */
#include "framework/widgets/CustomVerticleScrollRect.h"

#include <cmath>

using namespace engine::ui;

namespace {

// Delivers the event to the nearest object above this one that handles its kind.
template <class Handler, class Call>
void ToParent(const engine::Object& self, Call&& call) {
    // The search starts at the parent, since this object handles these events too and would
    // receive them again.
    if (auto parent = self.Parent()) ExecuteUpwards<Handler>(parent.Get(), std::forward<Call>(call));
}

}  // namespace

void CustomVerticleScrollRect::OnInitializePotentialDrag(PointerEvent& event) {
    // Both views get this event, because the receiver of the drag is not chosen until OnBeginDrag.
    ToParent<IInitializePotentialDragHandler>(
        GetObject(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
    ScrollRect::OnInitializePotentialDrag(event);
}

void CustomVerticleScrollRect::OnBeginDrag(PointerEvent& event) {
    const float dx = std::fabs(event.delta.x);
    const float dy = std::fabs(event.delta.y);
    // In a vertical-only view a delta of (8, 3) goes to the parent and (3, 8) stays; a tie such as
    // (5, 5) stays too.
    if ((!horizontal && dx > dy) || (!vertical && dx < dy)) {
        routeToParent = true;
        ToParent<IBeginDragHandler>(GetObject(), [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    } else {
        routeToParent = false;
        ScrollRect::OnBeginDrag(event);
    }
}

void CustomVerticleScrollRect::OnDrag(PointerEvent& event) {
    if (routeToParent)
        ToParent<IDragHandler>(GetObject(), [&](IDragHandler& h) { h.OnDrag(event); });
    else
        ScrollRect::OnDrag(event);
}

void CustomVerticleScrollRect::OnEndDrag(PointerEvent& event) {
    if (routeToParent)
        ToParent<IEndDragHandler>(GetObject(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    else
        ScrollRect::OnEndDrag(event);
    // Cleared only after delivery, because the branch above still needs it.
    routeToParent = false;
}

void CustomVerticleScrollRect::OnScroll(PointerEvent& event) {
    if (routeScrollEventsToParent)
        ToParent<IScrollHandler>(GetObject(), [&](IScrollHandler& h) { h.OnScroll(event); });
    else
        ScrollRect::OnScroll(event);
}
