#include "GameRun.h"

#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/Launch.h"
#include "app/WindowMap.h"
#include "driver/BoardProbes.h"
#include "driver/Driver.h"
#include "driver/FeatureProbes.h"
#include "driver/GameProbes.h"
#include "driver/LevelSeed.h"
#include "economy/chests/ChestServices.h"
#include "economy/home/NavigationTab.h"
#include "economy/home/TabType.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/FrameHost.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/sdl/BareFrame.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/storage/Clock.h"
#include "engine/storage/DateTime.h"
#include "framework/project/ProjectSetting.h"
#include "framework/windows/ScreenManager.h"
#include "framework/windows/Window.h"

namespace lumo::bench {
namespace {

using namespace Quillon;
using driver::Driver;

constexpr int Width = 540, Height = 960;  // the drawing budget's window
constexpr int Level = 45;
constexpr char Now[] = "2026-03-05T10:00:00Z";

// The windows that belong to a level being played, opened over it; the rest open over the home window.
const std::set<Window> LevelWindows{Window::OutOfSpaceScreen, Window::OutOfTimePopup, Window::ExitConfirmationPopup,
                                    Window::MiniStore};
// Full screens that the home window gives way to.
const std::set<Window> HomeReplacements{Window::LumoPassScreen};

class GameFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game on one renderer, with the driver's commands to move it about.
class Game {
public:
    Game(const std::string& renderer, const std::filesystem::path& data)
        : canvas_(Width, Height, Pictures(), renderer),
          sound_(engine::content::ContentSystem::Locator(engine::audio::ClipsIn(LUMO_CONTENT_DIR))),
          device_(canvas_.Painter(), [this] { return host_.LastDrawn(); }),
          host_(canvas_.Painter(), sound_, device_, {}),
          driver_(host_, {.contentDir = LUMO_CONTENT_DIR}) {
        driver::AddGameProbes(driver_);
        driver::AddBoardProbes(driver_);
        driver::AddFeatureProbes(driver_);
        // A frame is done when the renderer has drawn it, not when its commands are queued.
        finishHook_ = engine::World::AddHook(engine::World::Phase::EndOfFrame, [this] {
            if (host_.FramesDrawn() == drawnAtFinish_) return;
            drawnAtFinish_ = host_.FramesDrawn();
            engine::sdl::Finish(canvas_.Renderer());
        });
        // The developer build, for its windows; but quiet, as a player's.
        app::Launch({.contentDir = LUMO_CONTENT_DIR, .dataDir = data, .dev = true});
        ProjectSetting::keepLogOn = false;
    }
    ~Game() { app::Shutdown(); }

    Driver& Drive() { return driver_; }
    engine::device::FrameHost& Host() { return host_; }

    // Runs a driver command; throws GameFailed with its error.
    engine::JsonValue Run(const std::string& line) {
        auto answer = driver_.Execute(line);
        if (!answer) return {};
        if (auto ok = answer->Ref().Find("ok"); ok && !ok->AsBool()) {
            auto error = answer->Ref().Find("error");
            throw GameFailed(line + ": " + (error ? error->AsString() : "failed"));
        }
        return std::move(*answer);
    }
    std::int64_t Field(const std::string& name) {
        auto state = driver_.State();
        auto value = state.Ref().Find(name);
        return value ? value->AsInteger().value_or(0) : 0;
    }
    // The slowest frame since the last call, in milliseconds.
    double TakeLongestFrame() { return static_cast<double>(Field("longestFrameMs")); }

    // Runs frames until half a second passes with nothing drawn, or `seconds` are up: a window that
    // animates for ever (a shine, a timer) is measured for that long.
    void Settle(double seconds = 5) {
        int drawn = host_.FramesDrawn(), still = 0;
        driver_.RunUntil(
            [&] {
                still = host_.FramesDrawn() == drawn ? still + 1 : 0;
                drawn = host_.FramesDrawn();
                return still >= 30;
            },
            seconds);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return driver_.RunUntil(done, seconds); }

private:
    static engine::FileLocator Pictures() {
        return engine::content::ContentSystem::Locator(engine::LocateIn(LUMO_CONTENT_DIR, {".svg", ".png"}));
    }

