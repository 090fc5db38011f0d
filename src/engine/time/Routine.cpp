#include "engine/time/Routine.h"

#include "engine/scene/ObjectInternals.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// A started routine and the routines it awaits, down to the one that waits now.
struct Chain {
    std::uint64_t id = 0;
    std::shared_ptr<Lifetime> owner;  // null: lives until it ends
    const Component* component = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> waiting;  // the innermost routine, suspended on `wait`
    detail::Wait wait{detail::Wait::Kind::NextFrame};
    std::int64_t frame = 0;  // resumes no earlier than this frame (or fixed step)
    double due = 0;          // for the timed waits, on their clock
    bool running = false;
    bool ended = false;
};

// Timed waits fire when the clock is within this of their time, so that frames adding up to the wait in
// floating point do not slip it by a frame.
constexpr double kTimeSlack = 1e-6;

struct RoutineQueue {
    std::vector<std::unique_ptr<Chain>> chains;
    Chain* current = nullptr;  // the chain being resumed
    std::uint64_t nextId = 1;
};

RoutineQueue& Queue() {
    // Never freed: a routine's frame must not be torn down while the program's statics unwind.
    static RoutineQueue& queue = *new RoutineQueue;
    return queue;
}

void Destroy(Chain& chain) {
    if (chain.running) {
        chain.ended = true;  // freed when it next gives control back
        return;
    }
    chain.ended = true;
    if (chain.root) std::exchange(chain.root, {}).destroy();
}

// Resumes `chain` where it waits (or starts it) and tidies up if it ended.
void Resume(Chain& chain, std::coroutine_handle<> where) {
    auto& queue = Queue();
    Chain* outer = queue.current;
    queue.current = &chain;
    chain.running = true;
    where.resume();
    chain.running = false;
    queue.current = outer;
    if (chain.root && chain.root.done()) {
        if (auto error = chain.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                ReportGameError("routine", e.what());
            } catch (...) {
                ReportGameError("routine", "an exception that is not a std::exception");
            }
        }
        chain.ended = true;
    }
    if (chain.ended && chain.root) std::exchange(chain.root, {}).destroy();
}

bool Due(Chain& chain, detail::Wait::Kind phase) {
    const auto& state = ObjectInternals::State();
    using Kind = detail::Wait::Kind;
    Kind kind = chain.wait.kind;
    switch (phase) {
        case Kind::NextFixedStep: return kind == Kind::NextFixedStep && state.fixedStepCount >= chain.frame;
        case Kind::EndOfFrame: return kind == Kind::EndOfFrame && state.frameCount >= chain.frame;
        default: break;
    }
    if (state.frameCount < chain.frame) return false;
    switch (kind) {
        case Kind::NextFrame: return true;
        case Kind::Seconds: return state.scaledTime + kTimeSlack >= chain.due;
        case Kind::SecondsRealtime: return state.unscaledTime + kTimeSlack >= chain.due;
        case Kind::Until: {
            bool done = false;
            World::Guard("Until", [&] { done = chain.wait.until(); });
            return done;
        }
        default: return false;
    }
}

void ResumeDue(detail::Wait::Kind phase) {
    auto& queue = Queue();
    // Routines started meanwhile wait at least for the next such point.
    std::size_t count = queue.chains.size();
    for (std::size_t i = 0; i < count; ++i) {
        Chain& chain = *queue.chains[i];
        if (chain.ended || chain.running) continue;
        if (chain.owner && !chain.owner->alive) {
            Destroy(chain);
            continue;
        }
        if (chain.waiting && Due(chain, phase) && !chain.ended) Resume(chain, chain.waiting);
    }
    std::erase_if(queue.chains, [](const std::unique_ptr<Chain>& c) { return c->ended && !c->running; });
}

}  // namespace

void detail::Wait::await_suspend(std::coroutine_handle<> routine) {
    Chain* chain = Queue().current;
    if (!chain) throw std::logic_error("a routine waited without being started by StartRoutine or StartTask");
    const auto& state = ObjectInternals::State();
    chain->waiting = routine;
    chain->wait = *this;
    switch (kind) {
        case Kind::NextFixedStep: chain->frame = state.fixedStepCount + 1; break;
        case Kind::EndOfFrame:
            chain->frame =
                state.inFrame && state.phase < FramePhase::EndOfFrame ? state.frameCount : state.frameCount + 1;
            break;
        default: chain->frame = state.frameCount + 1; break;
    }
    if (kind == Kind::Seconds) chain->due = state.scaledTime + seconds;
    if (kind == Kind::SecondsRealtime) chain->due = state.unscaledTime + seconds;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Done() const {
    return !handle_ || handle_.done();
}

bool Routine::await_ready() const noexcept {
    return !handle_ || handle_.done();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    handle_.promise().continuation = awaiting;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void StartTask(Ref<Trackable> owner, Routine routine) {
    if (owner.RawLifetime() && !owner) return;  // its owner is already gone
    scheduler::StartRoutine(owner.RawLifetime(), nullptr, std::move(routine));
}

int RunningRoutineCount() {
    return scheduler::RoutineCount();
}

namespace scheduler {

RoutineId StartRoutine(std::shared_ptr<Lifetime> owner, const Component* component, Routine routine) {
    auto handle = routine.Release();
    if (!handle || handle.done()) {
        if (handle) handle.destroy();
        return {};
    }
    auto& queue = Queue();
    auto chain = std::make_unique<Chain>();
    chain->id = queue.nextId++;
    chain->owner = std::move(owner);
    chain->component = component;
    chain->root = handle;
    Chain& raw = *chain;
    queue.chains.push_back(std::move(chain));
    RoutineId id{raw.id};
    Resume(raw, handle);
    return id;
}

void StopRoutine(const Component* component, RoutineId id) {
    for (auto& chain : Queue().chains)
        if (chain->id == id.value && chain->component == component) Destroy(*chain);
}

void StopRoutinesOf(const Component* component) {
    for (auto& chain : Queue().chains)
        if (chain->component == component && !chain->ended) Destroy(*chain);
}

void ResumeFixedStep() {
    ResumeDue(detail::Wait::Kind::NextFixedStep);
}
void ResumeFramePhase() {
    ResumeDue(detail::Wait::Kind::NextFrame);
}
void ResumeEndOfFrame() {
    ResumeDue(detail::Wait::Kind::EndOfFrame);
}

int RoutineCount() {
    return static_cast<int>(std::count_if(Queue().chains.begin(), Queue().chains.end(),
                                          [](auto& c) { return !c->ended && (!c->owner || c->owner->alive); }));
}

void Clear() {
    auto& queue = Queue();
    for (auto& chain : queue.chains) {
        chain->running = false;
        Destroy(*chain);
    }
    queue.chains.clear();
}

}  // namespace scheduler
}  // namespace engine
