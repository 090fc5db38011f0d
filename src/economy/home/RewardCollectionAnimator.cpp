/*
 * Flies an icon, or a staggered group of icons, along an arc and then calls the requester back.
 * Both public entry points build a Request for Begin, which runs one flight at a time and queues
 * the others. A flight is a pop-up tween followed by a coroutine that moves the icon frame by
 * frame through ArcPoint; Finish then frees the widget, runs the callback and takes the next
 * request.
 */
#include "economy/home/RewardCollectionAnimator.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace Quillon {

// Straight-line travel plus a vertical offset from the curve. From (0, 0) to (100, 0), halfway
// through, with a curve value of 1, height 40 and a direction value of 1, the point is (50, 40).
// The icon ends exactly on the target only if the curve ends at 0.
engine::Vec2 RewardCollectionAnimator::ArcPoint(engine::Vec2 from, engine::Vec2 to, float elapsed, float duration,
                                                const engine::AnimationCurve& curve, AnimationDirection direction,
                                                float height) {
    // A zero duration counts as finished and avoids a division by zero.
    float t = duration > 0 ? elapsed / duration : 1.0f;
    // An empty curve gives a flat path; values outside 0 to 1 are cut off, so height is the
    // largest offset.
    float c = std::clamp(curve.Length() > 0 ? curve.Evaluate(t) : 0.0f, 0.0f, 1.0f);
    float u = std::clamp(t, 0.0f, 1.0f);
    engine::Vec2 point = from + (to - from) * u;
    point.y += height * static_cast<float>(static_cast<int>(direction)) * c;
    return point;
}

void RewardCollectionAnimator::Start() {
    // Begin calls this method itself when a flight is requested before the engine has run it,
    // since start and end would still be unset.
    started_ = true;
    if (useLocalPosition) {
        if (animatingObject) start = animatingObject->Rect().LocalPosition();
        if (target) end = target->Rect().LocalPosition();
    } else {
        // In world mode flights start from the middle of the canvas, not from where the icon
        // rests.
        start = engine::RectTransform::CanvasSize * 0.5f;
        if (target) end = target->Rect().WorldPosition();
    }
}

void RewardCollectionAnimator::ShowRewardCollectionAnimation(Action onActionComplete) {
    Begin({.done = std::move(onActionComplete)});
}

void RewardCollectionAnimator::ShowAmountDEductionAnimationForRoomDecor(engine::Vec2 endPos, float duration,
                                                                        Action onActionComplete) {
    Begin({.deduction = true, .endPos = endPos, .duration = duration, .done = std::move(onActionComplete)});
}

void RewardCollectionAnimator::Begin(Request request) {
    // A hidden or empty widget cannot fly: it lands at once, so its caller goes on.
    if (!GetObject().ActiveInHierarchy() || !animatingObject) {
        if (request.done) request.done();
        return;
    }
    if (flying_) {
        // Requests wait in order of arrival; Finish takes them from the front.
        waiting_.push_back(std::move(request));
        return;
    }
    if (!started_) Start();
    flying_ = true;
    // Kept in the member because Finish runs it from there; the request copied into the pop-up
    // callback below is used for its other fields.
    onActionComplete_ = std::move(request.done);
    auto icon = animatingObject;
    // A scale tween from the previous flight may still be alive and would work against the new
    // pop-up.
    engine::Tween::Kill(icon);
    // The pop-up happens where the flight begins.
    engine::Vec2 from = request.deduction && target ? target->Rect().WorldPosition() : start;
    SetPosition(*icon, from, useLocalPosition && !request.deduction);
    icon->Rect().SetLocalScale(0.0f);
    icon->SetActive(true);
    // A group needs at least two entries, and a deduction flies the single icon even where a group
    // is set up.
    bool group = !request.deduction && animatingObjects.size() >= 2;
    engine::tween::Scale(icon, fromScale, scaleDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, self = engine::Ref<RewardCollectionAnimator>(this), request, group] {
            // self has to be tested first: animatingObject is read through this, which is invalid
            // once the animator is gone.
            if (!self || !animatingObject) return;
            if (group) {
                // Landings are counted from zero for each group flight; GroupFlight compares the
                // count with the number of members.
                animatedObjectCount = 0;
                for (std::size_t i = 0; i < animatingObjects.size(); ++i) {
                    auto member = animatingObjects[i];
                    if (!member) continue;
                    member->Rect().SetLocalScale(fromScale);
                    member->SetActive(true);
                    // The delay grows with the position in the list: the first member waits one
                    // stagger, the third three. An empty entry still uses up its slot.
                    StartRoutine(GroupFlight(member, kGroupStagger * static_cast<float>(i + 1)));
                }
                return;
            }
            auto icon = animatingObject;
            if (request.deduction) {
                engine::Vec2 from = target ? target->Rect().WorldPosition() : start;
                if (!useLocalPosition) icon->Rect().SetWorldPosition(from);
                StartRoutine(SingleFlight(icon, from, request.endPos, request.duration, useLocalPosition, false));
            } else {
                if (!useLocalPosition) icon->Rect().SetWorldPosition(start);
                StartRoutine(SingleFlight(icon, start, end, moveDuration, useLocalPosition, !useLocalPosition));
            }
        });
}