    engine::sdl::OffscreenCanvas canvas_;
    engine::audio::HeadlessAudioDevice sound_;
    engine::sdl::SdlDevice device_;  // the game's own screen capture, from the last frame drawn
    engine::device::FrameHost host_;
    Driver driver_;
    int finishHook_ = 0;
    int drawnAtFinish_ = 0;
};

ScreenManager& Manager() {
    if (!ScreenManager::Instance) throw GameFailed("the game has no window manager");
    return *ScreenManager::Instance;
}

// A fresh data folder for a returning player, removed when the run ends.
class PlayerFolder {
public:
    explicit PlayerFolder(const std::string& what)
        : path_(std::filesystem::temp_directory_path() / fmt::format("lumo-bench-{}-{}", what, ::getpid())) {
        std::filesystem::remove_all(path_);
        driver::SeedReturningPlayer(path_, Level);
    }
    ~PlayerFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void StartClock() {
    engine::Clock::UseManual(engine::DateTime::Parse(Now)->ToEpoch(0), 0);
    engine::Random::Shared() = engine::Random(1);
}

// Writes one line a window: "frame:NAME ms" and "errors:NAME count", or "skipped:NAME reason".
class Report {
public:
    explicit Report(const std::filesystem::path& file) : out_(file) {}
    void Frame(const std::string& name, double ms, std::int64_t errors) {
        out_ << "frame:" << name << ' ' << ms << "\nerrors:" << name << ' ' << errors << '\n' << std::flush;
    }
    void Skipped(const std::string& name, std::string reason) {
        std::replace(reason.begin(), reason.end(), ' ', '_');
        std::replace(reason.begin(), reason.end(), '\n', '_');
        out_ << "skipped:" << name << ' ' << reason << '\n' << std::flush;
    }
    void Value(const std::string& key, double value) { out_ << key << ' ' << value << '\n' << std::flush; }

private:
    std::ofstream out_;
};

// Measures `open` from its first frame until the screen is still again.
void Measure(Game& game, Report& report, const std::string& name, const std::function<void()>& open) {
    game.TakeLongestFrame();
    const auto errorsBefore = engine::World::ErrorCount();
    try {
        open();
        game.Settle();
    } catch (const std::exception& error) {
        report.Skipped(name, error.what());
        return;
    }
    report.Frame(name, game.TakeLongestFrame(), engine::World::ErrorCount() - errorsBefore);
}

// Asks for the window as a control would and waits for its manager to report it shown.
void OpenWindow(Game& game, Window window, ScreenType type) {
    // Shared: a window that opens after the wait gave up still finds its flag.
    auto opened = std::make_shared<bool>(false);
    Manager().ChangeScreen(window, type, false, [opened] { *opened = true; });
    if (!game.RunUntil([&] { return *opened; }, 8)) throw GameFailed(WindowName(window) + " did not open");
}

// Back to a still home window, however the last window left it: a window opened without what it shows
// (a chest, a room) may offer no way home, so it is closed as the game would close it, the reward ad it
// showed included.
void GoHome(Game& game) {
    try {
        game.Run("home");
    } catch (const GameFailed&) {
        while (!Manager().IsAdditiveStackEmpty()) {
            const auto open = Manager().AdditiveStack().size();
            Manager().CloseLastAdditiveScreen();
            if (!game.RunUntil([&] { return Manager().AdditiveStack().size() < open; }, 5))
                throw GameFailed(WindowName(Manager().GetCurrentScreen()) + " does not close");
        }
        ChestServices::HideMrecAds();
        game.Run("home");
    }
    game.Settle();
}

void StartLevel(Game& game) {
    GoHome(game);
    game.Run("tap LevelPlayBtn");
    game.Run("until Gameplay");
}

double PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

int WindowsRun(const std::string& renderer, const std::filesystem::path& reportFile) {
    PlayerFolder folder("windows-" + renderer);
    StartClock();
    Report report(reportFile);
    Game game(renderer, folder.Path());
    GoHome(game);

    // The tabs of the home window, each from the one before, ending back on Home.
    for (TabType tab :
         {TabType::Rooms, TabType::CustomizePlace, TabType::DailyPuzzle, TabType::Collections, TabType::Home})
        Measure(game, report, fmt::format("tab-{}", TabName(tab)),
                [&] { game.Run(fmt::format("tap tab-{}", TabName(tab))); });

    // Every window of the map, each from where the game opens it.
    std::vector<Window> levelWindows;
    for (const auto& [key, address] : app::WindowMap()) {
        const Window window = key;
        const std::string name = WindowName(window);
        if (!engine::Templates::Has(address)) {
            report.Skipped(name, "no template");
            continue;
        }
        if (window == Window::MainNavigation || window == Window::Gameplay || window == Window::GameOverScreen)
            continue;  // on the level's road, below
        if (LevelWindows.count(window)) {
            levelWindows.push_back(window);
            continue;
        }
        GoHome(game);
        Measure(game, report, name, [&] {
            OpenWindow(game, window, HomeReplacements.count(window) ? ScreenType::Replace : ScreenType::Additive);
        });
    }

    // A level: its start through the doors, the windows over it, its win, and the way home.
    GoHome(game);
    Measure(game, report, "Gameplay", [&] {
        game.Run("tap LevelPlayBtn");
        game.Run("until Gameplay");
    });
    for (Window window : levelWindows) {
        Measure(game, report, WindowName(window), [&] { OpenWindow(game, window, ScreenType::Additive); });
        Manager().CloseLastAdditiveScreen();
        game.RunUntil([] { return Manager().IsAdditiveStackEmpty(); }, 5);
        game.Settle();
        if (Manager().GetCurrentScreen() != Window::Gameplay) StartLevel(game);
    }
    Measure(game, report, "GameOverScreen", [&] {
        game.Run("solve");
        if (!game.RunUntil([] { return Manager().GetCurrentScreen() == Window::GameOverScreen; }, 10))
            throw GameFailed("no level-complete window after the win");
    });
    Measure(game, report, "MainNavigation", [&] { game.Run("home"); });
    report.Value("peak_kib", PeakResidentKilobytes());
    return 0;
}

}  // namespace

bool IsGameRun(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], "--game") == 0;
}

int RunGame(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        engine::sdl::SdlSystem system(engine::sdl::SdlSystem::Video::Offscreen);
        if (args.size() == 3 && args[0] == "windows") return WindowsRun(args[1], args[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumo-bench --game: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: lumo-bench --game windows RENDERER REPORT\n");
    return 2;
}

}  // namespace lumo::bench
