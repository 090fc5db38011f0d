/*
 * Drives each frame by updating the shared record behind ObjectInternals::State and then calling
 * components and hooks stage by stage. The frame's deltas are set before the first call goes out
 * and the phase is marked before each stage, so called code can read both. Component methods and
 * frame hooks go through Guard one at a time, so one that throws does not cost the next its turn.
 */
#include "engine/scene/World.h"

#include "engine/scene/ObjectInternals.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace engine {

namespace {

struct Hook {
    int id;
    World::Phase phase;
    std::function<void()> call;
};

struct Hooks {
    std::vector<Hook> list;
    int nextId = 1;
};

Hooks& AllHooks() {
    static Hooks& hooks = *new Hooks;  // never freed, like the world itself
    return hooks;
}

// Physics catches up at most this many steps in one frame, so a long stall does not snowball.
constexpr int kMaxFixedSteps = 16;

void RunHooks(World::Phase phase) {
    // Changes made during a pass count from the next one: a hook added here waits, and one removed
    // here can still run once more.
    auto hooks = AllHooks().list;  // a hook may add or remove hooks
    for (auto& hook : hooks)
        if (hook.phase == phase) World::Guard("frame hook", hook.call);
}

template <class Call>
void ForEachLive(const char* where, bool startedOnly, Call call) {
    // Each component is tested just before its own turn, as an earlier call in the pass may have
    // destroyed or disabled it. Disabled components are skipped for application events too.
    for (auto& component : ObjectInternals::LiveComponents(startedOnly))
        if (component && component->IsActiveAndEnabled()) World::Guard(where, [&] { call(*component); });
}

void SetPhase(FramePhase phase) {
    ObjectInternals::State().phase = phase;
}

}  // namespace

void World::RunFrame(double unscaledSeconds) {
    auto& state = ObjectInternals::State();
    if (state.inFrame) throw std::logic_error("RunFrame was called inside a frame");
    double real = std::max(unscaledSeconds, 0.0);
    // The scale is read once, so a change made during this frame shows from the next one.
    double scaled = real * state.timeScale;
    state.inFrame = true;
    ++state.frameCount;
    state.unscaledDeltaTime = static_cast<float>(real);
    state.deltaTime = static_cast<float>(scaled);

    // Physics steps walk through the scaled time of this frame in fixed steps.
    SetPhase(FramePhase::Physics);
    double frameStart = state.scaledTime;
    state.fixedAccumulator += scaled;
    int steps = 0;
    // At scale 1, frames of 1/60 s take no step in the first frame (0.0167 s saved up), then one
    // in each of the next five, which uses up the 0.1 s. The 1e-9 lets that last step run when
    // rounding leaves the sum a hair short.
    while (state.fixedAccumulator + 1e-9 >= Time::FixedDeltaTime && steps < kMaxFixedSteps) {
        state.fixedAccumulator -= Time::FixedDeltaTime;
        ++steps;
        ++state.fixedStepCount;
        state.scaledTime = frameStart + steps * static_cast<double>(Time::FixedDeltaTime);
        ForEachLive("FixedUpdate", true, [](Component& c) { c.FixedUpdate(); });
        scheduler::ResumeFixedStep();
    }
    // After a 1 s frame at scale 1 from an empty accumulator, 16 steps use 0.32 s and the other
    // 0.68 s is cut to 0.02 s, while the game clock still moves the full second.
    if (steps == kMaxFixedSteps)
        state.fixedAccumulator = std::min<double>(state.fixedAccumulator, Time::FixedDeltaTime);
    // Counted from frameStart, because the steps above have overwritten scaledTime with their own
    // times.
    state.scaledTime = frameStart + scaled;
    state.unscaledTime += real;

    SetPhase(FramePhase::Input);
    RunHooks(Phase::Input);

    SetPhase(FramePhase::Start);
    ObjectInternals::RunStarts();

    SetPhase(FramePhase::Update);
    ForEachLive("Update", true, [](Component& c) { c.Update(); });

    SetPhase(FramePhase::Tweens);
    Tween::UpdateAll(state.deltaTime, state.unscaledDeltaTime);

    SetPhase(FramePhase::Routines);
    // Objects built here come after this frame's RunStarts, so their Start hooks wait for the next
    // frame.
    SceneManager::ProcessRequests();
    scheduler::ResumeFramePhase();
    scheduler::RunTimedCalls();

    SetPhase(FramePhase::LateUpdate);
    ForEachLive("LateUpdate", true, [](Component& c) { c.LateUpdate(); });

    SetPhase(FramePhase::Layout);
    ObjectInternals::ResolveAllLayout();
    RunHooks(Phase::Layout);

    SetPhase(FramePhase::Draw);
    RunHooks(Phase::Draw);

    SetPhase(FramePhase::EndOfFrame);
    scheduler::ResumeEndOfFrame();
    RunHooks(Phase::EndOfFrame);

    // Freed last, when no stage is still walking over the components.
    ObjectInternals::Free();
    SetPhase(FramePhase::Idle);
    state.inFrame = false;
}

void World::RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i)
        RunFrame(seconds);
}

int World::AddHook(Phase phase, std::function<void()> hook) {
    auto& hooks = AllHooks();
    int id = hooks.nextId++;
    hooks.list.push_back({id, phase, std::move(hook)});
    return id;
}

void World::RemoveHook(int id) {
    std::erase_if(AllHooks().list, [id](const Hook& h) { return h.id == id; });
}

void World::SendFocus(bool focused) {
    ForEachLive("OnApplicationFocus", false, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendPause(bool paused) {
    ForEachLive("OnApplicationPause", false, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendQuit() {
    // Set first, so that the handlers already see IsQuitting answer true.
    ObjectInternals::State().quitting = true;
    ForEachLive("OnApplicationQuit", false, [](Component& c) { c.OnApplicationQuit(); });
}

void World::Minimise() {
    SendFocus(false);
    SendPause(true);
}

void World::Restore() {
    SendPause(false);
    SendFocus(true);
}

void World::Close() {
    SendFocus(false);
    SendPause(true);
    SendQuit();
}

bool World::IsQuitting() {
    return ObjectInternals::State().quitting;
}

bool World::Guard(std::string_view where, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        ReportGameError(where, e.what());
    } catch (...) {
        ReportGameError(where, "an exception that is not a std::exception");
    }
    return false;
}

std::int64_t World::ErrorCount() {
    return ObjectInternals::State().errorCount;
}

bool World::InFrame() {
    return ObjectInternals::State().inFrame;
}

void World::Reset() {
    auto& state = ObjectInternals::State();
    Tween::DropAll();
    scheduler::Clear();
    scheduler::ClearTimedCalls();
    SceneManager::Reset();
    ObjectInternals::ResetScenes();
    // nextId keeps counting, so an id from before the reset cannot remove a later hook.
    AllHooks().list.clear();
    state.scaledTime = state.unscaledTime = 0;
    state.deltaTime = state.unscaledDeltaTime = 0;
    state.timeScale = 1;
    state.frameCount = state.fixedStepCount = 0;
    state.fixedAccumulator = 0;
    state.inFrame = false;
    state.phase = FramePhase::Idle;
    state.errorCount = 0;
    state.quitting = false;
}

}  // namespace engine
