/*
 * Runs tweens and sequences on one shared state class, with the public handles as thin forwarders
 * to it. New cores wait in a registry list until the next UpdateAll, which moves each playing one
 * by the frame's time. Advance turns that time into a position, and Goto turns the position into a
 * property write or, for a sequence, into Goto calls on its children. User callbacks run in the
 * middle of this, so state such as completed and killed is read again after them. A child added to
 * a sequence leaves the registry and from then on moves only with its parent.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace detail {

class TweenCore {
public:
    struct Child {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        // Starts below the clamped range used in Sweep, so the first visit never counts as "no
        // change".
        double lastPosition = -1;
        // The loop this callback last ran in. Sweep compares it with the current loop, so a
        // callback standing exactly on the sweep's starting time runs once in that loop.
        std::int64_t firedLoop = -1;
    };

    std::shared_ptr<Lifetime> target;
    Trackable* targetObject = nullptr;  // read only while `target` says it lives
    std::unique_ptr<TweenProperty> property;
    // Called in Capture rather than at creation, so SetRelative and SetSnapping calls chained
    // after To still count.
    std::function<std::unique_ptr<TweenProperty>(bool, bool)> factory;

    bool isSequence = false;
    std::vector<Child> children;
    double lastStart = 0;
    double length = 0;  // one loop of a sequence

    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::optional<AnimationCurve> curve;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool snapping = false;

    std::function<void()> onStart, onUpdate, onComplete, onKill;

    double position = 0;  // on the tween's own time line, delay included
    // Set when the delay first ends and not cleared by Restart, so a replay keeps the first start
    // value and does not run OnStart again.
    bool captured = false;
    bool completed = false;
    bool killed = false;
    bool playing = true;
    bool backwards = false;
    bool nested = false;  // driven by a sequence

    // Without a target lifetime the answer is false, so an ownerless sequence runs until it ends
    // or is killed.
    bool TargetGone() const { return target && !target->alive; }
    double LoopLength() const { return isSequence ? length : duration; }
    // Loops of one run; -1 for endless, which a sequence plays once.
    int LoopCount() const { return loops < 0 ? (nested ? 1 : -1) : std::max(loops, 1); }
    double FullLength() const {
        int count = LoopCount();
        return count < 0 ? std::numeric_limits<double>::infinity() : delay + count * LoopLength();
    }

    static void Fire(const std::function<void()>& callback, const char* where) {
        if (!callback) return;
        auto copy = callback;  // the callback may replace itself
        World::Guard(where, copy);
    }

    // Which loop `p` lies in, and how far into it (time units); the end of the last loop stays in it.
    std::pair<std::int64_t, double> Locate(double p) const {
        // With delay 1, length 2 and 3 loops, position 4 gives local 3, which is loop 1 and 1 unit
        // into it.
        double local = std::max(0.0, p - delay);
        double span = LoopLength();
        int count = LoopCount();
        // There is no length to divide by, so a finite tween stands at the end of its last loop at
        // once.
        if (span <= 0) return {count < 0 ? 0 : count - 1, span};
        auto loop = static_cast<std::int64_t>(std::floor(local / span));
        double into = local - static_cast<double>(loop) * span;
        // In the same example position 7 gives local 6 and loop 3, which is pulled back to the end
        // of loop 2. Without this the last write would be a start value.
        if (count > 0 && loop >= count) return {count - 1, span};
        return {loop, into};
    }
    bool Reversed(std::int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    void Capture() {
        if (!property && factory) property = factory(relative, snapping);
        if (property) property->Capture();
        // The distance needs the captured start, so this follows the property's Capture: 300 units
        // at a speed of 100 become 3 seconds. A speed of zero, or no property, gives duration 0.
        if (speedBased && !isSequence) {
            double speed = duration;
            duration = property && speed > 0 ? property->Distance() / speed : 0;
        }
    }

    float Eased(double t) const {
        auto clamped = static_cast<float>(std::clamp(t, 0.0, 1.0));
        return curve ? curve->Evaluate(clamped) : EaseValue(ease, clamped, overshoot);
    }

    void Goto(double p) {
        double from = position;
        position = p;
        if (isSequence)
            GotoSequence(from, p);
        else
            GotoTween(p);
        // Read after the move, because Capture may just have replaced the duration of a
        // speed-based tween.
        double full = FullLength();
        // The flag lets OnComplete run once per arrival at the end. Moving back before the end
        // clears it, so a tween played again can report again.
        if (p >= full && !completed) {
            completed = true;
            Fire(onComplete, "tween OnComplete");
        } else if (p < full) {
            completed = false;
        }
    }

    void GotoTween(double p) {
        if (p < delay) {
            // A started tween rewound into its delay shows its start value. One that has not
            // started writes nothing, as it has no start value yet.
            if (captured && property) property->Apply(Eased(0));
            return;
        }
        if (!captured) {
            captured = true;
            Capture();
            Fire(onStart, "tween OnStart");
        }
        auto [loop, into] = Locate(p);
        double span = LoopLength();
        double t = span > 0 ? into / span : 1;
        // The time is mirrored before easing. For two Yoyo loops of 0.1, position 0.2 is the end
        // of loop 1, so t is 1, the mirrored value is 0 and the property is back at its start.
        if (property) property->Apply(Eased(Reversed(loop) ? 1 - t : t));
        Fire(onUpdate, "tween OnUpdate");
    }

    // In a Yoyo sequence of length 3, being 1 into loop 1 means sequence time 2.
    double SequenceTime(std::int64_t loop, double into) const { return Reversed(loop) ? length - into : into; }

    void GotoSequence(double from, double p) {
        if (p < delay && !captured) return;
        if (!captured && p >= delay) {
            captured = true;
            Fire(onStart, "tween OnStart");
        }
        auto [fromLoop, fromInto] = Locate(from);
        auto [toLoop, toInto] = Locate(p);
        if (from < delay) fromInto = 0;
        if (p >= from) {
            // Each loop crossed gets its own sweep, so a long frame skips no callbacks or end
            // values. With length 2, no delay and a step from 1.5 to 4.5, the sweeps are 1.5 to 2,
            // 0 to 2 and 0 to 0.5.
            for (std::int64_t loop = fromLoop; loop <= toLoop; ++loop) {
                double a = loop == fromLoop ? fromInto : 0;
                double b = loop == toLoop ? toInto : length;
                Sweep(loop, SequenceTime(loop, a), SequenceTime(loop, b));
            }
        } else {
            // The same walk in the other direction: loops are entered at their end and left at
            // their beginning.
            for (std::int64_t loop = fromLoop; loop >= toLoop; --loop) {
                double a = loop == fromLoop ? fromInto : length;
                double b = loop == toLoop ? toInto : 0;
                Sweep(loop, SequenceTime(loop, a), SequenceTime(loop, b));
            }
        }
        Fire(onUpdate, "tween OnUpdate");
    }

    // Moves every child to sequence time `b`, coming from `a`. Children not yet reached go first, the
    // latest of them first, so that those reached (in order) write last: each property ends with the
    // value of the child that owns this moment. Callbacks passed on the way forward run after that.
    void Sweep(std::int64_t loop, double a, double b) {
        std::vector<Child*> unreached;
        std::vector<Child*> reached;
        // Callbacks are collected only when sequence time does not fall, so the backward loops of
        // a Yoyo played forwards leave them out. A callback at time 0 fails the test against `a`
        // when the sweep starts at 0, and runs because its firedLoop differs.
        std::vector<Child*> callbacks;
        for (auto& child : children) {
            if (child.tween)
                (b - child.at < 0 ? unreached : reached).push_back(&child);
            else if (b >= a && child.at <= b && (child.at > a || child.firedLoop != loop))
                callbacks.push_back(&child);
        }
        std::reverse(unreached.begin(), unreached.end());
        for (auto* list : {&unreached, &reached})
            for (Child* child : *list) {
                TweenCore& tween = *child->tween;
                if (tween.TargetGone()) continue;
                double cp = b - child->at;
                // A child that has not started is left alone. Driving it to 0 would read its start
                // value too early, before the children ahead of it have moved the property.
                if (cp < 0 && !tween.captured) continue;
                cp = std::clamp(cp, 0.0, tween.FullLength());
                // A child resting at its start or end is not written again, so it neither repeats
                // OnUpdate nor overwrites a property that something else now moves.
                if (cp == child->lastPosition) continue;
                child->lastPosition = cp;
                tween.Goto(cp);
            }
        // Callbacks see the children already at the new time.
        for (Child* child : callbacks) {
            child->firedLoop = loop;
            Fire(child->callback, "sequence callback");
        }
    }

    void Advance(double dt) {
        if (!backwards) {
            double p = std::min(position + dt, FullLength());
            Goto(p);
            // Tested after the callbacks have run: an OnComplete that calls Restart clears the
            // flag, and the tween plays on instead of being killed here.
            if (completed) {
                playing = false;
                if (autoKill) Kill(false);
            }
        } else {
            // Position 0 is the start of the delay, so a rewind also runs through the delay before
            // it stops.
            double p = std::max(0.0, position - dt);
            Goto(p);
            if (p <= 0) {
                playing = false;
                if (autoKill) Kill(false);
            }
        }
    }

    void Complete() {
        if (killed) return;
        double end = FullLength();
        // An endless tween has no final position, so the end of the loop in progress is used: with
        // no delay and length 2, position 5 gives 6.
        if (std::isinf(end)) {
            auto [loop, into] = Locate(position);
            end = delay + static_cast<double>(loop + 1) * LoopLength();
        }
        backwards = false;
        Goto(end);
        // Goto reports completion only at the full length, which an endless tween never reaches,
        // so it is reported here. For a finite tween the flag is already set and OnComplete does
        // not run twice.
        if (!completed) {
            completed = true;
            Fire(onComplete, "tween OnComplete");
        }
        playing = false;
        if (autoKill) Kill(false);
    }

    void Kill(bool complete) {
        if (killed) return;
        if (complete) Complete();
        // Complete may already have killed the tween through auto-kill, and OnKill must run only
        // once.
        if (killed) return;
        // Set before OnKill runs, so a Kill made from inside that callback returns at once.
        killed = true;
        playing = false;
        Fire(onKill, "tween OnKill");
    }

    void Restart() {
        if (killed) return;
        backwards = false;
        Goto(0);
        // Without this a callback at time 0 would still count as run in loop 0 and be passed over
        // in the replay.
        for (auto& child : children)
            child.firedLoop = -1;
        completed = false;
        playing = true;
    }
};

}  // namespace detail

namespace {

using detail::TweenCore;

// Holds shared ownership, so a tween keeps running when the caller throws its handle away. Tweens
// made by callbacks go to `fresh`, which leaves `active` unchanged while UpdateAll walks it.
struct Registry {
    std::vector<std::shared_ptr<TweenCore>> active;
    std::vector<std::shared_ptr<TweenCore>> fresh;  // made since the last tween phase
};

Registry& Tweens() {
    static Registry& registry = *new Registry;  // never freed, like the world
    return registry;
}

// Visits a copy of both lists, because a visit can run callbacks that make tweens. The flags are
// tested just before each visit, so a tween killed by an earlier one is passed over. Children of a
// sequence are not visited.
template <class Visit>
void ForEachTopLevel(Visit visit) {
    auto& registry = Tweens();
    auto all = registry.active;
    all.insert(all.end(), registry.fresh.begin(), registry.fresh.end());
    for (auto& core : all)
        if (!core->killed && !core->nested && !core->TargetGone()) visit(*core);
}

// The new core is playing already and needs no Play call; it first moves in the next UpdateAll.
// Negative durations become 0.
std::shared_ptr<TweenCore> Make(Ref<Trackable> target, double duration) {
    auto core = std::make_shared<TweenCore>();
    core->target = target.RawLifetime();
    core->targetObject = target.Get();
    core->duration = std::max(duration, 0.0);
    Tweens().fresh.push_back(core);
    return core;
}

}  // namespace

Tween Tween::Custom(Ref<Trackable> target, std::unique_ptr<TweenProperty> property, float duration) {
    auto core = Make(std::move(target), duration);
    core->property = std::move(property);
    return Tween(core);
}

Tween Tween::Sequence(Ref<Trackable> owner) {
    auto core = Make(std::move(owner), 0);
    core->isSequence = true;
    return Tween(core);
}

void Tween::SetPropertyFactory(std::function<std::unique_ptr<TweenProperty>(bool, bool)> factory) {
    if (core_) core_->factory = std::move(factory);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
        // Eased prefers a curve when there is one, so it must go for the named ease to take
        // effect.
        core_->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (core_) core_->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (core_) {
        core_->speedBased = speedBased;
        // Switching speed-based off again does not bring back the earlier ease.
        if (speedBased) SetEase(Ease::Linear);
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (core_) core_->snapping = snapping;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

// A child can belong to one sequence only, and a sequence cannot hold itself; such calls change
// nothing.
Tween& Tween::Insert(float at, Tween child) {
    if (!core_ || !core_->isSequence || !child.core_ || child.core_ == core_ || child.core_->nested) return *this;
    // Must come before FullLength is read below: a nested endless child counts as one loop, which
    // keeps the sequence's length finite.
    child.core_->nested = true;
    child.core_->playing = false;
    double start = std::max(at, 0.0f);
    core_->children.push_back({start, child.core_, {}});
    core_->lastStart = start;
    // The child's length, delay included, is measured now, so later changes to its delay or loops
    // do not stretch the sequence. A child with delay 0.5 and duration 1 inserted at 1.5 makes a
    // length of at least 3.
    core_->length = std::max(core_->length, start + child.core_->FullLength());
    return *this;
}

Tween& Tween::Append(Tween child) {
    return core_ ? Insert(static_cast<float>(core_->length), std::move(child)) : *this;
}

// Uses the start of the last inserted tween. Callbacks and intervals do not move that point.
Tween& Tween::Join(Tween child) {
    return core_ ? Insert(static_cast<float>(core_->lastStart), std::move(child)) : *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (core_ && core_->isSequence) core_->length += std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    return core_ ? InsertCallback(static_cast<float>(core_->length), std::move(callback)) : *this;
}

Tween& Tween::InsertCallback(float at, std::function<void()> callback) {
    if (!core_ || !core_->isSequence) return *this;
    double start = std::max(at, 0.0f);
    core_->children.push_back({start, nullptr, std::move(callback)});
    core_->length = std::max(core_->length, start);
    return *this;
}

void Tween::Play() {
    if (core_ && !core_->killed && !core_->nested) core_->playing = true;
}

void Tween::Pause() {
    if (core_ && !core_->nested) core_->playing = false;
}

void Tween::PlayForward() {
    if (!core_ || core_->killed || core_->nested) return;
    core_->backwards = false;
    // A tween already at its end stays stopped; Restart plays it again.
    core_->playing = !core_->completed;
}

void Tween::PlayBackwards() {
    if (!core_ || core_->killed || core_->nested) return;
    core_->backwards = true;
    core_->playing = core_->position > 0;
}

void Tween::Restart() {
    if (core_ && !core_->nested) core_->Restart();
}

void Tween::Complete() {
    if (core_ && !core_->nested) core_->Complete();
}

void Tween::Kill(bool complete) {
    if (core_ && !core_->nested) core_->Kill(complete);
}

bool Tween::IsActive() const {
    return core_ && !core_->killed && !core_->TargetGone();
}
bool Tween::IsPlaying() const {
    return IsActive() && core_->playing;
}
bool Tween::IsComplete() const {
    // Still answers after auto-kill, since killing does not clear the flag.
    return core_ && core_->completed;
}
bool Tween::IsBackwards() const {
    return core_ && core_->backwards;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return static_cast<float>(core_->LoopLength());
    return static_cast<float>(core_->FullLength() - core_->delay);
}

float Tween::Elapsed() const {
    return core_ ? static_cast<float>(std::max(0.0, core_->position - core_->delay)) : 0;
}

Ref<Trackable> Tween::Target() const {
    if (!core_ || !core_->target || !core_->target->alive) return {};
    return Ref<Trackable>(core_->targetObject);
}

int Tween::Kill(Ref<Trackable> target, bool complete) {
    auto life = target.RawLifetime();
    // An empty target would otherwise match the tweens that were made without one.
    if (!life) return 0;
    int count = 0;
    ForEachTopLevel([&](TweenCore& core) {
        if (core.target != life) return;
        core.Kill(complete);
        ++count;
    });
    return count;
}

void Tween::KillAll(bool complete) {
    ForEachTopLevel([&](TweenCore& core) { core.Kill(complete); });
}

// Paused tweens do not count.
bool Tween::IsTweening(Ref<Trackable> target) {
    auto life = target.RawLifetime();
    bool found = false;
    ForEachTopLevel([&](TweenCore& core) { found = found || (life && core.target == life && core.playing); });
    return found;
}

int Tween::ActiveCount() {
    int count = 0;
    ForEachTopLevel([&](TweenCore&) { ++count; });
    return count;
}

void Tween::UpdateAll(float scaledDelta, float unscaledDelta) {
    auto& registry = Tweens();
    registry.active.insert(registry.active.end(), registry.fresh.begin(), registry.fresh.end());
    registry.fresh.clear();
    std::size_t count = registry.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto core = registry.active[i];  // a callback may kill it or make more
        if (core->killed || core->nested || !core->playing || core->TargetGone()) continue;
        core->Advance(core->unscaled ? unscaledDelta : scaledDelta);
    }
    // Removal waits until the walk is over, so the indices above stay valid. Tweens whose target
    // is gone are dropped here without OnKill.
    std::erase_if(registry.active, [](const std::shared_ptr<TweenCore>& core) {
        return core->killed || core->nested || core->TargetGone();
    });
}

// A handle may still hold its core afterwards, but the frame loop no longer advances it.
void Tween::DropAll() {
    Tweens().active.clear();
    Tweens().fresh.clear();
}

}  // namespace engine
