/*
 * Drives a PuzzleTimer through simulated frames and counts the completion events it sends. Seconds
 * moves the device clock and the frame loop together, while the pause tests move the clock alone,
 * so time spent away can be told from time counted by ticks. The event table is emptied before and
 * after each test, which keeps one test's listeners out of the next.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "features/daily_puzzle/PuzzleTimer.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon::testing {
namespace {

struct Ends {
    int count = 0;
    void OnEvent(const EventSystem::Payload&) { ++count; }
};

class PuzzleTimerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        // The callback is given the address of this fixture's `ends`, so TearDown has to empty the
        // table while that member still exists.
        EventSystem::QuillEventHandler::AddListener(EventID::EVENT_ON_PUZZLE_TIMER_COMPLETE,
                                                    EventSystem::Callback(&ends, &Ends::OnEvent));
        auto object = engine::Object::Create("DailyTimer");
        timer = object->Add<PuzzleTimer>();
        timer->timerText = engine::Object::Create("Text", object)->Add<engine::ui::Label>();
        engine::World::RunFrames(1);
    }
    void TearDown() override {
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        FrameworkFixture::TearDown();
    }
    // Whole seconds of frames, the clock moving with them.
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.05 seconds become 11 frames of a tenth. The
        // odd extra frame carries a test past the tick due at one second instead of stopping right
        // on it.
        int frames = static_cast<int>(seconds * 10 + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine::Clock::Advance(100);
            engine::World::RunFrames(1, 0.1);
        }
    }
    std::string Text() const { return timer->timerText->Text(); }
    void Pause(bool paused) { static_cast<engine::Component&>(*timer).OnApplicationPause(paused); }

    Ends ends;
    engine::Ref<PuzzleTimer> timer;
};

TEST_F(PuzzleTimerTest, NinetySecondsEndOneSecondAfterZero) {
    timer->SetTimer(90);
    timer->StartTimer();
    EXPECT_EQ(Text(), "1:30");
    Seconds(1.05);
    EXPECT_EQ(Text(), "1:29");
    // About 90.1 seconds have now passed, so 90 ticks are taken and zero is showing. The event
    // belongs to the tick after that, at 91 seconds.
    Seconds(89);
    EXPECT_EQ(Text(), "0:00");
    EXPECT_EQ(ends.count, 0);
    EXPECT_TRUE(timer->IsRunning());
    Seconds(1);
    EXPECT_EQ(ends.count, 1);
    EXPECT_FALSE(timer->IsRunning());
    Seconds(5);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(PuzzleTimerTest, StartingARunningCountdownKeepsOneTickASecond) {
    timer->SetTimer(30);
    timer->StartTimer();
    Seconds(0.55);
    // These calls fall in the middle of a second. If each one added a ticking loop of its own, the
    // next ten seconds would take off about 30 instead of 10.
    timer->StartTimer();
    timer->StartTimer();
    Seconds(10);
    EXPECT_EQ(timer->countDownTime, 20);
    timer->StopTimer();
    Seconds(3);
    EXPECT_EQ(timer->countDownTime, 20) << "stopped, nothing ticks";
    timer->StartTimer();
    // Stopping kept the remaining 20, and the restart counts on from there: 2.1 seconds hold two
    // ticks.
    Seconds(2.05);
    EXPECT_EQ(timer->countDownTime, 18);
}

TEST_F(PuzzleTimerTest, TimeAwayIsTakenOffAndAClockSetBackGivesNothing) {
    timer->SetTimer(60);
    timer->StartTimer();
    Pause(true);
    // No frame runs between the two pauses, so the drop from 60 to 35 comes from the clock on
    // resuming and not from ticks.
    engine::Clock::Advance(25'000);
    Pause(false);
    EXPECT_EQ(timer->countDownTime, 35);

    Pause(true);
    engine::Clock::SetDevice(engine::Clock::Now() - 3600);
    Pause(false);
    EXPECT_EQ(timer->countDownTime, 35) << "no time given back";

    Pause(true);
    // 35 - 40.5 is below zero, which must neither show in the text nor keep the countdown from
    // ending.
    engine::Clock::Advance(40'500);
    Pause(false);
    Seconds(1.05);
    EXPECT_EQ(Text(), "0:00") << "never below zero";
    EXPECT_EQ(ends.count, 1) << "past the end, the next tick ends it";
}

TEST_F(PuzzleTimerTest, APauseWhileStoppedChangesNothing) {
    timer->SetTimer(40);
    Pause(true);
    engine::Clock::Advance(10'000);
    Pause(false);
    EXPECT_EQ(timer->countDownTime, 40);
}

TEST_F(PuzzleTimerTest, TheOKeyEndsTheCountdownOnlyInTheDevelopmentBuild) {
    for (bool development : {false, true}) {
        GlobalVariables::isDevelopmentBuild = development;
        auto object = engine::Object::Create("Another");
        // The fixture's own countdown is alive as well, yet one event is expected and not two.
        // This one is given no label, so ending it has to work without timerText.
        object->Add<PuzzleTimer>();
        engine::World::RunFrames(1);
        ends.count = 0;
        engine::ui::EventSystem::Current().Key({.key = "O"});
        EXPECT_EQ(ends.count, development ? 1 : 0) << development;
        engine::Object::Destroy(object);
        engine::World::RunFrames(1);
        engine::ui::EventSystem::Current().Key({.key = "O"});
        EXPECT_EQ(ends.count, development ? 1 : 0) << "a destroyed countdown hears no key";
    }
    // The flag is global and would otherwise stay on for the tests that follow.
    GlobalVariables::isDevelopmentBuild = false;
}

}  // namespace
}  // namespace Quillon::testing
