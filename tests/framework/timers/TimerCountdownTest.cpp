/*
 * Covers the countdown that keeps its end as a timestamp in the preferences, and the definitions
 * that timers are loaded from. Loading takes the stored end, or computes one from the length and
 * stores it; a tick then gives the time left. Several countdowns may share one key, so writing and
 * restarting first compare the stored end with their own. Time moves only when a test calls Pass,
 * which makes the exact values below possible.
 */
#include "framework/timers/TimerCountdown.h"

#include <gtest/gtest.h>

#include "engine/storage/JsonValue.h"
#include "engine/storage/TamperResistantClock.h"
#include "framework/FrameworkFixture.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon {
namespace {

using std::chrono::milliseconds;

class TimerCountdownTest : public testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Built from Store(), so the base fixture has to be set up first; TearDown goes in the
        // opposite order.
        clock_ = std::make_unique<engine::TamperResistantClock>(Store());
        clock_->MakeShared();
    }
    void TearDown() override {
        clock_.reset();
        FrameworkFixture::TearDown();
    }
    // Two calls with the defaults give two countdowns on the same key, which is how the tests
    // below imitate two windows sharing a period.
    TimerCountdown Make(const char* key = "LumoPassTimeStamp", double seconds = 3600) {
        TimerCountdown countdown;
        countdown.timeStampKey = key;
        countdown.timeLastInSeconds = seconds;
        return countdown;
    }
    static void Pass(std::int64_t seconds) { engine::Clock::Advance(seconds * 1000); }

    std::unique_ptr<engine::TamperResistantClock> clock_;
};

TEST_F(TimerCountdownTest, TheEndIsStoredInTheDateTimeBinaryForm) {
    // 2027-01-01 12:00:00 UTC as ticks since 0001-01-01, with the local flag in the top bit.
    auto text = TimerCountdown::ToBinaryText(kStart * 1000);
    // kStart is in seconds and a tick is 100 ns, hence the factor 10,000,000; the added constant
    // moves the origin from 1970 to the year 1. The flag in the top bit makes the signed number
    // negative, so the text begins with a minus.
    EXPECT_EQ(text, std::to_string(
                        static_cast<std::int64_t>((kStart * 10000000 + 621355968000000000) | 0x8000000000000000ULL)));
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(TimerCountdown::FromBinaryText(text), kStart * 1000);
    // A UTC instant reads as the same moment.
    auto utc = std::to_string((kStart * 10000000 + 621355968000000000) | 0x4000000000000000LL);
    EXPECT_EQ(TimerCountdown::FromBinaryText(utc), kStart * 1000);
    // None of these yields an instant. In "12a" the leading digits are not enough: the whole text
    // has to be a number.
    for (const char* nothing : {"0", "", "garbage", "12a"})
        EXPECT_FALSE(TimerCountdown::FromBinaryText(nothing));
}

TEST_F(TimerCountdownTest, AFirstEndIsStoredAsSoonAsItIsComputed) {
    auto first = Make();
    first.LoadStoredTimeStamp();
    // Nothing was stored, so the end is now plus 3600 s, in milliseconds. The key exists right
    // after loading, without a separate write.
    EXPECT_EQ(first.timerEndTimestamp, kStart * 1000 + 3600 * 1000);
    EXPECT_TRUE(PlayerPrefWrapper::HasKey("LumoPassTimeStamp"));

    // Re-creating the window later does not restart the period.
    Pass(600);
    auto again = Make();
    again.LoadStoredTimeStamp();
    EXPECT_EQ(again.timerEndTimestamp, first.timerEndTimestamp);
    // 600 of the 3600 seconds are gone and 3000 are left. Had the second load computed a new end,
    // the full hour would show here.
    EXPECT_EQ(again.Tick(), milliseconds(3000 * 1000));
}

TEST_F(TimerCountdownTest, AnUnreadableEndCountsAsNothingStored) {
    Store().SetString("LumoPassTimeStamp", "damaged value");
    auto countdown = Make();
    countdown.LoadStoredTimeStamp();
    EXPECT_EQ(countdown.timerEndTimestamp, kStart * 1000 + 3600 * 1000);
    // The new end has also replaced the damaged text, so the next load finds a readable value.
    EXPECT_EQ(TimerCountdown::ReadTimestamp("LumoPassTimeStamp"), countdown.timerEndTimestamp);
}

