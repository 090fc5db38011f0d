/*
 * Runs whole frames and checks what happens in them: the order of phases, physics steps,
 * exceptions from game code, application events, scene loads and templates. Time is driven by hand
 * through the seconds given to a frame, so logs and counts can be worked out beforehand. Scenes
 * and templates are registered by name as functions that build their objects, and the log shows on
 * which side of the hooks each step falls.
 */
#include "engine/scene/World.h"

#include "WorldFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

using FrameTest = WorldTest;

// Has no end of its own: each time it is resumed it writes one entry and waits again.
Routine NoteEachFrame(HookLog& log) {
    for (;;) {
        co_await NextFrame{};
        log.push_back("routine");
    }
}

Routine NoteAtEndOfFrame(HookLog& log) {
    for (;;) {
        co_await EndOfFrame{};
        log.push_back("endOfFrame");
    }
}

TEST_F(FrameTest, PhasesRunInTheirOrder) {
    HookLog log;
    auto object = Object::Create("O");
    auto probe = object->Add<Probe>(log, "p");
    World::RunFrame(0.0);  // Start has run; from now on every frame is the same
    probe->StartRoutine(NoteEachFrame(log));
    probe->StartRoutine(NoteAtEndOfFrame(log));
    // With no delay and an interval of 0.02 s, the call comes due once in the frame logged below.
    probe->InvokeRepeating([&] { log.push_back("timed"); }, 0, 0.02f);
    float value = 0;
    // Ten seconds long, so the tween is still under way in the logged frame and sets its value
    // there.
    Tween::To<float>(
        probe, [&] { return value; },
        [&](float v) {
            value = v;
            log.push_back("tween");
        },
        1, 10);
    World::AddHook(World::Phase::Input, [&] { log.push_back("input"); });
    World::AddHook(World::Phase::Layout, [&] { log.push_back("layout"); });
    World::AddHook(World::Phase::Draw, [&] { log.push_back("draw"); });
    World::AddHook(World::Phase::EndOfFrame, [&] { log.push_back("endHook"); });
    log.clear();

    // As long as one physics step, which is why FixedUpdate shows up once, ahead of the input.
    World::RunFrame(0.02);

    // The two routines wake at different points: the one waiting for NextFrame after Update and
    // the tweens, the one waiting for EndOfFrame after drawing.
    EXPECT_THAT(log, ElementsAre("p.FixedUpdate", "input", "p.Update", "tween", "routine", "timed", "p.LateUpdate",
                                 "layout", "draw", "endOfFrame", "endHook"));
}

TEST_F(FrameTest, PhysicsStepsAccumulateScaledTime) {
    HookLog log;
    Object::Create("O")->Add<Probe>(log, "p");
    World::RunFrame(0.0);
    log.clear();
    auto steps = [&] { return static_cast<int>(Only(log, "FixedUpdate").size()); };

    World::RunFrame(0.015);
    EXPECT_EQ(steps(), 0);
    // A step is 0.02 s. The two frames add up to 0.03, which holds one step and leaves 0.01 over;
    // the next 0.05 makes that 0.06, three more steps.
    World::RunFrame(0.015);
    EXPECT_EQ(steps(), 1) << "0.03 s of game time holds one step";
    World::RunFrame(0.05);
    EXPECT_EQ(steps(), 4) << "0.08 s holds four";
    Time::SetTimeScale(0);
    // Unscaled time still moves on by this second, to 0.08 + 1 = 1.08.
    World::RunFrame(1.0);
    EXPECT_EQ(steps(), 4) << "no steps while game time stands still";
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.08);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 1.08);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1);
    // The frame of zero seconds at the top counts as well.
    EXPECT_EQ(Time::FrameCount(), 5);
}

class Thrower : public Component {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the test can see that a failing Update is called again in
        // the next frame.
        ++updates;
        throw std::runtime_error("broken update");
    }

protected:
    // A Start that throws does not keep the component from being updated.
    void Start() override { throw std::runtime_error("broken start"); }
};

