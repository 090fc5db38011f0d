/*
 * Plays named desktop events into a LifeCycle and compares the hooks it calls, in order, with a
 * table of cases. A last test covers the clipboard and vibrations of the headless device.
 */
#include "engine/device/LifeCycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace engine::device {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> events;  // what the desktop says
    std::vector<std::string> hooks;   // what the game hears, in order
};

class LifeCycleTest : public ::testing::TestWithParam<Case> {};

TEST_P(LifeCycleTest, SendsEachHookOnceInTheOrderTheGameExpects) {
    // The hooks hold a reference to this list, so it is declared before `life` and outlives it.
    std::vector<std::string> heard;
    LifeCycle life({
        .focus = [&](bool on) { heard.push_back(on ? "focus" : "blur"); },
        .pause = [&](bool on) { heard.push_back(on ? "pause" : "resume"); },
        .quit = [&] { heard.push_back("quit"); },
    });
    for (auto& event : GetParam().events) {
        // A name that matches none of these lines does nothing, so a new kind of event needs its
        // own line here.
        if (event == "focus") life.WindowFocus(true);
        if (event == "blur") life.WindowFocus(false);
        if (event == "minimise") life.Minimised();
        if (event == "restore") life.Restored();
        if (event == "close") life.Close();
    }
    EXPECT_EQ(heard, GetParam().hooks);
}

// In the third case minimising gives blur and pause. The focus and blur that follow are held back,
// and since the last of them was blur, restoring gives only resume; the final focus is then passed
// on. Case names become test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Desktop, LifeCycleTest,
    ::testing::Values(
        Case{"FocusFollowsTheWindow", {"blur", "blur", "focus"}, {"blur", "focus"}},
        Case{"MinimiseAndRestore", {"minimise", "restore"}, {"blur", "pause", "resume", "focus"}},
        Case{"FocusReportedWhileMinimisedWaitsForRestore",
             {"minimise", "focus", "blur", "restore", "focus"},
             {"blur", "pause", "resume", "focus"}},
        Case{"CloseIsBlurPauseQuitOnce", {"close", "close", "focus", "restore"}, {"blur", "pause", "quit"}},
        Case{"CloseWhileMinimised", {"minimise", "close"}, {"blur", "pause", "quit"}},
        Case{"CloseUnfocused", {"blur", "close"}, {"blur", "pause", "quit"}},
        Case{"RestoreWithoutMinimiseDoesNothing", {"restore"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessDeviceTest, KeepsTheClipboardAndVibratesOnlyWhenEnabled) {
    HeadlessDevice device;
    device.SetClipboardText("CODE-42");
    EXPECT_EQ(device.ClipboardText(), "CODE-42");
    device.Vibrate(Haptic::Success);
    device.SetHapticsEnabled(false);
    device.Vibrate(Haptic::Failure);
    // The second vibration came after haptics were turned off, so it is not recorded.
    EXPECT_EQ(device.Vibrations(), std::vector<Haptic>{Haptic::Success});
    EXPECT_FALSE(device.CaptureScreen());
}

}  // namespace
}  // namespace engine::device