TEST_F(TimerCountdownTest, ACountdownWithoutAKeyOrAnEndStoresNothing) {
    auto undefined = Make("");
    undefined.LoadStoredTimeStamp();
    // Without a key the countdown still works, but its end lives only in the object.
    EXPECT_EQ(undefined.timerEndTimestamp, kStart * 1000 + 3600 * 1000);
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(""));
    // Never loaded nor started: a pause has no end to keep.
    auto idle = Make("RewardMultiplier");
    EXPECT_FALSE(idle.WriteUnlessChanged());
    EXPECT_FALSE(PlayerPrefWrapper::HasKey("RewardMultiplier"));
}

TEST_F(TimerCountdownTest, SharedKeysAreNeverOverwrittenWithAStaleEnd) {
    auto widget = Make();
    auto screen = Make();
    widget.LoadStoredTimeStamp();
    screen.LoadStoredTimeStamp();

    // The screen restarts the period; the widget, pausing, keeps the screen's end rather than its own.
    Pass(4000);
    auto restarted = TimerCountdown::Now() + 3600 * 1000;
    // After 4000 s the hour is over. The screen stores a new end while the widget still holds the
    // one it loaded at the start.
    screen.WriteTimestamp(restarted);
    // The stored end differs from the one the widget knows, so it writes nothing, answers false
    // and takes over the stored end. Writing its own would put the shared period back to an end
    // that has passed.
    EXPECT_FALSE(widget.WriteUnlessChanged());
    EXPECT_EQ(widget.timerEndTimestamp, restarted);
    EXPECT_EQ(TimerCountdown::ReadTimestamp("LumoPassTimeStamp"), restarted);
    // Once in step, its own writes go through.
    EXPECT_TRUE(widget.WriteUnlessChanged());
}

TEST_F(TimerCountdownTest, APeriodRestartedElsewhereIsNotRestartedTwice) {
    auto widget = Make();
    auto screen = Make();
    widget.LoadStoredTimeStamp();
    screen.LoadStoredTimeStamp();
    Pass(3601);
    // 3601 s have passed of 3600, so no time is left and a restart is due.
    EXPECT_LE(widget.Tick().count(), 0);
    EXPECT_FALSE(screen.AdoptRestartElsewhere());  // nobody has restarted yet
    auto restarted = TimerCountdown::Now() + 3600 * 1000;
    screen.WriteTimestamp(restarted);
    // The stored end is now another than the widget's own. True tells the caller that the period
    // is already running again, so it must not start one more.
    EXPECT_TRUE(widget.AdoptRestartElsewhere());
    EXPECT_EQ(widget.timerEndTimestamp, restarted);
}

TEST_F(TimerCountdownTest, FixedDayEndsOnTheNextWeekdayAndTime) {
    TimerData monday{.resetTimeType = ResetTimeType::FixedDay, .week = 1, .time = "20:00:00"};
    struct Case {
        engine::DateTime now;
        engine::DateTime end;
    };
    // 2027-01-01 is a Friday; 2027-01-04 a Monday.
    for (auto c : {Case{{2027, 1, 1, 9, 0, 0}, {2027, 1, 4, 20, 0, 0}}, Case{{2027, 1, 4, 10, 0, 0}, {2027, 1, 4, 20}},
                   Case{{2027, 1, 4, 21, 0, 0}, {2027, 1, 11, 20}}, Case{{2027, 1, 4, 20, 0, 0}, {2027, 1, 4, 20}}}) {
        // Friday 09:00 to Monday 20:00 is 83 hours, or 298,800 s. On the Monday itself the time
        // decides: at 10:00 the end is the same evening, at 21:00 a week later. Exactly at 20:00
        // the answer is 0 seconds, not a full week.
        auto seconds = TimerCountdown::CalculateTimeLastForFixedDay(monday, c.now);
        EXPECT_EQ(c.now.AddSeconds(static_cast<std::int64_t>(seconds)), c.end) << c.now.ToText();
    }
    TimerData midnight{.resetTimeType = ResetTimeType::FixedDay, .week = 1, .time = "00:00:00"};
    // Sunday noon to Monday midnight is 12 hours, across the turn of the week.
    EXPECT_EQ(TimerCountdown::CalculateTimeLastForFixedDay(midnight, {2027, 1, 3, 12}), 12 * 3600);
}

