#pragma once

// A control that does something when clicked. The click handlers run on a primary click released on
// the button while it is interactable; game buttons may override OnPointerClick (to bounce first)
// and call the base one when they are ready.

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(PointerEvent& event) override;
    // Runs the click handlers as a click would, if the button is active and interactable.
    void Press();
};

}  // namespace engine::ui
