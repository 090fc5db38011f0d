#pragma once

// The game's button. It bounces (up to 1.05 and back, 0.2 s) before it reports a click, and its look is
// that bounce, not a tint. Taps during the bounce are ignored. Should the game switch the button off
// meanwhile, the bounce's end neither switches it on again nor clicks; should the bounce be cut short
// (its tween killed, its object hidden), the button is not left dead.

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Quillon::UI::Component {

class QuillonButton : public engine::ui::Button {
public:
    bool clickAnimate = true;

    static constexpr float kBounceScale = 1.05f;
    static constexpr float kBounceSeconds = 0.1f;  // each way

    void OnPointerClick(engine::ui::PointerEvent& event) override;
    // False while the bounce runs, whatever the button's own switch says.
    bool IsInteractable() const override;
    bool IsBouncing() const { return bouncing_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void EndBounce(engine::ui::PointerEvent event);

    bool bouncing_ = false;
    engine::Vec2 restScale_{1, 1};
    engine::Tween bounce_;
};

}  // namespace Quillon::UI::Component
