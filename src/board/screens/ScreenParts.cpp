#include "board/screens/ScreenParts.h"

#include "engine/ui/Image.h"
#include "framework/kit/Kit.h"

namespace Quillon::ScreenParts {

engine::Ref<engine::ui::CanvasGroup> Group(const engine::Ref<engine::Object>& object, float alpha) {
    auto group = object->Add<engine::ui::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

engine::Ref<engine::ui::ParticleSystem> Confetti(const engine::Ref<engine::Object>& parent) {
    auto object = engine::Object::Create("Confetti", parent);
    object->Rect().SetSizeDelta({10, 10});
    object->Rect().SetAnchoredPosition({0, 900});
    auto confetti = object->Add<engine::ui::ParticleSystem>();
    confetti->picture = kit::art::Kit("badge");
    confetti->duration = 2.5f;
    confetti->bursts = {{0.05f, 70}, {0.5f, 40}};
    confetti->maxParticles = 160;
    confetti->lifetime = {1.8f, 2.6f};
    confetti->speed = {500, 1100};
    confetti->size = {22, 38};
    confetti->direction = 90;
    confetti->spread = 150;
    confetti->gravity = {0, -1300};
    confetti->drag = 0.6f;
    confetti->rotation = {0, 360};
    confetti->angularVelocity = {-420, 420};
    confetti->shapeRadius = 240;
    confetti->startColor = kit::Rgb(0xffd24a);
    confetti->endColor = kit::Rgb(0x7ed957, 0);
    confetti->endSizeFactor = 0.7f;
    return confetti;
}

engine::Ref<engine::ui::ParticleSystem> Glitter(const engine::Ref<engine::Object>& parent, engine::Vec2 at,
                                                const std::string& name, float radius) {
    auto object = kit::Place(parent, name, at, {10, 10});
    auto glitter = object->Add<engine::ui::ParticleSystem>();
    glitter->picture = kit::art::Icon("star");
    glitter->playOnEnable = false;
    glitter->duration = 0.6f;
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
    image->color = {0, 0, 0, 0};
    image->raycastTarget = true;
    return object;
}

}  // namespace Quillon::ScreenParts
