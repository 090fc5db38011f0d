/*
 * Answers time queries from the frame loop's shared state and keeps one list of delayed and
 * repeating calls. AddTimedCall appends to the list, and RunTimedCalls walks it, runs what is due
 * and then erases what is finished. Cancelling only marks an entry, so entries keep their places
 * while a pass is under way.
 */
#include "engine/time/Time.h"

#include "engine/scene/ObjectInternals.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

struct TimedCall {
    std::shared_ptr<Lifetime> owner;  // null: no owner
    const Component* component = nullptr;
    double due = 0;
    double interval = -1;  // below 0: once
    bool unscaled = false;
    std::int64_t frame = 0;  // runs no earlier than this frame
    std::function<void()> action;
    bool cancelled = false;
};

// Absorbs rounding in the summed clock: a call due at 1.0 runs at 0.9999999 instead of a frame
// later.
constexpr double kTimeSlack = 1e-6;

std::vector<std::unique_ptr<TimedCall>>& Calls() {
    static auto& calls = *new std::vector<std::unique_ptr<TimedCall>>;  // never freed, like the world
    return calls;
}

}  // namespace

float Time::DeltaTime() {
    auto& state = ObjectInternals::State();
    // Physics code gets the constant step, whatever the frame's length or the time scale.
    return state.phase == FramePhase::Physics ? FixedDeltaTime : state.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return ObjectInternals::State().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return ObjectInternals::State().scaledTime;
}
double Time::UnscaledTimeSinceStart() {
    return ObjectInternals::State().unscaledTime;
}
float Time::TimeScale() {
    return ObjectInternals::State().timeScale;
}
void Time::SetTimeScale(float scale) {
    ObjectInternals::State().timeScale = std::max(scale, 0.0f);
}
std::int64_t Time::FrameCount() {
    return ObjectInternals::State().frameCount;
}

void Delay(Ref<Trackable> owner, float seconds, std::function<void()> action, bool unscaled) {
    // Tells an owner that has died, which drops the call, from an empty one, which lets it run
    // unowned.
    if (owner.RawLifetime() && !owner) return;
    scheduler::AddTimedCall(owner.RawLifetime(), nullptr, seconds, -1, unscaled, std::move(action));
}

namespace scheduler {

void AddTimedCall(std::shared_ptr<Lifetime> owner, const Component* component, double seconds, double interval,
                  bool unscaled, std::function<void()> action) {
    const auto& state = ObjectInternals::State();
    auto call = std::make_unique<TimedCall>();
    call->owner = std::move(owner);
    call->component = component;
    // A negative delay counts as 0, which still means the next frame at the earliest.
    call->due = (unscaled ? state.unscaledTime : state.scaledTime) + std::max(seconds, 0.0);
    call->interval = interval;
    call->unscaled = unscaled;
    // Never in the frame that asked: so a repeating call set up by a new tree runs after its Start hooks.
    call->frame = state.frameCount + 1;
    call->action = std::move(action);
    Calls().push_back(std::move(call));
}

void CancelTimedCallsOf(const Component* component) {
    // Calls made through Delay carry a null component, so a real component does not match them.
    for (auto& call : Calls())
        if (call->component == component) call->cancelled = true;
}

void RunTimedCalls() {
    const auto& state = ObjectInternals::State();
    auto& calls = Calls();
    // Calls added by an action lie beyond this count and are left for a later pass.
    std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Points at the entry itself, which stays put when the vector grows.
        TimedCall* call = calls[i].get();
        if (call->cancelled || (call->owner && !call->owner->alive)) {
            call->cancelled = true;
            continue;
        }
        double now = call->unscaled ? state.unscaledTime : state.scaledTime;
        if (state.frameCount < call->frame || now + kTimeSlack < call->due) continue;
        // Settled before the action runs, so a cancel from inside it holds. A repeat steps from
        // its due time, not from now: due 1.0 with interval 0.5, run at 1.02, is next due at 1.5.
        // After a long frame it catches up by one run per pass. Interval 0 runs in every pass,
        // even while scaled time stands still.
        if (call->interval < 0)
            call->cancelled = true;
        else
            call->due = call->interval > 0 ? call->due + call->interval : now;
        // The action may add calls (the vector may move) or cancel this one; run a copy.
        auto action = call->action;
        World::Guard("timed call", action);
    }
    std::erase_if(calls, [](const std::unique_ptr<TimedCall>& c) { return c->cancelled; });
}

void ClearTimedCalls() {
    // Erases at once instead of marking, so it must not be called from a timed action, whose pass
    // still indexes the list.
    Calls().clear();
}

}  // namespace scheduler

}  // namespace engine
