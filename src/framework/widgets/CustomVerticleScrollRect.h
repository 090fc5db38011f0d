#pragma once

// A scroll view inside another: drags along the axis it does not scroll (and, if asked, wheel scrolls)
// go to the view it sits in. A vertical list inside a horizontal pager thus scrolls itself and passes
// mainly-horizontal swipes to the pager. The decision is made at the start of each drag.

#include "engine/ui/ScrollRect.h"

class CustomVerticleScrollRect : public engine::ui::ScrollRect,
                                 public engine::ui::IPointerDownHandler,
                                 public engine::ui::IPointerUpHandler {
public:
    bool routeScrollEventsToParent = false;
    bool routeToParent = false;  // the current drag goes to the parent; false between drags

    void OnScroll(engine::ui::PointerEvent& event) override;
    void OnInitializePotentialDrag(engine::ui::PointerEvent& event) override;
    void OnBeginDrag(engine::ui::PointerEvent& event) override;
    void OnEndDrag(engine::ui::PointerEvent& event) override;
    void OnDrag(engine::ui::PointerEvent& event) override;
    // Presses and releases stop here.
    void OnPointerDown(engine::ui::PointerEvent&) override {}
    void OnPointerUp(engine::ui::PointerEvent&) override {}
};
