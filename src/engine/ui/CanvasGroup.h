#pragma once

// Fades, locks or makes see-through a whole subtree at once: alpha multiplies everything drawn below
// it; interactable false switches off every button, toggle and slider below it; blocksRaycasts false
// lets taps fall through to what lies behind. Groups multiply down the tree unless one ignores the
// groups above it.

#include "engine/scene/Object.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the enabled groups' alphas from `object` up.
    static float AlphaOf(const Object& object);
    // False when an enabled group from `object` up is not interactable.
    static bool AllowsInteraction(const Object& object);
    // False when an enabled group from `object` up does not block raycasts.
    static bool AllowsRaycasts(const Object& object);
};

}  // namespace engine::ui
