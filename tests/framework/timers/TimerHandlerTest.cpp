/*
 * Runs the timer components in an engine world, with a manager that holds the definitions and
 * windows that show a handler's time in a label. Pass moves the clock and the frames together; on
 * each tick a handler updates its label and, at the end, restarts the period or leaves it at zero.
 * Restarts and ends travel through QuillEventHandler to the listeners, which note them in heard.
 * The stored ends survive a reset of the world, so a test can close the game and open it again.
 */
#include "framework/timers/TimerHandler.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/storage/TamperResistantClock.h"
#include "engine/ui/Label.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/timers/InitializableTimerHandler.h"
#include "framework/timers/Timer.h"
#include "framework/timers/TimerManager.h"

namespace Quillon {
namespace {

using EventSystem::Callback;
using EventSystem::Payload;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

// Notes every restart and end that the timers announce.
struct Announcements {
    std::vector<TimerType> restarted;
    std::vector<std::string> ended;
    void OnRestarted(const Payload& arg) {
        // The payload is a table with the type as its single entry. A payload of another type
        // makes any_cast throw, which fails the test.
        const auto& table = std::any_cast<const PayloadTable&>(arg);
        EXPECT_EQ(table.size(), 1u);
        restarted.push_back(std::any_cast<TimerType>(table.at("timerTaskType")));
    }
    void OnEnded(const Payload& arg) { ended.push_back(std::any_cast<std::string>(arg)); }
};

class TimerHandlerTest : public testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::World::Reset();
        clock_ = std::make_unique<engine::TamperResistantClock>(Store());
        clock_->MakeShared();
        StartManager();
        // The callbacks hold the address of heard, so TearDown clears the table before the fixture
        // goes away.
        QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_RESTARTED,
                                       Callback(&heard, &Announcements::OnRestarted));
        QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_ENDED, Callback(&heard, &Announcements::OnEnded));
    }
    // Kept apart from SetUp because a test that resets the world loses the manager with it and
    // needs another.
    void StartManager() {
        auto managerObject = engine::Object::Create("Timers");
        manager = managerObject->Add<TimerManager>();
        // One timer that repeats, one that runs out, and one with a fixed weekday.
        // RewardMultiplier is left out on purpose of the list: its countdown gets its length from
        // code.
        manager->timerTasksData.TimerList = {
            {.timerType = TimerType::LumoPass,
             .timeStampKey = "LumoPassTimeStamp",
             .repeatAfterEnd = true,
             .timeInSeconds = 60},
            {.timerType = TimerType::LuckyBonus, .timeStampKey = "LuckyBonusTimeStamp", .timeInSeconds = 60},
            {.resetTimeType = ResetTimeType::FixedDay,
             .timerType = TimerType::FortunePath,
             .timeStampKey = "FortunePathTimeStamp",
             .repeatAfterEnd = true,
             .week = 1,
             .time = "00:00:00"},
        };
    }
    void TearDown() override {
        QuillEventHandler::CleanUpTable();
        engine::World::Reset();
        clock_.reset();
        FrameworkFixture::TearDown();
    }

    // A window showing the timer, as its template builds it: the label has a text to replace.
    template <class T = TimerHandler>
    engine::Ref<T> Show(TimerType type) {
        auto window = engine::Object::Create("Window");
        auto label = engine::Object::Create("Time", window)->Add<engine::ui::Label>();
        label->SetText("--");
        // Lives until the function returns, so the handler has its type and label before the
        // construction ends.
        engine::Construction building;
        auto handler = window->Add<T>();
        handler->timerType = type;
        handler->timerText = label;
        return handler;
    }
    // Seconds pass on the device and in the frame loop alike.
    static void Pass(int seconds) {
        // One step per second, the clock before the frame, so each tick sees the new time. A
        // single large step would give the handlers only one tick.
        for (int i = 0; i < seconds; ++i) {
            engine::Clock::Advance(1000);
            engine::World::RunFrame(1.0);
        }
    }

    std::unique_ptr<engine::TamperResistantClock> clock_;
    engine::Ref<TimerManager> manager;
    Announcements heard;
};

TEST_F(TimerHandlerTest, ItTicksIntoItsLabelAndRestartsAtTheEnd) {
    auto handler = Show(TimerType::LumoPass);
    Pass(1);
    EXPECT_EQ(handler->timerText->Text(), "0m 59s");
    // 61 seconds in all, one more than the length, so exactly one restart is heard and the new end
    // is stored as well.
    Pass(60);
    EXPECT_EQ(heard.restarted, std::vector<TimerType>{TimerType::LumoPass});
    EXPECT_GT(handler->remainingTime.count(), 0);
    EXPECT_EQ(TimerCountdown::ReadTimestamp("LumoPassTimeStamp"), handler->timerEndTimestamp);
}

TEST_F(TimerHandlerTest, AnEndThatPassedWhileClosedRestartsOnce) {
    Show(TimerType::LumoPass);
    // One frame runs before the quit, so that the period has begun and its end can be found again
    // later.
    engine::World::RunFrame(0.1);
    engine::World::SendQuit();
    engine::World::Reset();
    engine::Clock::Advance(1000LL * 60 * 5);  // five lengths while the game was closed
    StartManager();

    auto again = Show(TimerType::LumoPass);
    // Five missed lengths cause one restart, not five. The first tick sets the full 60 s, and the
    // other two leave 58.
    Pass(3);
    EXPECT_EQ(heard.restarted.size(), 1u);
    EXPECT_EQ(again->timerText->Text(), "0m 58s");  // restarted at the first tick
}

