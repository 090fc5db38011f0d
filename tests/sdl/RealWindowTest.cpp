// The game's window on a real X display: a click from outside the program reaches a button through the
// window's letterbox and the UI's hit test. Runs under Xvfb (ctest wraps it in xvfb-run); without a
// display or xdotool it is skipped.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/ContentFiles.h"
#include "engine/device/FrameHost.h"
#include "engine/device/LifeCycle.h"
#include "engine/scene/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

extern char** environ;

namespace engine::sdl {
namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        auto end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::path(folders.substr(start, end - start)) / program, error))
            return true;
        start = end + 1;
    }
    return false;
}

// Starts a program with its arguments; answers its process id.
pid_t Start(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

TEST(RealWindowTest, AClickOnTheScreenReachesTheButton) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (ctest runs this under xvfb-run)";
    if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";

    SdlSystem system;
    // A third of the canvas: the button's middle, canvas (585, 1266), is window point (195, 422).
    Window window({.icon = std::filesystem::path(LUMO_SOURCE_CONTENT) / "art/brand/app_icon.svg", .size = {390, 844}});
    SdlPainter painter(window.Renderer(), LocateIn(LUMO_SOURCE_CONTENT, {".svg", ".png"}));
    audio::HeadlessAudioDevice sound(audio::ClipsIn(LUMO_SOURCE_CONTENT));
    device::FrameHost* view = nullptr;
    SdlDevice machine(painter, [&] { return view ? view->LastDrawn() : nullptr; });
    device::FrameHost host(painter, sound, machine, {});
    view = &host;
    device::LifeCycle life(host.WorldHooks());
    EventPump events(window, host, life);

    auto root = Object::Create("Canvas");
    root->Rect().SetAnchors({0, 0}, {0, 0});
    root->Rect().SetPivot({0, 0});
    root->Rect().SetSizeDelta({1170, 2532});
    root->Add<ui::Canvas>();
    auto play = Object::Create("play", root);
    play->Rect().SetSizeDelta({300, 150});
    play->Add<ui::Image>()->color = Color{0.3f, 0.7f, 0.3f, 1};
    int clicks = 0;
    Vec2 pressedAt;
    play->Add<ui::Button>()->onClick.Add([&] {
        ++clicks;
        pressedAt = ui::EventSystem::Current().PointerPosition();
    });

    // Nothing takes input before its first frame, so the button must have started before the click can
    // arrive; on a busy machine xdotool may otherwise find the window and click before that.
    for (int frame = 0; frame < 5; ++frame) {
        events.Pump(16);
        host.RunFrame(1.0 / 60);
    }
    // xdotool waits for the window to be mapped, then clicks its middle; the program meanwhile runs frames.
    pid_t clicker = Start({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Lumo Puzzle$", "mousemove",
                           "--window", "%1", "195", "422", "click", "1"});
    ASSERT_GT(clicker, 0);
    int status = -1;
    bool clickerDone = false;
    for (int frame = 0; frame < 1800 && !(clickerDone && clicks > 0); ++frame) {
        events.Pump(16);
        host.RunFrame(1.0 / 60);
        if (!clickerDone && waitpid(clicker, &status, WNOHANG) == clicker) clickerDone = true;
    }
    if (!clickerDone) {
        kill(clicker, SIGTERM);
        waitpid(clicker, &status, 0);
    }
    EXPECT_TRUE(clickerDone && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool did not find the window";
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(pressedAt.x, 585, 4);
    EXPECT_NEAR(pressedAt.y, 1266, 4);
    EXPECT_GT(host.FramesDrawn(), 0);
    // A still screen draws nothing more.
    int drawn = host.FramesDrawn();
    for (int frame = 0; frame < 10; ++frame)
        host.RunFrame(1.0 / 60);
    EXPECT_EQ(host.FramesDrawn(), drawn);
    Object::Destroy(root);
    World::Reset();
}

}  // namespace
}  // namespace engine::sdl