TEST_F(FrameTest, ExceptionsFromGameCodeAreCountedAndTheFrameGoesOn) {
    HookLog log;
    auto broken = Object::Create("Broken")->Add<Thrower>();
    Object::Create("Fine")->Add<Probe>(log, "fine");
    // The lambda captures nothing and takes the log as a parameter. Parameters are kept in the
    // coroutine's own frame, while captures would be gone with the lambda object once this
    // statement ends.
    StartTask({}, [](HookLog& l) -> Routine {
        co_await NextFrame{};
        throw std::logic_error("broken routine");
        l.push_back("never");
    }(log));
    Delay({}, 0, [] { throw std::runtime_error("broken call"); });
    float value = 0;
    Tween::To<float>(
        {}, [&] { return value; }, [&](float v) { value = v; }, 1, 0.01f)
        .OnComplete([] { throw std::runtime_error("broken tween"); });

    World::RunFrames(2);

    EXPECT_EQ(broken->updates, 2);
    EXPECT_THAT(Only(log, "LateUpdate"), ElementsAre("fine.LateUpdate", "fine.LateUpdate"));
    // Start, two updates, the routine, the timed call and the tween's completion.
    EXPECT_EQ(World::ErrorCount(), 6);
    // The completion threw, yet the tween had already set its end value.
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(FrameTest, ApplicationEventsFollowTheDesktopLifeCycle) {
    HookLog log;
    Object::Create("A")->Add<Probe>(log, "a");
    auto hidden = Object::Create("B");
    hidden->Add<Probe>(log, "b");
    // Awoken while active and then switched off: such a probe hears of none of the application
    // events.
    hidden->SetActive(false);
    log.clear();

    // Leaving takes the focus first and then pauses; coming back undoes this in reverse. Closing
    // passes through both steps before Quit.
    World::Minimise();
    World::Restore();
    World::Close();

    EXPECT_THAT(log, ElementsAre("a.Blur", "a.Pause", "a.Resume", "a.Focus", "a.Blur", "a.Pause", "a.Quit"));
    EXPECT_TRUE(World::IsQuitting());
}

using SceneTest = WorldTest;

TEST_F(SceneTest, AnAdditiveLoadCompletesInALaterFrameAfterTheHooksAndBeforeStart) {
    HookLog log;
    // Hooks of the objects made here run once the builder has returned, hence "built" ahead of
    // Awake in the log.
    SceneManager::Register("Home", [&](Scene&) {
        auto root = Object::Create("HomeRoot");
        root->Add<Probe>(log, "home");
        log.push_back("built");
    });
    SceneManager::OnLoaded({}, [&](Scene& scene) { log.push_back("notified " + scene.Name()); });
    World::RunFrame(1.0 / 60);

    auto owner = Object::Create("Loader");
    auto probe = owner->Add<Probe>(log, "loader");
    probe->onUpdate = [&] {
        // Update runs every frame, so these checks hold the loader to a single request.
        if (SceneManager::Find("Home") || Time::FrameCount() != 2) return;
        SceneManager::LoadAdditive("Home", [&](Scene& scene) {
            log.push_back("loaded " + scene.Name() + " in frame " + std::to_string(Time::FrameCount()));
        });
        log.push_back("requested in frame " + std::to_string(Time::FrameCount()));
    };
    World::RunFrames(4);

    HookLog home;
    // rfind at position 0 tests for a prefix. The loader's own hooks and the physics steps are
    // left out, as they say nothing about the order around the load.
    for (auto& entry : log)
        if (entry.rfind("loader.", 0) != 0 && entry.find("FixedUpdate") == std::string::npos) home.push_back(entry);
    // The request builds nothing itself. In the next frame come the builder, the hooks, the
    // callback of this request and the general listener, and Start follows after them.
    EXPECT_THAT(home, ElementsAre("requested in frame 2", "built", "home.Awake", "home.OnEnable",
                                  "loaded Home in frame 3", "notified Home", "home.Start", "home.Update",
                                  "home.LateUpdate", "home.Update", "home.LateUpdate"));
    Scene* scene = SceneManager::Find("Home");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->RootObjects().at(0)->Name(), "HomeRoot");
    EXPECT_EQ(SceneManager::Active()->Name(), "Main") << "loading does not change the active scene";
    EXPECT_EQ(SceneManager::Loaded().size(), 2u);
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsInALaterFrame) {
    HookLog log;
    SceneManager::Register("Level", [&](Scene&) { Object::Create("Board")->Add<Probe>(log, "board"); });
    SceneManager::LoadAdditive("Level");
    World::RunFrame(1.0 / 60);
    Scene* level = SceneManager::Find("Level");
    ASSERT_NE(level, nullptr);
    // Parentless objects made from now on belong to Level, so Made is unloaded along with Board.
    SceneManager::SetActive(*level);
    auto board = level->RootObjects().at(0);
    auto made = Object::Create("Made");
    EXPECT_EQ(made->GetScene(), level) << "parentless objects go to the active scene";

    bool unloaded = false;
    SceneManager::Unload("Level", [&] { unloaded = true; });
    // Unload has just taken the request; the objects live on until the frame below.
    EXPECT_TRUE(board);
    World::RunFrame(1.0 / 60);

    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(board);
    EXPECT_FALSE(made);
    EXPECT_EQ(SceneManager::Find("Level"), nullptr);
    EXPECT_THAT(Only(log, "OnDestroy"), ElementsAre("board.OnDestroy"));
    // The unloaded scene was the active one, so another has to take its place.
    ASSERT_NE(SceneManager::Active(), nullptr);
}