TEST_F(TimerHandlerTest, AWeeklyTimerRestartsOnceAtItsEndForTheWeekAfter) {
    // Sunday 2027-01-03, 23:59:58.5 on a clock without a zone: the week ends at Monday 00:00:00, and the
    // tick that finds it ended falls within that very second.
    engine::Clock::UseManual(1799020798);
    engine::Clock::Advance(500);
    // The clock from SetUp was built at the former time, so another is built at the new one.
    clock_ = std::make_unique<engine::TamperResistantClock>(Store());
    clock_->MakeShared();
    auto handler = Show(TimerType::FortunePath);
    // The end is 1.5 s away, so the second tick comes at 00:00:00.5. In whole seconds that is the
    // reset time itself, for which the distance to the end is zero; a restart that used it would
    // end at once and repeat.
    Pass(4);
    EXPECT_EQ(heard.restarted, std::vector<TimerType>{TimerType::FortunePath});
    EXPECT_EQ(handler->timerText->Text(), "6d 23h");
    // Monday midnight plus 604,800 s, counted from the end that passed and not from the tick that
    // noticed it.
    EXPECT_EQ(handler->timerEndTimestamp, (1799020800LL + 7 * 24 * 3600) * 1000);
}

TEST_F(TimerHandlerTest, TwoWindowsOnOneKeyRestartThePeriodOnce) {
    auto widget = Show(TimerType::LumoPass);
    auto screen = Show(TimerType::LumoPass);
    // Both handlers reach the end in the same frame. One restarts the period, and the other has to
    // take over the stored end without announcing it again.
    Pass(61);
    EXPECT_EQ(heard.restarted.size(), 1u);
    EXPECT_EQ(widget->timerEndTimestamp, screen->timerEndTimestamp);
}

TEST_F(TimerHandlerTest, ReopeningAWindowKeepsThePeriod) {
    auto first = Show(TimerType::LuckyBonus);
    Pass(20);
    engine::Object::Destroy(first->GetObjectRef());
    auto second = Show(TimerType::LuckyBonus);
    Pass(1);
    // 20 s before the window was destroyed and 1 s after it leave 39 of 60.
    EXPECT_EQ(second->timerText->Text(), "0m 39s");
    // Without repetition an expired timer stays at zero and says so.
    Pass(60);
    EXPECT_TRUE(heard.restarted.empty());
    EXPECT_EQ(second->timerText->Text(), "0m 0s");
}

TEST_F(TimerHandlerTest, ACountdownFromCodeResumesUntilItEnds) {
    auto handler = Show<InitializableTimerHandler>(TimerType::RewardMultiplier);
    engine::World::RunFrame(0.1);
    EXPECT_EQ(handler->timeStampKey, "RewardMultiplier");
    // No hours and two minutes, so the period is 120 s long.
    handler->InitTimerAndStart(0, 2, handler->timerText, "RewardMultiplier");
    Pass(30);
    auto end = handler->timerEndTimestamp;
    // The stored end still lies ahead, so setting up the same key again resumes it instead of
    // granting another two minutes.
    handler->InitTimer(0, 2, handler->timerText, "RewardMultiplier");
    EXPECT_EQ(handler->timerEndTimestamp, end);
    handler->StartTimer();
    // 30 and 91 seconds make 121, one past the end.
    Pass(91);
    EXPECT_EQ(heard.ended, std::vector<std::string>{"RewardMultiplier"});
    EXPECT_FALSE(handler->IsTimerRunning());
    EXPECT_TRUE(handler->CheckIfRemainigTimeIsZero());

    // The seconds form always starts afresh.
    handler->InitTimer(3600 * 26 + 5 * 60 + 9, handler->timerText, "RewardMultiplier");
    handler->StartTimer();
    Pass(1);
    EXPECT_EQ(handler->timerText->Text(), "26:5:8");
}

TEST_F(TimerHandlerTest, APauseKeepsTheEndAndAResumeReadsIt) {
    auto handler = Show(TimerType::LuckyBonus);
    Pass(10);
    // Another run of the game (the developer tools, say) set a new end meanwhile; the pause keeps it.
    TimerCountdown other;
    other.timeStampKey = "LuckyBonusTimeStamp";
    other.WriteTimestamp(TimerCountdown::Now() + 500 * 1000);
    // The handler's own end is 50 s away and the stored one 500 s. The pause must not write the
    // handler's end over the newer one.
    engine::World::SendPause(true);
    EXPECT_EQ(TimerCountdown::ReadTimestamp("LuckyBonusTimeStamp"), TimerCountdown::Now() + 500 * 1000);
    engine::World::SendPause(false);
    // The resumed handler counts from the stored end: 499 s are 8 minutes and 19 seconds.
    Pass(1);
    EXPECT_EQ(handler->timerText->Text(), "8m 19s");
}

TEST_F(TimerHandlerTest, TheStopwatchCountsWholeSecondsOfGameTime) {
    Timer stopwatch;
    engine::World::RunFrame(0.5);
    stopwatch.SetStartTimer();
    engine::World::RunFrames(3, 0.9);
    stopwatch.StartTimer();
    // The half second before SetStartTimer does not count, and 3 × 0.9 = 2.7 is cut down to 2.
    EXPECT_EQ(stopwatch.GetTimerInSeconds(), 2);
    stopwatch.StopTimer();
    engine::World::RunFrames(100, 1.0);
    // Once stopped, the reading holds: a hundred more seconds and another StartTimer leave it at
    // 2.
    stopwatch.StartTimer();
    EXPECT_EQ(stopwatch.timer, 2);
    stopwatch.ResetTimer();
    EXPECT_EQ(stopwatch.GetTimerInMinutes(), 0);
}

}  // namespace
}  // namespace Quillon
