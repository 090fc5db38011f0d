#pragma once

// The game's button. It bounces (up to 1.05 and back, 0.2 s) before it reports a click, and its look is
// that bounce, not a tint. Taps during the bounce are ignored. Should the game switch the button off
// meanwhile, the bounce's end neither switches it on again nor clicks; should the bounce be cut short
// (its tween killed, its object hidden), the button is not left dead. With `greyWhenLocked`, the
// button's pictures turn grey while its own switch is off, so that a locked control does not look tappable.

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Quillon::UI::Component {

class QuillonButton : public engine::ui::Button {
public:
    bool clickAnimate = true;
    bool greyWhenLocked = false;

    static constexpr float kBounceScale = 1.05f;
    static constexpr float kBounceSeconds = 0.1f;  // each way

    void OnPointerClick(engine::ui::PointerEvent& event) override;
    // False while the bounce runs, whatever the button's own switch says.
    bool IsInteractable() const override;
    bool IsBouncing() const { return bouncing_; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void EndBounce(engine::ui::PointerEvent event);
    void ShowLocked(bool locked);

    bool bouncing_ = false;
    engine::Vec2 restScale_{1, 1};
    engine::Tween bounce_;
    // The pictures this button turned grey, and only those: the game greys some itself.
    std::vector<engine::Ref<engine::ui::Image>> greyed_;
    bool showsLocked_ = false;
};

}  // namespace Quillon::UI::Component