void RewardCollectionAnimator::SetPosition(engine::Object& icon, engine::Vec2 position, bool local) {
    if (local)
        icon.Rect().SetLocalPosition(position);
    else
        icon.Rect().SetWorldPosition(position);
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the first wait.
engine::Routine RewardCollectionAnimator::SingleFlight(engine::Ref<engine::Object> icon, engine::Vec2 from,
                                                       engine::Vec2 to, float duration, bool local, bool hideAtEnd) {
    co_await engine::WaitForSeconds{kWaitBeforeFlight};
    if (!icon) {
        // Finishing even without an icon lets the requester go on and the queue move.
        Finish();
        co_return;
    }
    // Shrinks over the same duration as the movement below, so icon and path end together.
    engine::tween::Scale(icon, toScale, duration).OnComplete([icon, hideAtEnd] {
        if (!icon) return;
        icon->Rect().SetLocalScale(0.0f);
        if (hideAtEnd) icon->SetActive(false);
    });
    float elapsed = 0;
    // The last step runs past the duration and is clamped to the end. With 0.5 seconds and frames
    // of 0.2, elapsed goes 0.2, 0.4, 0.6, and the third step places the icon at the end point. The
    // icon is tested again each time because it may be destroyed between frames.
    while (elapsed <= duration && icon) {
        elapsed += engine::Time::DeltaTime();
        SetPosition(*icon, ArcPoint(from, to, elapsed, duration, animationCurve, direction, animationHeight), local);
        co_await engine::NextFrame{};
    }
    if (icon) icon->Rect().SetLocalScale(0.0f);
    Finish();
}

engine::Routine RewardCollectionAnimator::GroupFlight(engine::Ref<engine::Object> icon, float delay) {
    co_await engine::WaitForSeconds{delay + kWaitBeforeFlight};
    if (icon) {
        auto single = animatingObject;
        // The single icon stays visible at the start while the group sets off, and shrinks away
        // when a member's scale tween ends.
        engine::tween::Scale(icon, toScale, moveDuration).OnComplete([single] {
            if (single) single->Rect().SetLocalScale(0.0f);
        });
        engine::Vec2 from = start;
        engine::Vec2 to = end;
        float elapsed = 0;
        while (elapsed <= moveDuration && icon) {
            elapsed += engine::Time::DeltaTime();
            SetPosition(*icon, ArcPoint(from, to, elapsed, moveDuration, animationCurve, direction, animationHeight),
                        true);
            co_await engine::NextFrame{};
        }
        if (icon) icon->SetActive(false);
    }
    // Empty entries started no flight and are left out. With three members the count goes 1, 2, 3,
    // and the third landing calls Finish.
    std::size_t members = static_cast<std::size_t>(
        std::count_if(animatingObjects.begin(), animatingObjects.end(), [](const auto& m) { return bool(m); }));
    if (static_cast<std::size_t>(++animatedObjectCount) >= members) Finish();
}

void RewardCollectionAnimator::Finish() {
    // The widget is freed and the callback moved out before it runs, because the callback may
    // request a new flight at once. Clearing the member afterwards would wipe that new flight's
    // callback.
    flying_ = false;
    Action done = std::move(onActionComplete_);
    onActionComplete_ = {};
    if (done) done();
    // If the callback has begun a new flight, the waiting requests stay queued until that one
    // finishes.
    if (!flying_ && !waiting_.empty()) {
        Request next = std::move(waiting_.front());
        waiting_.pop_front();
        Begin(std::move(next));
    }
}

}  // namespace Quillon
