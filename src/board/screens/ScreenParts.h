#pragma once

// Pieces that the level-end windows' templates share: the confetti burst, reward glitter, a fading
// group, and a screen-wide blocker that swallows taps.

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"

namespace Quillon::ScreenParts {

// A canvas group on `object`, at the given opacity.
engine::Ref<engine::ui::CanvasGroup> Group(const engine::Ref<engine::Object>& object, float alpha = 1);
// Confetti over the whole window: one burst of coloured pieces that fall and spin, on opening.
engine::Ref<engine::ui::ParticleSystem> Confetti(const engine::Ref<engine::Object>& parent);
// A burst of sparkles at `at`, played on request.
engine::Ref<engine::ui::ParticleSystem> Glitter(const engine::Ref<engine::Object>& parent, engine::Vec2 at,
                                                const std::string& name, float radius = 60);
// An invisible full-window image that catches every tap while active.
engine::Ref<engine::Object> Blocker(const engine::Ref<engine::Object>& parent, const std::string& name);

}  // namespace Quillon::ScreenParts
