/*
 * Combines the settings of the groups around an object by walking from it towards the root, with
 * one shared walk that each query steers through its callback.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Calls `visit` on each enabled group from `object` up, until one ignores its parents or visit says stop.
template <class F>
void WalkGroups(const Object& object, F visit) {
    for (const Object* node = &object; node; node = node->Parent().Get()) {
        bool stop = false;
        for (auto& group : node->GetAll<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Takes effect only after the object's other groups are visited, so all groups beside
            // the ignoring one still count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::AlphaOf(const Object& object) {
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& group) {
        alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    bool allowed = true;
    // The assignment is also the return value: the first group that is not interactable ends the
    // walk with false.
    WalkGroups(object, [&](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts; });
    return allowed;
}

}  // namespace engine::ui
