#include "framework/widgets/QuillonButton.h"

#include "engine/tween/TransformTweens.h"

namespace Quillon::UI::Component {

void QuillonButton::Start() {
    // The button's look is its bounce; it neither tints nor swaps pictures when pressed.
    transition = Transition::None;
}

bool QuillonButton::IsInteractable() const {
    return !bouncing_ && Button::IsInteractable();
}

void QuillonButton::OnPointerClick(engine::ui::PointerEvent& event) {
    if (!clickAnimate || !IsInteractable()) {
        Button::OnPointerClick(event);
        return;
    }
    bouncing_ = true;
    restScale_ = Rect().LocalScale();
    engine::Ref<QuillonButton> self(this);
    bounce_ = engine::tween::Scale(GetObjectRef(), kBounceScale, kBounceSeconds)
                  .SetEase(engine::Ease::OutQuad)
                  .SetLoops(2, engine::LoopType::Yoyo)
                  .OnComplete([self, event] {
                      if (self) self->EndBounce(event);
                  })
                  .OnKill([self] {
                      // Cut short: back to rest and ready for the next tap, without a click.
                      if (!self || !self->bouncing_) return;
                      self->bouncing_ = false;
                      self->Rect().SetLocalScale(self->restScale_);
                  });
}

void QuillonButton::EndBounce(engine::ui::PointerEvent event) {
    bouncing_ = false;
    // Switched off by the game during the bounce: it stays off, and the click is dropped.
    if (!Interactable()) return;
    Button::OnPointerClick(event);
}

void QuillonButton::Update() {
    Button::Update();
    // Its own switch only: a window fading in blocks every button for a moment, and that is no lock.
    ShowLocked(greyWhenLocked && !Interactable());
}

void QuillonButton::ShowLocked(bool locked) {
    if (locked == showsLocked_) return;
    showsLocked_ = locked;
    if (locked) {
        for (auto& image : GetObject().GetAllInChildren<engine::ui::Image>(true))
            if (!image->greyscale) {
                image->greyscale = true;
                greyed_.push_back(image);
            }
        return;
    }
    for (auto& image : greyed_)
        if (image) image->greyscale = false;
    greyed_.clear();
}

void QuillonButton::OnDisable() {
    if (bouncing_) bounce_.Kill();
    Button::OnDisable();
}

}  // namespace Quillon::UI::Component
