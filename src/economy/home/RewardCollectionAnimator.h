#pragma once

// The fly-in of a reward: an icon pops up, waits a moment and flies along a curved arc to its target,
// where the caller pulses the target and folds the pending amount into the settled balance. A widget
// flies one icon (a single flight) or, with two or more icons, each of them a tenth of a second apart
// (a group flight). The same widget also flies spent lotus from the top bar to a room object.
//
// Each request's completion runs exactly once: a request that arrives while a single flight runs waits
// for that flight and then flies itself, so no caller is left waiting.

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

#include <deque>
#include <functional>
#include <vector>

namespace Quillon {

enum class AnimationDirection : int { Up = 1, Down = -1 };

class RewardCollectionAnimator : public engine::Component {
public:
    using Action = std::function<void()>;

    float fromScale = 1;
    float toScale = 1;
    float scaleDuration = 0.5f;
    std::vector<engine::Ref<engine::Object>> animatingObjects;
    engine::Ref<engine::Object> animatingObject;
    engine::Ref<engine::Object> target;
    engine::AnimationCurve animationCurve;
    float moveDuration = 0.6f;
    AnimationDirection direction = AnimationDirection::Down;
    float animationHeight = 300;
    engine::Vec2 start{};
    engine::Vec2 end{};
    bool useLocalPosition = true;
    int animatedObjectCount = 0;  // icons of the running group flight that have landed

    static constexpr float kWaitBeforeFlight = 0.3f;
    static constexpr float kGroupStagger = 0.1f;

    void ShowRewardCollectionAnimation(Action onActionComplete);
    void ShowAmountDEductionAnimationForRoomDecor(engine::Vec2 endPos, float duration, Action onActionComplete);

    bool IsFlying() const { return flying_; }

    // The arc's point at time `elapsed` of a flight of `duration` from `from` to `to`.
    static engine::Vec2 ArcPoint(engine::Vec2 from, engine::Vec2 to, float elapsed, float duration,
                                 const engine::AnimationCurve& curve, AnimationDirection direction, float height);

protected:
    void Start() override;

private:
    struct Request {
        bool deduction = false;
        engine::Vec2 endPos{};
        float duration = 0;
        Action done;
    };
    void Begin(Request request);
    void Finish();
    engine::Routine SingleFlight(engine::Ref<engine::Object> icon, engine::Vec2 from, engine::Vec2 to, float duration,
                                 bool local, bool hideAtEnd);
    engine::Routine GroupFlight(engine::Ref<engine::Object> icon, float delay);
    void SetPosition(engine::Object& icon, engine::Vec2 position, bool local);

    bool started_ = false;
    bool flying_ = false;
    Action onActionComplete_;
    std::deque<Request> waiting_;
};

}  // namespace Quillon
