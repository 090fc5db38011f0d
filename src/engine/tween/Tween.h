#pragma once

// Tweens: values that change over time on the frame loop. A Tween is a handle to one running tween or
// sequence; copies share it, and an empty or killed handle ignores every call. Every tween names a
// target (its owner): it is skipped and dropped once the target is destroyed, so nothing outlives what
// it animates, and Tween::Kill(target) stops all tweens of a target.
//
//     auto pulse = Tween::To<float>(image, getter, setter, 1.05f, 0.1f).SetLoops(2, LoopType::Yoyo);
//
// Rules the game leans on: a tween reads its start value when its delay ends (not when it is made);
// two tweens on one property both run and the later one writes last; the default ease is OutQuad; the
// back eases overshoot by 1.70158; a speed-based tween is linear unless an ease is set after it.
// Tweens advance in the frame's tween phase, after Update, with scaled time unless SetUnscaled.
//
// Layers above add their own properties (alpha, fill, counters, typed text) on top of To or Custom.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

enum class LoopType {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every other loop runs back, retracing the ease
};

// What a tween animates: it reads its start when the delay ends and writes eased progress after that.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;
    // Reads the start value (called once, when the tween's delay first ends).
    virtual void Capture() = 0;
    // Writes the value at eased progress `t` (0 = start, 1 = end; may overshoot both).
    virtual void Apply(float t) = 0;
    // Distance from start to end, for speed-based tweens; valid after Capture.
    virtual float Distance() const { return 1; }
};

namespace detail {
class TweenCore;

inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
inline Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline float Span(float a, float b) {
    return std::fabs(b - a);
}
inline float Span(Vec2 a, Vec2 b) {
    return (b - a).Length();
}
inline float Span(Color a, Color b) {
    return std::fabs(b.r - a.r) + std::fabs(b.g - a.g) + std::fabs(b.b - a.b) + std::fabs(b.a - a.a);
}
inline float Snap(float v) {
    return std::round(v);
}
inline Vec2 Snap(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Color Snap(Color c) {
    return c;
}
inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace detail

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

// A property reached through a getter and a setter, interpolated straight from start to end.
template <TweenValue T>
class ValueProperty : public TweenProperty {
public:
    ValueProperty(std::function<T()> getter, std::function<void(T)> setter, T end, bool relative, bool snapping)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), relative_(relative), snapping_(snapping) {}
    void Capture() override {
        start_ = getter_();
        if (relative_) end_ = detail::Add(start_, end_);
    }
    void Apply(float t) override {
        T value = detail::Mix(start_, end_, t);
        setter_(snapping_ ? detail::Snap(value) : value);
    }
    float Distance() const override { return detail::Span(start_, end_); }

    T Start() const { return start_; }
    T End() const { return end_; }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    bool relative_;
    bool snapping_;
};

class Tween {
public:
    // An empty handle: every call does nothing.
    Tween() = default;

    // Tweens whatever getter and setter reach, from its value when the delay ends to `end`.
    template <TweenValue T>
    static Tween To(Ref<Trackable> target, std::function<T()> getter, std::function<void(T)> setter, T end,
                    float duration) {
        Tween tween = Custom(std::move(target), nullptr, duration);
        tween.SetPropertyFactory(
            [getter = std::move(getter), setter = std::move(setter), end](bool relative, bool snapping) {
                return std::make_unique<ValueProperty<T>>(getter, setter, end, relative, snapping);
            });
        return tween;
    }
    // A tween of a property of the caller's own (an empty property makes a tween that only waits).
    static Tween Custom(Ref<Trackable> target, std::unique_ptr<TweenProperty> property, float duration);
    // An empty sequence; children are placed on its time line with Append, Join and Insert.
    static Tween Sequence(Ref<Trackable> owner = {});

    // Settings; they take effect when made before the tween starts.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // loops = -1 repeats for ever; inside a sequence that counts as once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration is a speed in units per second; the real duration is the distance over it.
    Tween& SetSpeedBased(bool speedBased = true);
    // Advances on unscaled time, so it runs while the game time stands still.
    Tween& SetUnscaled(bool unscaled = true);
    // With auto-kill off a tween stays alive, paused, when it completes or rewinds, to be played again.
    Tween& SetAutoKill(bool autoKill);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Values are rounded to whole numbers.
    Tween& SetSnapping(bool snapping = true);

    // Called when the delay first ends, after the start value is read.
    Tween& OnStart(std::function<void()> callback);
    // Called after every advance that wrote the property.
    Tween& OnUpdate(std::function<void()> callback);
    // Called when the last loop ends (or Complete is called).
    Tween& OnComplete(std::function<void()> callback);
    // Called once when the tween is killed, by auto-kill or by Kill.
    Tween& OnKill(std::function<void()> callback);

    // Sequence building. A child leaves the frame loop and is driven by the sequence.
    Tween& Append(Tween child);            // after everything so far
    Tween& Join(Tween child);              // beside the last appended, joined or inserted child
    Tween& Insert(float at, Tween child);  // at a fixed time
    Tween& AppendInterval(float seconds);  // a pause at the end
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float at, std::function<void()> callback);

    // Control.
    void Play();  // resumes in the current direction
    void Pause();
    void PlayForward();    // towards the end
    void PlayBackwards();  // towards the start; with auto-kill on it is killed on arriving there
    void Restart();        // from the start of the delay, forwards
    // Jumps to the end, runs OnComplete and, with auto-kill on, kills the tween.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const;  // alive: neither killed nor dropped with its target
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Length of one loop without the delay, or of all loops (infinity for endless ones).
    float Duration(bool includeLoops = true) const;
    // Time played since the delay ended, across loops.
    float Elapsed() const;
    Ref<Trackable> Target() const;
    explicit operator bool() const { return IsActive(); }

    // Kills every tween of `target`; answers how many.
    static int Kill(Ref<Trackable> target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(Ref<Trackable> target);
    static int ActiveCount();

    // The frame loop's tween phase. Tweens made during it wait for the next frame.
    static void UpdateAll(float scaledDelta, float unscaledDelta);
    // Forgets every tween without calling back (World::Reset).
    static void DropAll();

private:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    void SetPropertyFactory(std::function<std::unique_ptr<TweenProperty>(bool relative, bool snapping)> factory);

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
