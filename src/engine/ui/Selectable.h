#pragma once

// Base of the controls a player presses: buttons, toggles, sliders, text inputs. It knows whether it
// is interactable (its own switch, the component's enabled state and the canvas groups above) and
// shows its state on a target graphic: a tint while pressed or disabled, or a slight shrink while
// pressed.

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Selectable : public Component, public IInteractable, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition : std::uint8_t { None, ColorTint, Scale };

    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // looked up on the object when empty
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and allowed by every canvas group above.
    bool IsInteractable() const override;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    // Shows the current state on the target graphic; runs every frame and on each change.
    void RefreshState();
    void Update() override { RefreshState(); }

protected:
    void OnEnable() override { RefreshState(); }
    void OnDisable() override;
    Ref<Graphic> Target() const;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool scaled_ = false;
    Vec2 restScale_{1, 1};
};

}  // namespace engine::ui
