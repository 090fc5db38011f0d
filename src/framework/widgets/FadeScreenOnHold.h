#pragma once

// While the player holds a finger on it, chosen groups fade out (to look at the picture behind a
// window); on release they fade back in.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace Quillon {

class FadeScreenOnHold : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler {
public:
    std::vector<engine::Ref<engine::ui::CanvasGroup>> objectsToFade;
    float duration = 0.5f;

    void OnPointerDown(engine::ui::PointerEvent& event) override;
    void OnPointerUp(engine::ui::PointerEvent& event) override;

private:
    void FadeAll(float alpha);
};

}  // namespace Quillon
