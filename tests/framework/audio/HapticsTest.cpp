/*
 * Checks that the vibration switch reaches the device, is written to the store and is read back
 * after a restart. The controller runs in a reset world against a headless device, which belongs
 * to the fixture. That device outlives a restart, so only the world and the preferences start
 * anew.
 */
#include "framework/haptics/QuillonHapticsController.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "framework/FrameworkFixture.h"

namespace Quillon::testing {
namespace {

class HapticsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::World::Reset();
        engine::device::Device::SetCurrent(&device);
    }
    void TearDown() override {
        // The world goes while the device is still current, so objects destroyed here can still
        // reach it.
        engine::World::Reset();
        engine::device::Device::SetCurrent(nullptr);
        FrameworkFixture::TearDown();
    }
    void Start() {
        engine::Object::Create("QuillonHapticsController")->Add<QuillonHapticsController>();
        engine::World::RunFrames(1);
    }
    void Restart() {
        engine::World::Reset();
        Reopen();
        Start();
    }
    engine::device::HeadlessDevice device;
};

TEST_F(HapticsTest, VibrationIsOnAtFirstStartAndFollowsTheSavedSwitchAcrossRestarts) {
    Start();
    EXPECT_TRUE(device.HapticsEnabled());
    EXPECT_EQ(Store().GetInt("VibrationStatus", -1), 1);

    ::testing::internal::CaptureStderr();
    engine::Log::SetEnabled(true);
    QuillonHapticsController::instance->ToggleVibration(false, "VibrationStatus");
    const auto offLog = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(device.HapticsEnabled());
    EXPECT_EQ(offLog.find("haptics on"), std::string::npos);

    Restart();
    EXPECT_FALSE(device.HapticsEnabled());
    device.Vibrate(engine::device::Haptic::LightImpact);
    EXPECT_TRUE(device.Vibrations().empty());

    ::testing::internal::CaptureStderr();
    QuillonHapticsController::instance->ToggleVibration(true, "VibrationStatus");
    const auto onLog = ::testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(false);
    EXPECT_NE(onLog.find("haptics on"), std::string::npos);
    EXPECT_EQ(Store().GetInt("VibrationStatus", -1), 1);
    device.Vibrate(engine::device::Haptic::LightImpact);
    // Exactly one: the request made while the switch was off was dropped, not held back until now.
    EXPECT_EQ(device.Vibrations().size(), 1u);

    // Any stored value but 1 is off.
    Store().SetInt("VibrationStatus", 2);
    Store().Save();
    Restart();
    // The device was still on from the toggle above, so the new controller must have read the 2
    // and switched it off. It also writes the value back as 0.
    EXPECT_FALSE(device.HapticsEnabled());
    EXPECT_EQ(Store().GetInt("VibrationStatus", -1), 0);
}

}  // namespace
}  // namespace Quillon::testing