TEST_F(TimerCountdownTest, RemainingTimeTexts) {
    // The parts are simply added up, so 26 hours may be given and mean one day and two hours.
    auto span = [](std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
        return milliseconds((((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000);
    };
    EXPECT_EQ(TimerCountdown::FormatTime(span(1, 2, 3, 0)), "1d 2h");
    // The hours form folds days into hours, 24 + 2 = 26, and does not pad the numbers. Below one
    // hour both forms give the same text, and a negative span reads as zero in both.
    EXPECT_EQ(TimerCountdown::FormatTimeHours(span(1, 2, 3, 0)), "26:3:0");
    EXPECT_EQ(TimerCountdown::FormatTime(span(0, 0, 59, 7)), "59m 7s");
    EXPECT_EQ(TimerCountdown::FormatTimeHours(span(0, 0, 59, 7)), "59m 7s");
    EXPECT_EQ(TimerCountdown::FormatTime(span(0, 5, 3, 9)), "5h 3m");
    EXPECT_EQ(TimerCountdown::FormatTimeHours(span(0, 26, 5, 9)), "26:5:9");
    EXPECT_EQ(TimerCountdown::FormatTime(milliseconds(-61000)), "0m 0s");
    EXPECT_EQ(TimerCountdown::FormatTimeHours(milliseconds(-3 * 3600 * 1000)), "0m 0s");
}

TEST(TimerListDataTest, DefinitionsAreCheckedAsTheyLoad) {
    auto list = TimerListData::FromJson(R"({"TimerList": [
        {"timerType": "LumoPass", "timeStampKey": "LumoPassTimeStamp", "repeatAfterEnd": true, "timeInSeconds": 60},
        {"timerType": "FortunePath", "resetTimeType": "FixedDay", "week": 1, "time": "00:00:00"}]})");
    ASSERT_EQ(list.TimerList.size(), 2u);
    EXPECT_EQ(list.GetTimerData(TimerType::FortunePath)->week, 1);
    // A type without a definition answers null, so callers have to check before they use it.
    EXPECT_EQ(list.GetTimerData(TimerType::LuckyBonus), nullptr);
    // An unknown type name, a week outside the range and an hour of 25 each make the whole load
    // throw.
    for (const char* bad :
         {R"({"TimerList": [{"timerType": "Nope"}]})", R"({"TimerList": [{"timerType": "LuckyBonus", "week": 9}]})",
          R"({"TimerList": [{"timerType": "LuckyBonus", "time": "25:00:00"}]})"}) {
        EXPECT_THROW(TimerListData::FromJson(bad), engine::JsonError) << bad;
    }
}

}  // namespace
}  // namespace Quillon

namespace Quillon {
namespace {

TEST(TimerListDataTest, TheShippedDefinitionsRepeat) {
    // Built from the path of this source file: three folders above its own lies the one that holds
    // content.
    auto file = std::filesystem::path(__FILE__).parent_path() / "../../../content/timers.json";
    auto list = TimerListData::Load(file);
    struct Case {
        TimerType type;
        double seconds;
    };
    for (auto c : {Case{TimerType::LumoPass, 14 * 86400}, Case{TimerType::GoldenTileReward, 3 * 86400},
                   Case{TimerType::LuckyBonus, 86400}}) {
        auto* data = list.GetTimerData(c.type);
        // ASSERT ends the test here; with EXPECT the lines below would read through a null
        // pointer.
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->repeatAfterEnd);
        EXPECT_EQ(data->timeInSeconds, c.seconds);
    }
    EXPECT_EQ(list.GetTimerData(TimerType::LumoPass)->timeStampKey, "LumoPassTimeStamp");
    auto* fortune = list.GetTimerData(TimerType::FortunePath);
    ASSERT_NE(fortune, nullptr);
    EXPECT_EQ(fortune->resetTimeType, ResetTimeType::FixedDay);
    EXPECT_EQ(fortune->week, 1);
    EXPECT_EQ(fortune->time, "00:00:00");
}

}  // namespace
}  // namespace Quillon
