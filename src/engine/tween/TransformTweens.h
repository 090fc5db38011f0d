#pragma once

// Tweens of an object's rectangle: moves on the canvas, in the parent and from the anchors (whole or
// one axis), scale and rotation. The target is the object, so Tween::Kill(object) stops them all.
// For a speed-based move, SetSpeedBased() turns the duration into units per second.

#include "engine/tween/Tween.h"

namespace engine::tween {

enum class RotateMode {
    Fast,       // the shortest way round to the end angle
    Beyond360,  // the angles as given, so 720 is two full turns
};

// The pivot's canvas position.
Tween Move(Ref<Object> target, Vec2 end, float duration, bool snapping = false);
Tween MoveX(Ref<Object> target, float end, float duration, bool snapping = false);
Tween MoveY(Ref<Object> target, float end, float duration, bool snapping = false);
// The pivot's position relative to the parent's pivot.
Tween LocalMove(Ref<Object> target, Vec2 end, float duration, bool snapping = false);
Tween LocalMoveX(Ref<Object> target, float end, float duration, bool snapping = false);
Tween LocalMoveY(Ref<Object> target, float end, float duration, bool snapping = false);
// The anchored position.
Tween AnchorPos(Ref<Object> target, Vec2 end, float duration, bool snapping = false);
Tween AnchorPosX(Ref<Object> target, float end, float duration, bool snapping = false);
Tween AnchorPosY(Ref<Object> target, float end, float duration, bool snapping = false);
// The local scale.
Tween Scale(Ref<Object> target, Vec2 end, float duration);
Tween Scale(Ref<Object> target, float end, float duration);
Tween ScaleX(Ref<Object> target, float end, float duration);
Tween ScaleY(Ref<Object> target, float end, float duration);
// The local rotation, degrees counter-clockwise.
Tween Rotate(Ref<Object> target, float degrees, float duration, RotateMode mode = RotateMode::Fast);
// Size of the rectangle (sizeDelta).
Tween SizeDelta(Ref<Object> target, Vec2 end, float duration, bool snapping = false);

}  // namespace engine::tween
