#include "framework/widgets/FadeScreenOnHold.h"

#include "engine/tween/Tween.h"

namespace Quillon {

void FadeScreenOnHold::OnPointerDown(engine::ui::PointerEvent&) {
    FadeAll(0);
}

void FadeScreenOnHold::OnPointerUp(engine::ui::PointerEvent&) {
    FadeAll(1);
}

// A fade under way is left to run: the later one writes last and so decides where it ends.
void FadeScreenOnHold::FadeAll(float alpha) {
    for (auto& group : objectsToFade) {
        if (!group) continue;
        engine::Tween::To<float>(
            group, [group] { return group->alpha; }, [group](float value) { group->alpha = value; }, alpha, duration);
    }
}

}  // namespace Quillon
