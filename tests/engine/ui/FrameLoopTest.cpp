/*
 * Runs pointer input through real world frames instead of calling the event system directly. Each
 * test installs the current EventSystem in the world, builds a few objects under the fixture's
 * root, queues input and then calls World::RunFrame, which delivers it. Only the state after the
 * frame is checked, so the order of queueing and running matters.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

using FrameLoop = UiFixture;

TEST_F(FrameLoop, QueuedInputArrivesInTheInputPhaseAfterTheFirstFrame) {
    auto& events = EventSystem::Current();
    events.InstallInWorld();
    auto knob = Panel(root, "knob", {0, 0, 200, 200});
    auto button = knob->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // Made this frame: its first-frame hook runs after this frame's input, so the tap misses it.
    events.Queue(PointerDownInput{{100, 100}});
    events.Queue(PointerUpInput{{100, 100}});
    World::RunFrame(1.0 / 60);
    EXPECT_EQ(clicks, 0);
    events.Queue(PointerDownInput{{100, 100}});
    events.Queue(PointerUpInput{{100, 100}});
    EXPECT_EQ(clicks, 0);  // nothing until the frame runs
    World::RunFrame(1.0 / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrameLoop, AThrowingHandlerDoesNotSwallowLaterInput) {
    auto& events = EventSystem::Current();
    events.InstallInWorld();
    auto knob = Panel(root, "knob", {0, 0, 200, 200});
    auto button = knob->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] {
        // The count goes up before the throw, so both clicks are counted while only the first adds
        // to World::ErrorCount().
        if (++clicks == 1) throw std::runtime_error("first click fails");
    });
    World::RunFrame(1.0 / 60);
    for (int i = 0; i < 2; ++i) {
        events.Queue(PointerDownInput{{100, 100}});
        events.Queue(PointerUpInput{{100, 100}});
    }
    World::RunFrame(1.0 / 60);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(World::ErrorCount(), 1);
}

TEST_F(FrameLoop, AFlungListCoastsOnTheFrameClock) {
    auto& events = EventSystem::Current();
    events.InstallInWorld();
    auto view = Panel(root, "view", {0, 0, 500, 500});
    view->Add<RectMask>();
    // The content's top is at -1500 + 2000 = 500, level with the view's top, which leaves 1500
    // units hidden below.
    auto list = Box(view, "content", {0, -1500, 500, 2000});
    auto scroll = view->Add<ScrollRect>();
    scroll->content = list;
    World::RunFrame(1.0 / 60);
    events.Queue(PointerDownInput{{250, 100}});
    World::RunFrame(1.0 / 60);
    for (int i = 1; i <= 10; ++i) {
        events.Queue(PointerMoveInput{{250, 100 + 30.0f * i}});
        World::RunFrame(1.0 / 60);
    }
    // 400 equals the last move, 100 + 30 * 10, so the release itself adds no distance.
    events.Queue(PointerUpInput{{250, 400}});
    World::RunFrame(1.0 / 60);
    float released = list->Rect().AnchoredPosition().y;
    World::RunFrames(30);
    float later = list->Rect().AnchoredPosition().y;
    EXPECT_GT(later, released + 50);
    // Ten seconds of frames: the speed has to reach exactly zero, not merely become small.
    World::RunFrames(600);
    EXPECT_EQ(scroll->Velocity().y, 0);
}

}  // namespace
}  // namespace engine::ui
