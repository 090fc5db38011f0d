// lumo: the game in a real window.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "app/ContentFolder.h"
#include "app/Launch.h"
#include "app/StartupReport.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/device/FrameHost.h"
#include "engine/device/LifeCycle.h"
#include "engine/scene/World.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/Window.h"
#include "framework/project/ProjectSetting.h"

namespace {

// Returns the exit status, so a caller can print the reason and leave main in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "lumo: %s\n", message.c_str());
    return 1;
}

// The window, painter, sound, host and event pump are locals, declared so that each is built after
// what it uses and destroyed before it. Launch runs once they all exist, and on a normal exit
// Shutdown runs before any of them goes.
int Run(const Quillon::app::LaunchOptions& options) {
    using namespace engine;
    sdl::SdlSystem system;
    sdl::Window window({.icon = options.contentDir / "art/brand/app_icon.svg"});
    // Downloaded content stands in for the shipped files once the content system knows it.
    auto pictures = content::ContentSystem::Locator(LocateIn(options.contentDir, {".svg", ".png"}));
    auto clips = content::ContentSystem::Locator(audio::ClipsIn(options.contentDir));
    sdl::SdlPainter painter(window.Renderer(), pictures);

    std::unique_ptr<audio::AudioDevice> sound = sdl::SdlAudioDevice::Open(clips);
    // A machine without a usable sound device still gets the game: the headless device takes over
    // with the same clips.
    if (!sound) sound = std::make_unique<audio::HeadlessAudioDevice>(clips);

    device::FrameHost* hostView = nullptr;
    // The device wants the host's last drawn frame, while the host needs the device to be built.
    // The lambda therefore captures the pointer by reference and answers null until hostView is
    // set below.
    sdl::SdlDevice machine(painter, [&] { return hostView ? hostView->LastDrawn() : nullptr; });
    device::FrameHost host(painter, *sound, machine, {.clear = Color::Black()});
    hostView = &host;
    device::LifeCycle life(host.WorldHooks());
    sdl::EventPump events(window, host, life);

    // The start-up caps the frame rate at the display's; an unknown rate leaves the cap at 60.
    if (int hertz = window.RefreshRate(); hertz > 0) Quillon::ProjectSetting::displayRefreshRate = hertz;
    auto report = Quillon::app::StartupReport::FromEnvironment();
    Quillon::app::Launch(options);
    sdl::DesktopLoop::Run(events, {
                                      .frame =
                                          [&](double seconds) {
                                              bool drew = host.RunFrame(seconds);
                                              // The report needs to know whether this frame drew,
                                              // so it is asked after RunFrame. Once it is written,
                                              // SendQuit asks the world to quit, which .done
                                              // watches through World::IsQuitting.
                                              if (report && report->AfterFrame(drew)) World::SendQuit();
                                              return drew;
                                          },
                                      .paused = [&] { return life.Paused() && !life.Quitting(); },
                                      .done = [&] { return life.Quitting() || World::IsQuitting(); },
                                  });
    // A quit the game asked for itself still owes the desktop's order: focus loss, pause, quit.
    if (!life.Quitting()) life.Close();
    // The window, painter and sound device are still alive here, so the scenes' destroy hooks can
    // use them.
    Quillon::app::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Quillon::app::LaunchOptions options;
    std::vector<std::string> settings;
    std::string dataDir;
    CLI::App cli{"Lumo Puzzle: a calm tile-matching game.", "lumo"};
    cli.set_version_flag("--version", std::string(Quillon::app::Version()));
    cli.add_option("--data-dir", dataDir, "Folder for saves and preferences (default: $XDG_DATA_HOME/lumo-puzzle)");
    cli.add_option("--settings", settings, "JSON file laid over content/settings.json; may be repeated")
        ->check(CLI::ExistingFile);
    cli.add_flag("--dev", options.dev, "Development build: developer tools and the log");
    // The macro returns from main by itself on bad arguments and on --help or --version, so those
    // work even where there is no content folder.
    CLI11_PARSE(cli, argc, argv);

    auto executable = Quillon::app::ExecutablePath();
    auto content = Quillon::app::FindContentFolder(executable);
    if (!content) return Fail("no content folder at " + Quillon::app::ContentFolderPlaces(executable));
    options.contentDir = *content;
    // Stays empty when the option is not given, which OpenDataFolder turns into the default
    // folder.
    options.dataDir = dataDir;
    options.settingsFiles.assign(settings.begin(), settings.end());
    // Set before Run, so messages logged during the start already follow --dev.
    engine::Log::SetEnabled(options.dev);

    try {
        // An exception destroys Run's locals before the handler is entered, so the window is gone
        // by the time Fail prints.
        return Run(options);
    } catch (const Quillon::app::LaunchError& error) {
        return Fail(error.what());
    } catch (const std::exception& error) {
        // No display, a missing font or icon library: one line that names it.
        return Fail(error.what());
    }
}
