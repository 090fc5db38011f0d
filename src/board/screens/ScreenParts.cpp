/*
 * Builds small ready-made pieces under a parent that the caller supplies and returns a handle to
 * each. Confetti keeps its emitters' default start setting, while Glitter turns automatic play off
 * and waits for its caller.
 */
#include "board/screens/ScreenParts.h"

#include "engine/ui/Image.h"
#include "framework/kit/Kit.h"

namespace Quillon::ScreenParts {

// Adds a new group on every call, so it is meant for an object that has none yet.
engine::Ref<engine::ui::CanvasGroup> Group(const engine::Ref<engine::Object>& object, float alpha) {
    auto group = object->Add<engine::ui::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

engine::Ref<engine::ui::ParticleSystem> Confetti(const engine::Ref<engine::Object>& parent) {
    auto object = engine::Object::Create("Confetti", parent);
    object->Rect().SetSizeDelta({10, 10});
    object->Rect().SetAnchoredPosition({0, 700});
    // Four colours of paper, each its own burst, so the pieces differ as real confetti does.
    static constexpr unsigned kColours[] = {0xffd24a, 0xff7a6b, 0x6fd46a, 0x5cb8ff};
    // Only the first colour's emitter is returned. The other three hang beside it under the same
    // Confetti object, so acting on all four means going through that parent.
    engine::Ref<engine::ui::ParticleSystem> first;
    for (unsigned colour : kColours) {
        auto paper = engine::Object::Create("Paper", object);
        paper->Rect().SetSizeDelta({10, 10});
        auto confetti = paper->Add<engine::ui::ParticleSystem>();
        confetti->duration = 2.5f;
        // Each colour throws 22 pieces and then 12 more 0.4 s later. That makes 34, well below the
        // cap of 60, and 136 pieces over the four colours.
        confetti->bursts = {{0.05f, 22}, {0.45f, 12}};
        confetti->maxParticles = 60;
        confetti->lifetime = {1.8f, 2.6f};
        confetti->speed = {600, 1200};
        confetti->size = {18, 30};
        confetti->direction = 90;
        confetti->spread = 140;
        confetti->gravity = {0, -1400};
        confetti->drag = 0.7f;
        confetti->rotation = {0, 360};
        confetti->angularVelocity = {-480, 480};
        confetti->shapeRadius = 260;
        confetti->startColor = kit::Rgb(colour);
        confetti->endColor = kit::Rgb(colour, 0);
        confetti->endSizeFactor = 0.8f;
        if (!first) first = confetti;
    }
    return first;
}

engine::Ref<engine::ui::ParticleSystem> Glitter(const engine::Ref<engine::Object>& parent, engine::Vec2 at,
                                                const std::string& name, float radius) {
    auto object = kit::Place(parent, name, at, {10, 10});
    auto glitter = object->Add<engine::ui::ParticleSystem>();
    glitter->picture = kit::art::Icon("star");
    // Nothing appears until the caller plays the returned system.
    glitter->playOnEnable = false;
    glitter->duration = 0.6f;
    // All 16 stars leave at once and live 0.8 s at most, so a play is over soon after the 0.6 s
    // duration.
    glitter->bursts = {{0, 16}};
    glitter->lifetime = {0.4f, 0.8f};
    glitter->speed = {220, 480};
    glitter->size = {24, 44};
    glitter->shapeRadius = radius;
    glitter->angularVelocity = {-200, 200};
    glitter->endSizeFactor = 0.2f;
    glitter->startColor = {1.0f, 0.95f, 0.6f, 1};
    glitter->endColor = {1.0f, 0.75f, 0.3f, 0};
    return glitter;
}

engine::Ref<engine::Object> Blocker(const engine::Ref<engine::Object>& parent, const std::string& name) {
    auto object = engine::Object::Create(name, parent);
    object->Rect().Stretch();
    auto image = object->Add<engine::ui::Image>();
    // Zero alpha makes the image invisible, but it remains a raycast target. Taps get through
    // again only when the object is deactivated or the target flag is cleared.
    image->color = {0, 0, 0, 0};
    image->raycastTarget = true;
    return object;
}

}  // namespace Quillon::ScreenParts
