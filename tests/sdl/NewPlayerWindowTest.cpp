// A new player in the game's own window on a real X display: launch, the how-to-play card, level 1 played
// by clicking its tiles, the level-complete screen's Continue, and level 2 on the board. Every click comes
// from outside the program (xdotool), so it crosses the window's letterbox, SDL's events and the UI's hit
// test as a player's would; the game's state says only where the tiles and buttons are and what happened.
// Runs under Xvfb (ctest wraps it in xvfb-run); without a display or xdotool it is skipped.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "board/build/BoardManager.h"
#include "board/level/GamePlayManager.h"
#include "board/level/TrayPlanner.h"
#include "board/tiles/TileEntity.h"
#include "driver/UiQueries.h"
#include "economy/resources/PlayerResourceManager.h"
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
#include "engine/ui/EventSystem.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

extern char** environ;

namespace Quillon {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        auto end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::error_code error;
        if (fs::exists(fs::path(folders.substr(start, end - start)) / program, error)) return true;
        start = end + 1;
    }
    return false;
}

Window Current() {
    return ScreenManager::Instance ? ScreenManager::Instance->GetCurrentScreen() : Window::None;
}

bool Playing() {
    return Current() == Window::Gameplay && GamePlayManager::instance && BoardManager::instance;
}

// The board's tiles as the planner sees them; level 1 and 2 have no stacks.
std::vector<TrayPlanner::Tile> BoardTiles() {
    std::vector<TrayPlanner::Tile> tiles;
    if (!BoardManager::instance) return tiles;
    for (auto& holder : BoardManager::instance->boardParent->Children())
        for (auto& child : holder->Children())
            if (auto tile = child->Get<TileEntity>())
                tiles.push_back({tile->tileId, tile->tileImageId, tile->layer, tile->row, tile->column, -1, 0});
    return tiles;
}

engine::Ref<TileEntity> BoardTile(const std::string& id) {
    if (!BoardManager::instance) return {};
    for (auto& tile : BoardManager::instance->boardParent->GetAllInChildren<TileEntity>())
        if (tile->tileId == id) return tile;
    return {};
}

// The game in a window of the given size, as `lumo` runs it, with a fresh data folder: a small portrait
// one, a third of the canvas, and a large landscape one, whose clicks land in a canvas between wide bars.
class NewPlayerWindowTest : public ::testing::TestWithParam<Vec2> {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no X display (ctest runs this under xvfb-run)";
        if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
        char folder[] = "/tmp/lumo-new-player-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        data_ = folder;

