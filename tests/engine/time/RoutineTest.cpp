/*
 * Drives coroutine routines and timed calls frame by frame, with chosen frame lengths, and checks
 * in which frame each one resumes. Routines write to a log or count through references to the
 * test's locals, so those locals have to outlive them. Component routines, tasks and delayed calls
 * differ in what ends them: deactivation, destruction of the owner or an explicit stop. Frame
 * numbers start at 1 in each test, which is what the numbers in the expected logs rest on.
 */
#include "engine/time/Routine.h"

#include "../scene/WorldFixture.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

using RoutineTest = WorldTest;

struct Flag {
    bool set = false;
};
bool IsSet(Flag* flag) {
    return flag->set;
}

Routine Steps(HookLog& log, Flag* flag) {
    log.push_back("begin");
    co_await WaitForSeconds{0.05f};
    log.push_back("after seconds " + std::to_string(Time::FrameCount()));
    co_await Until(&IsSet, flag);
    log.push_back("after until " + std::to_string(Time::FrameCount()));
    co_await WaitForSecondsRealtime{0.02f};
    log.push_back("after realtime " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesWhenEachWaitIsOver) {
    HookLog log;
    Flag flag;
    auto owner = Object::Create("O")->Add<Component>();
    owner->StartRoutine(Steps(log, &flag));
    EXPECT_THAT(log, ElementsAre("begin"));

    World::RunFrames(3, 0.02);  // 0.06 s
    EXPECT_THAT(log, ElementsAre("begin", "after seconds 3"));
    // Frames 4 and 5 pass with the flag unset. It is set before frame 6, where Until resumes, and
    // the 0.02 s of real time are over one frame later, in frame 7.
    World::RunFrames(2, 0.02);
    flag.set = true;
    Time::SetTimeScale(0);  // real time still runs
    World::RunFrames(3, 0.02);
    EXPECT_THAT(log, ElementsAre("begin", "after seconds 3", "after until 6", "after realtime 7"));
    EXPECT_EQ(RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, ScaledWaitsStandStillWithTheGameClock) {
    int done = 0;
    // The lambda captures nothing and takes the counter as a parameter. Parameters are kept in the
    // coroutine's own frame, while captures would live in the lambda object, a temporary that is
    // gone when this statement ends.
    StartTask({}, [](int& d) -> Routine {
        co_await WaitForSeconds{0.1f};
        ++d;
    }(done));
    Time::SetTimeScale(0);
    // 20 frames of 1/60 s are about 0.33 s of real time, over three times the wait, yet none of it
    // counts.
    World::RunFrames(20);
    EXPECT_EQ(done, 0);
    Time::SetTimeScale(1);
    World::RunFrames(6);  // 6/60 s is the 0.1 s, give or take rounding
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, UntilTakesATriviallyCopyableLambda) {
    Flag flag;
    int resumedIn = 0;
    StartTask({}, [](Flag* f, int& in) -> Routine {
        co_await Until([f] { return f->set; });
        in = static_cast<int>(Time::FrameCount());
    }(&flag, resumedIn));
    World::RunFrames(2);
    flag.set = true;
    World::RunFrames(2);
    EXPECT_EQ(resumedIn, 3);
}

Routine Inner(HookLog& log, int depth) {
    log.push_back("inner " + std::to_string(depth) + " start");
    co_await NextFrame{};
    if (depth > 0) co_await Inner(log, depth - 1);
    log.push_back("inner " + std::to_string(depth) + " end");
}

Routine Outer(HookLog& log) {
    co_await Inner(log, 1);
    log.push_back("outer after");
    // The lambda is called on the spot, so failing is the routine itself and not something still
    // to be called.
    auto failing = [](HookLog& l) -> Routine {
        co_await NextFrame{};
        l.push_back("failing throws");
        throw std::runtime_error("inner failure");
    }(log);
    try {
        // The error comes out of this co_await and is caught here, so it never reaches the world's
        // error count.
        co_await failing;
    } catch (const std::runtime_error& e) {
        log.push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInsideAndPassesItsErrorUp) {
    HookLog log;
    StartTask({}, Outer(log));
    World::RunFrames(5);
    EXPECT_THAT(log, ElementsAre("inner 1 start", "inner 0 start", "inner 0 end", "inner 1 end", "outer after",
                                 "failing throws", "caught inner failure"));
    EXPECT_EQ(World::ErrorCount(), 0);
    EXPECT_EQ(RunningRoutineCount(), 0);
}

// Counts its frames and whether its frame was freed; the destructor runs when the routine ends.
struct Guarded {
    int* freed;
    ~Guarded() { ++*freed; }
};

Routine Forever(int& frames, int& freed) {
    // The loop has no exit, so this destructor runs only when the routine is ended from outside
    // and its frame is destroyed.
    Guarded guard{&freed};
    for (;;) {
        co_await NextFrame{};
        ++frames;
    }
}

TEST_F(RoutineTest, ComponentRoutinesEndOnDeactivationButTasksDoNot) {
    int routineFrames = 0, taskFrames = 0, freed = 0;
    auto object = Object::Create("O");
    auto component = object->Add<Component>();
    component->StartRoutine(Forever(routineFrames, freed));
    StartTask(object, Forever(taskFrames, freed));
    World::RunFrames(2);

    // Ends the component's routine within the call, before another frame runs: freed is already 1.
    // The task, tied to the object itself, goes on counting.
    object->SetActive(false);
    EXPECT_EQ(freed, 1);
    World::RunFrames(2);
    EXPECT_EQ(routineFrames, 2);
    EXPECT_EQ(taskFrames, 4);

    object->SetActive(true);
    World::RunFrames(1);
    EXPECT_EQ(routineFrames, 2) << "reactivation does not bring a routine back";

    // The frame that follows adds nothing to taskFrames, so the task ends with its object before
    // it could resume again.
    Object::Destroy(object);
    World::RunFrames(1);
    EXPECT_EQ(taskFrames, 5);
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StoppingOneRoutineOrAllAndStartingOnAnInactiveObject) {
    int a = 0, b = 0, freed = 0;
    auto object = Object::Create("O");
    auto component = object->Add<Component>();
    RoutineId first = component->StartRoutine(Forever(a, freed));
    component->StartRoutine(Forever(b, freed));
    World::RunFrame(1.0 / 60);
    component->StopRoutine(first);
    World::RunFrame(1.0 / 60);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    component->StopAllRoutines();
    EXPECT_EQ(freed, 2);

    object->SetActive(false);
    // Refused with an empty id and one counted error; the routine is not kept for a later
    // activation.
    EXPECT_EQ(component->StartRoutine(Forever(a, freed)), RoutineId{});
    EXPECT_EQ(World::ErrorCount(), 1);
}

Routine StopsItself(Ref<Object> self, int& after) {
    co_await NextFrame{};
    // The routine is still running when its object goes, so it cannot be torn down under itself.
    // It reaches its next wait and is not resumed from there, which leaves after at 1.
    Object::Destroy(self);
    ++after;  // runs on until its next wait
    co_await NextFrame{};
    ++after;
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    int after = 0;
    auto object = Object::Create("O");
    object->Add<Component>()->StartRoutine(StopsItself(object, after));
    World::RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(object);
    EXPECT_EQ(RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameFromInsideIt) {
    HookLog log;
    auto probe = Object::Create("O")->Add<Probe>(log, "p");
    probe->onUpdate = [&] {
        // Starts the routine in the middle of frame 2, so EndOfFrame still falls into that frame,
        // while the next fixed step belongs to frame 3.
        if (Time::FrameCount() != 2) return;
        probe->StartRoutine([](HookLog& l) -> Routine {
            co_await EndOfFrame{};
            l.push_back("end of frame " + std::to_string(Time::FrameCount()));
            co_await NextFixedStep{};
            l.push_back("fixed step " + std::to_string(Time::FrameCount()));
        }(log));
    };
    World::RunFrames(4, 0.02);
    EXPECT_THAT(Only(log, "2"), ElementsAre("end of frame 2"));
    EXPECT_THAT(Only(log, "3"), ElementsAre("fixed step 3"));
}

using TimedCallTest = WorldTest;

TEST_F(TimedCallTest, DelayCountsScaledTimeAndSkipsADeadOwner) {
    int calls = 0;
    auto owner = Object::Create("Owner");
    Delay(owner, 0.5f, [&] { ++calls; });
    World::RunFrame(0.3);
    EXPECT_EQ(calls, 0);
    World::RunFrame(0.3);
    EXPECT_EQ(calls, 1) << "0.5 s after a frame of 0.3 s and one of 0.3 s";

    Delay(owner, 0.1f, [&] { ++calls; });
    // No owner, and the last argument selects unscaled time. With the time scale at 0 only this
    // call comes due, which takes calls from 1 to 11.
    Delay(
        {}, 0.1f, [&] { calls += 10; }, true);
    Time::SetTimeScale(0);
    World::RunFrame(0.2);
    EXPECT_EQ(calls, 11) << "unscaled call only";
    // The owner's 0.1 s call is still waiting and would come due in the next frame of 0.2 s, but
    // it is dropped with its owner.
    Object::Destroy(owner);
    Time::SetTimeScale(1);
    World::RunFrame(0.2);
    EXPECT_EQ(calls, 11);
}

class Ticker : public Component {
public:
    HookLog* log = nullptr;

protected:
    void Awake() override {
        // Due times stay on a grid of 0, 0.05, 0.10 and 0.15 s and are not counted from when the
        // call last ran. With frames of 0.02 s these fall in frames 1, 3, 5 and 8. The pointer log
        // is read when the call runs, not here, where it may still be null.
        InvokeRepeating([this] { log->push_back("tick " + std::to_string(Time::FrameCount())); }, 0, 0.05f);
    }
    void OnEnable() override { log->push_back("enable"); }
    void Start() override { log->push_back("start"); }
};

class Starter : public Component {
public:
    HookLog* log = nullptr;

protected:
    void Start() override { log->push_back("sibling start"); }
};

TEST_F(TimedCallTest, ARepeatingCallFirstRunsAfterItsTreesEnableAndStartHooks) {
    HookLog log;
    Ref<Ticker> ticker;
    {
        // OnEnable writes through log, which is null until it is assigned after Add. The hooks
        // therefore have to wait until the whole tree is built, and this object's scope spans the
        // building.
        Construction construction;
        auto root = Object::Create("Root");
        ticker = root->Add<Ticker>();
        ticker->log = &log;
        auto sibling = Object::Create("Sibling", root)->Add<Starter>();
        sibling->log = &log;
    }
    World::RunFrames(7, 0.02);
    EXPECT_THAT(log, ElementsAre("enable", "start", "sibling start", "tick 1", "tick 3", "tick 5"));

    // The next tick would be due at 0.15 s, in frame 8, so the absence of "tick 8" shows that the
    // cancellation took hold.
    ticker->CancelInvoke();
    ticker->Invoke([&] { log.push_back("once"); }, 0.01f);
    ticker->SetEnabled(false);  // a disabled component's timed calls still run
    World::RunFrames(3, 0.02);
    EXPECT_EQ(log.back(), "once");
    EXPECT_EQ(Only(log, "tick 8").size(), 0u);
}

}  // namespace
}  // namespace engine::test