TEST_F(SceneTest, LoadSingleReplacesEverySceneAtOnce) {
    SceneManager::Register("First", [](Scene&) { Object::Create("Start"); });
    auto old = Object::Create("Old");
    // Unlike the additive load, this one does its work inside the call: the old objects are gone
    // and the new scene is built when it returns.
    Scene& first = SceneManager::LoadSingle("First");
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::Active(), &first);
    EXPECT_EQ(first.RootCount(), 1);
    // The single load throws to its caller, while the additive one adds its failure to the error
    // count. The total of 1 comes from the second alone.
    EXPECT_THROW(SceneManager::LoadSingle("Nowhere"), std::out_of_range);
    SceneManager::LoadAdditive("Nowhere");
    EXPECT_EQ(World::ErrorCount(), 1);
}

class Holder : public Component {
public:
    HookLog* log = nullptr;
    Ref<Object> label;

protected:
    // The log pointer is still null when Add makes the component. Awake can use it because
    // Instantiate holds the hooks back until the builder has set both fields.
    void Awake() override { log->push_back(label ? "label set in Awake" : "label missing in Awake"); }
};

TEST_F(SceneTest, TemplatesBuildAFreshCopyEachTimeWithReferencesSetBeforeAwake) {
    HookLog log;
    Templates::Register("Popups/Bank", [&](Ref<Object> parent) {
        auto root = Object::Create("BankPopUp", parent);
        auto holder = root->Add<Holder>();
        holder->log = &log;
        holder->label = Object::Create("Label", root);
        return root;
    });
    auto canvas = Object::Create("Canvas");

    auto first = Templates::Instantiate("Popups/Bank", canvas);
    auto second = Templates::Instantiate("Popups/Bank", canvas);

    EXPECT_NE(first, second);
    EXPECT_EQ(canvas->ChildCount(), 2);
    EXPECT_EQ(first->Parent(), canvas);
    EXPECT_THAT(log, ElementsAre("label set in Awake", "label set in Awake"));
    EXPECT_TRUE(Templates::Has("Popups/Bank"));
    EXPECT_THROW(Templates::Instantiate("Popups/Missing"), std::out_of_range);
    // The registered builder refers to this test's log, so it must not stay registered after the
    // test.
    Templates::Clear();
}

}  // namespace
}  // namespace engine::test