        system_.emplace();
        window_.emplace(engine::sdl::Window::Options{.icon = fs::path(LUMO_CONTENT_DIR) / "art/brand/app_icon.svg",
                                                     .size = GetParam()});
        painter_.emplace(window_->Renderer(), engine::LocateIn(LUMO_CONTENT_DIR, {".svg", ".png"}));
        sound_.emplace(engine::audio::ClipsIn(LUMO_CONTENT_DIR));
        machine_.emplace(*painter_, [this] { return host_ ? host_->LastDrawn() : nullptr; });
        host_.emplace(*painter_, *sound_, *machine_, engine::device::FrameHost::Options{});
        life_.emplace(host_->WorldHooks());
        events_.emplace(*window_, *host_, *life_);
        app::Launch({.contentDir = LUMO_CONTENT_DIR, .dataDir = data_});
        launched_ = true;
    }

    void TearDown() override {
        if (launched_) {
            life_->Close();
            app::Shutdown();
        }
        events_.reset();
        life_.reset();
        host_.reset();
        machine_.reset();
        sound_.reset();
        painter_.reset();
        window_.reset();
        system_.reset();
        if (!data_.empty()) {
            std::error_code ignored;
            fs::remove_all(data_, ignored);
        }
    }

    void Frame() {
        events_->Pump(4);
        host_->RunFrame(1.0 / 60);
    }

    // Runs frames until `done` holds or `seconds` of game time have passed; answers whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Clicks the window at a canvas point through the X server, running frames while xdotool works.
    void Click(Vec2 canvas) {
        auto pixel = window_->Box().ToPixels(canvas);
        std::vector<std::string> arguments{"xdotool",
                                           "search",
                                           "--sync",
                                           "--onlyvisible",
                                           "--name",
                                           "^Lumo Puzzle$",
                                           "mousemove",
                                           "--window",
                                           "%1",
                                           std::to_string(static_cast<int>(pixel.x)),
                                           std::to_string(static_cast<int>(pixel.y)),
                                           "click",
                                           "1"};
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t clicker = 0;
        ASSERT_EQ(posix_spawnp(&clicker, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        int status = -1;
        bool done = RunUntil([&] { return waitpid(clicker, &status, WNOHANG) == clicker; }, 30);
        if (!done) {
            kill(clicker, SIGTERM);
            waitpid(clicker, &status, 0);
        }
        ASSERT_TRUE(done && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool did not find the window";
        // The release reaches the button on a frame of its own.
        for (int frame = 0; frame < 3; ++frame)
            Frame();
    }

    // Clicks the control named so once it holds still; fails when it never can be tapped.
    void ClickControl(const std::string& name, double seconds = 10) {
        driver::SettledTarget settled;
        std::optional<Vec2> point;
        bool found = RunUntil(
            [&] {
                point = settled.Point(engine::ui::EventSystem::FindTappable(name).Get());
                return point.has_value();
            },
            seconds);
        ASSERT_TRUE(found) << "no " << name << " to click on " << static_cast<int>(Current());
        Click(*point);
    }

    // Until the board takes taps: nothing flying, acting or blocking.
    bool WaitForQuiet() {
        return RunUntil(
            [] {
                if (!Playing()) return true;
                auto flow = GamePlayManager::instance;
                if (flow->PendingLandingCount() > 0 || flow->IsAnyPowerUpInAction()) return false;
                return !(flow->interactionBlocker && flow->interactionBlocker->ActiveInHierarchy());
            },
            10);
    }

    // Plays the board by clicking one planned tile at a time, each click seen to take its tile.
    void PlayBoard() {
        for (int round = 0; round < 200 && Playing(); ++round) {
            ASSERT_TRUE(WaitForQuiet());
            if (!Playing()) return;
            auto tiles = BoardTiles();
            if (tiles.empty()) {
                RunUntil([] { return !Playing(); }, 10);
                return;
            }
            auto plan = TrayPlanner::Plan(tiles, GamePlayManager::instance->bottomCollection);
            ASSERT_TRUE(plan && !plan->empty()) << "the board has no clearing order";
            auto tile = BoardTile(plan->front());
            ASSERT_TRUE(tile && tile->bg);
            auto point = engine::ui::EventSystem::TapPoint(*tile->bg);
            ASSERT_TRUE(point) << "tile " << plan->front() << " cannot be tapped";
            Click(*point);
            std::string id = plan->front();
            ASSERT_TRUE(RunUntil([&] { return !BoardTile(id); }, 5)) << "the click did not take tile " << id;
        }
    }

    fs::path data_;
    std::optional<engine::sdl::SdlSystem> system_;
    std::optional<engine::sdl::Window> window_;
    std::optional<engine::sdl::SdlPainter> painter_;
    std::optional<engine::audio::HeadlessAudioDevice> sound_;
    std::optional<engine::sdl::SdlDevice> machine_;
    std::optional<engine::device::FrameHost> host_;
    std::optional<engine::device::LifeCycle> life_;
    std::optional<engine::sdl::EventPump> events_;
    bool launched_ = false;
};

TEST_P(NewPlayerWindowTest, GoesFromLaunchThroughLevelOneIntoLevelTwo) {
    ASSERT_TRUE(RunUntil([] { return Current() == Window::HowToPlayPopup; }, 30)) << "no how-to-play card";
    ClickControl("close");
    ASSERT_TRUE(RunUntil([] { return Playing() && !BoardTiles().empty(); }, 10)) << "level 1 did not start";
    EXPECT_EQ(GlobalVariables::CurrentLoadedLevelKey, "1_1");

    PlayBoard();
    ASSERT_TRUE(RunUntil([] { return Current() == Window::GameOverScreen; }, 10)) << "level 1 was not won";
    // The win's ten coins come with the screen.
    auto coins = [] { return PlayerResourceManager::GetBalance(PlayerResourceManager::COINS_ITEM_ID); };
    EXPECT_TRUE(RunUntil([&] { return coins() == 110; }, 5)) << "coins: " << coins();

    ClickControl("continue", 20);
    ASSERT_TRUE(RunUntil([] { return Playing() && !BoardTiles().empty(); }, 20)) << "level 2 did not start";
    EXPECT_EQ(GlobalVariables::CurrentLoadedLevelKey, "2_1");
    EXPECT_EQ(engine::World::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NewPlayerWindowTest, ::testing::Values(Vec2{390, 844}, Vec2{1200, 800}));

}  // namespace
}  // namespace Quillon
