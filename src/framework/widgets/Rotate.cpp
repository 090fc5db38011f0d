/*
 * Start captures the rest scale and the in-plane rotation; Update advances angle.y and scales from
 * the captured value, not the current one, so the cosine factors do not build up from frame to
 * frame.
 */
#include "framework/widgets/Rotate.h"

#include "engine/time/Time.h"

#include <cmath>
#include <numbers>

void Rotate::Start() {
    angle.z = Rect().LocalRotation();
    restScale_ = Rect().LocalScale();
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * engine::Time::DeltaTime();
    Apply(GetObject(), restScale_, angle);
}

void Rotate::Apply(engine::Object& object, engine::Vec2 restScale, const EulerAngles& angles) {
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    // At y = 60 a rest width of 1 shows as 0.5; between 90 and 270 the factor is negative, which
    // mirrors the picture.
    object.Rect().SetLocalScale(
        {restScale.x * std::cos(angles.y * kRadians), restScale.y * std::cos(angles.x * kRadians)});
    object.Rect().SetLocalRotation(angles.z);
}
