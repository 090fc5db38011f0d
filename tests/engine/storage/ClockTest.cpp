#include "engine/storage/Clock.h"

#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TamperResistantClock.h"
#include "engine/storage/TempFolder.h"

namespace engine {
namespace {

constexpr std::int64_t kStart = 1772704800;  // 2026-03-05 10:00:00 UTC
constexpr std::int64_t kHour = 3600;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::UseManual(kStart, 2 * kHour); }
    void TearDown() override { Clock::UseSystem(); }

    void Pass(std::int64_t seconds) { Clock::Advance(seconds * 1000); }

    test::TempFolder folder;
    std::filesystem::path file = folder / "preferences.db";
};

TEST_F(ClockTest, TheManualClockMovesOnlyWhenTold) {
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_EQ(Clock::Now(), kStart);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2026, 3, 5, 12, 0, 0}));
    EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 3, 5, 10, 0, 0}));
    Pass(90);
    EXPECT_EQ(Clock::Now(), kStart + 90);
    EXPECT_EQ(Clock::BootMilliseconds(), 90000);
    Clock::SetDevice(kStart - 5 * kHour);
    EXPECT_EQ(Clock::Now(), kStart - 5 * kHour);
    EXPECT_EQ(Clock::BootMilliseconds(), 90000) << "setting the device clock leaves the boot clock";
    std::string boot = Clock::BootId();
    Clock::Reboot();
    EXPECT_NE(Clock::BootId(), boot);
    EXPECT_EQ(Clock::BootMilliseconds(), 0);
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsManual());
    EXPECT_GT(Clock::Now(), kStart - 365 * 24 * kHour) << "the system's clock";
}

TEST_F(ClockTest, JumpsOfTheDeviceClockWithinABootGoIntoTheOffset) {
    PreferenceStore store(file);
    TamperResistantClock clock(store);
    EXPECT_EQ(clock.Now(), kStart);
    Pass(60);
    EXPECT_EQ(clock.Now(), kStart + 60);

    Clock::SetDevice(kStart + 60 + 24 * kHour);  // a day ahead, to end a countdown early
    EXPECT_EQ(clock.Now(), kStart + 60);
    EXPECT_EQ(clock.OffsetMilliseconds(), -24 * kHour * 1000);
    Pass(10);
    EXPECT_EQ(clock.Now(), kStart + 70);

    Clock::SetDevice(kStart - kHour);  // and back again, to an hour before the start
    EXPECT_EQ(clock.Now(), kStart + 70);
}

TEST_F(ClockTest, TheOffsetOutlivesTheRunAndTheBoot) {
    {
        PreferenceStore store(file);
        TamperResistantClock clock(store);
        Clock::SetDevice(kStart + 48 * kHour);
        EXPECT_EQ(clock.Now(), kStart);
    }
    // The game is closed, the clock moved again, and the game opened in the same boot: the boot clock still rules.
    Pass(30);
    Clock::SetDevice(kStart + 100 * kHour);
    {
        PreferenceStore store(file);
        TamperResistantClock clock(store);
        EXPECT_EQ(clock.Now(), kStart + 30);
    }
    // After a reboot nothing tells how long the machine was off: the device time with the last offset is taken.
    Clock::Reboot();
    Clock::SetDevice(kStart + 100 * kHour + 5);
    PreferenceStore store(file);
    TamperResistantClock clock(store);
    EXPECT_EQ(clock.Now(), kStart + 30 + 5);
    Pass(1);
    EXPECT_EQ(clock.Now(), kStart + 36);
}

TEST_F(ClockTest, AFreshStoreTrustsTheDeviceAndTheSharedClockIsReachable) {
    PreferenceStore store(file);
    Clock::SetDevice(kStart + 7);
    TamperResistantClock clock(store);
    EXPECT_EQ(clock.Now(), kStart + 7);
    EXPECT_EQ(clock.OffsetMilliseconds(), 0);
    EXPECT_FALSE(TamperResistantClock::HasShared());
    clock.MakeShared();
    EXPECT_EQ(&TamperResistantClock::Shared(), &clock);
}

}  // namespace
}  // namespace engine
