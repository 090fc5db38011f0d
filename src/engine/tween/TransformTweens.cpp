/*
 * Builds tweens for an object's position, scale, rotation and size. Most pair a getter and a
 * setter of RectTransform, passed as member pointers to Vector for both axes or to Axis for one,
 * and differ only in which pair they name. Scale has its own lambdas and takes no snapping.
 * Rotation uses a property class, because its end can depend on the angle found when the tween
 * captures its start.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace engine::tween {

namespace {

// The lambdas hold the reference and the member pointers by value, since they outlive this call,
// and look the rect up again on each read and write.
Tween Vector(Ref<Object> target, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2), Vec2 end,
             float duration, bool snapping) {
    return Tween::To<Vec2>(
               target, [target, get] { return (target->Rect().*get)(); },
               [target, set](Vec2 v) { (target->Rect().*set)(v); }, end, duration)
        .SetSnapping(snapping);
}

// One axis of a vector property: the other axis is read afresh at every write, so another tween may own it.
Tween Axis(Ref<Object> target, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2), bool x, float end,
           float duration, bool snapping) {
    return Tween::To<float>(
               target,
               [target, get, x] {
                   Vec2 v = (target->Rect().*get)();
                   return x ? v.x : v.y;
               },
               [target, get, set, x](float value) {
                   // Writing 5 to x while the property stands at (3, 7) sets (5, 7). Keeping the y
                   // from the start of the tween instead would undo whatever moved it meanwhile,
                   // such as a MoveY running beside a MoveX.
                   Vec2 v = (target->Rect().*get)();
                   (x ? v.x : v.y) = value;
                   (target->Rect().*set)(v);
               },
               end, duration)
        .SetSnapping(snapping);
}

void SetScale(RectTransform& rect, Vec2 scale) {
    rect.SetLocalScale(scale);
}

// Interpolates an angle in degrees between the rotation found by Capture and an end that Capture
// may replace. Capture has to come before Apply and Distance, because until then the start is just
// 0.
class RotateProperty : public TweenProperty {
public:
    RotateProperty(Ref<Object> target, float end, RotateMode mode) : target_(target), end_(end), mode_(mode) {}
    void Capture() override {
        start_ = target_->Rect().LocalRotation();
        if (mode_ == RotateMode::Fast) {
            // Fast takes the short way round: from 350 to 10 the difference -340 becomes 20, so
            // the end becomes 370 and the turn passes 360 instead of going back through 180. Other
            // modes keep the end as given and turn the full -340. Capturing again works from the
            // replaced end, which is the same direction give or take full turns.
            float delta = std::remainder(end_ - start_, 360.0f);  // within -180..180
            end_ = start_ + delta;
        }
    }
    // Progress is not clamped, so an ease that overshoots turns past the end: from 350 to 370, 1.1
    // gives 372.
    void Apply(float t) override { target_->Rect().SetLocalRotation(start_ + (end_ - start_) * t); }
    // Measures the turn really made, 20 in the case of 350 to 10 with Fast, and so at most 180 in
    // that mode.
    float Distance() const override { return std::fabs(end_ - start_); }

private:
    Ref<Object> target_;
    float start_ = 0;
    float end_;
    RotateMode mode_;
};

}  // namespace

Tween Move(Ref<Object> target, Vec2 end, float duration, bool snapping) {
    return Vector(target, &RectTransform::WorldPosition, &RectTransform::SetWorldPosition, end, duration, snapping);
}
Tween MoveX(Ref<Object> target, float end, float duration, bool snapping) {
    return Axis(target, &RectTransform::WorldPosition, &RectTransform::SetWorldPosition, true, end, duration, snapping);
}
Tween MoveY(Ref<Object> target, float end, float duration, bool snapping) {
    return Axis(target, &RectTransform::WorldPosition, &RectTransform::SetWorldPosition, false, end, duration,
                snapping);
}

Tween LocalMove(Ref<Object> target, Vec2 end, float duration, bool snapping) {
    return Vector(target, &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, end, duration, snapping);
}
Tween LocalMoveX(Ref<Object> target, float end, float duration, bool snapping) {
    return Axis(target, &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, true, end, duration, snapping);
}
Tween LocalMoveY(Ref<Object> target, float end, float duration, bool snapping) {
    return Axis(target, &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, false, end, duration,
                snapping);
}

Tween AnchorPos(Ref<Object> target, Vec2 end, float duration, bool snapping) {
    return Vector(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration,
                  snapping);
}
Tween AnchorPosX(Ref<Object> target, float end, float duration, bool snapping) {
    return Axis(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, true, end, duration,
                snapping);
}
Tween AnchorPosY(Ref<Object> target, float end, float duration, bool snapping) {
    return Axis(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, false, end, duration,
                snapping);
}

Tween Scale(Ref<Object> target, Vec2 end, float duration) {
    return Tween::To<Vec2>(
        target, [target] { return target->Rect().LocalScale(); }, [target](Vec2 v) { SetScale(target->Rect(), v); },
        end, duration);
}
Tween Scale(Ref<Object> target, float end, float duration) {
    // Both axes end at the same value, so an object scaled (2, 1) loses its stretch on the way to
    // 1.5.
    return Scale(target, Vec2{end, end}, duration);
}
Tween ScaleX(Ref<Object> target, float end, float duration) {
    // Like Axis, takes y from the current scale at each write, so ScaleX and ScaleY can run
    // together on one object.
    return Tween::To<float>(
        target, [target] { return target->Rect().LocalScale().x; },
        [target](float x) {
            SetScale(target->Rect(), {x, target->Rect().LocalScale().y});
        },
        end, duration);
}
Tween ScaleY(Ref<Object> target, float end, float duration) {
    return Tween::To<float>(
        target, [target] { return target->Rect().LocalScale().y; },
        [target](float y) {
            SetScale(target->Rect(), {target->Rect().LocalScale().x, y});
        },
        end, duration);
}

Tween Rotate(Ref<Object> target, float degrees, float duration, RotateMode mode) {
    // The target goes in twice: to the tween as its target, and to the property, which reads and
    // writes the rotation itself.
    return Tween::Custom(target, std::make_unique<RotateProperty>(target, degrees, mode), duration);
}

Tween SizeDelta(Ref<Object> target, Vec2 end, float duration, bool snapping) {
    return Vector(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration, snapping);
}

}  // namespace engine::tween
