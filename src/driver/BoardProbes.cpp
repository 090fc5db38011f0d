#include "driver/BoardProbes.h"

#include <string>
#include <vector>

#include "board/build/BoardManager.h"
#include "board/level/GamePlayManager.h"
#include "board/level/TrayPlanner.h"
#include "board/powerups/PowerupTutorialHandler.h"
#include "board/tiles/GachaTile.h"
#include "board/tiles/TileEntity.h"
#include "driver/Driver.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon::driver {

namespace {

constexpr double SettleLimit = 30;

Window Current() {
    return ScreenManager::Instance ? ScreenManager::Instance->GetCurrentScreen() : Window::None;
}

bool Playing() {
    return Current() == Window::Gameplay && GamePlayManager::instance && BoardManager::instance;
}

// The level is won: its last board is cleared, whether or not the level-complete window is up yet.
bool Won() {
    if (Current() == Window::GameOverScreen) return true;
    return Playing() && GamePlayManager::instance->isLevelSuccessfullyCompleted &&
           GlobalVariables::gameResult == GameResult::Win;
}

// The tiles still to take, as the planner sees them: board tiles by their cells, stack and return-stack
// tiles by their stack and place.
std::vector<TrayPlanner::Tile> TilesInPlay() {
    std::vector<TrayPlanner::Tile> tiles;
    auto board = BoardManager::instance;
    if (!board) return tiles;
    for (auto& holder : board->boardParent->Children())
        for (auto& child : holder->Children())
            if (auto tile = child->Get<TileEntity>())
                tiles.push_back({tile->tileId, tile->tileImageId, tile->layer, tile->row, tile->column, -1, 0});
    int stackNumber = 0;
    for (auto parent : {board->gachaParent, board->return3Parent})
        for (auto& stack : parent->Children()) {
            int depth = 0;
            for (auto& child : stack->Children())
                if (auto tile = child->Get<TileEntity>())
                    tiles.push_back({tile->tileId, tile->tileImageId, 0, 0, 0, stackNumber, depth++});
            ++stackNumber;
        }
    return tiles;
}

engine::Ref<TileEntity> TileNamed(const std::string& id) {
    auto board = BoardManager::instance;
    if (!board) return {};
    for (auto parent : {board->boardParent, board->gachaParent, board->return3Parent})
        for (auto& tile : parent->GetAllInChildren<TileEntity>())
            if (tile->tileId == id) return tile;
    return {};
}

void TapAt(Driver& driver, engine::Vec2 at) {
    driver.Host().PointerMove(at);
    driver.Host().PointerDown(at, 0);
    driver.Frame();
    driver.Host().PointerUp(at, 0);
    driver.Frame();
    driver.Frame();
}

// Taps what is named so when it can be tapped within `seconds`; answers whether it did.
bool TapNamed(Driver& driver, std::string_view name, double seconds = 0.5) {
    std::optional<engine::Vec2> point;
    driver.RunUntil(
        [&] {
            auto target = engine::ui::EventSystem::FindTappable(name);
            if (target && engine::ui::EventSystem::IsTappable(*target))
                point = engine::ui::EventSystem::TapPoint(*target);
            return point.has_value();
        },
        seconds);
    if (!point) return false;
    TapAt(driver, *point);
    return true;
}

// Until the board takes taps: built, dropped in, settled, and nothing flying or acting.
bool WaitForQuiet(Driver& driver, double seconds = SettleLimit) {
    return driver.RunUntil(
        [] {
            if (!Playing()) return true;
            auto flow = GamePlayManager::instance;
            if (flow->PendingLandingCount() > 0 || flow->IsAnyPowerUpInAction()) return false;
            if (flow->interactionBlocker && flow->interactionBlocker->ActiveInHierarchy()) return false;
            return true;
        },
        seconds);
}

// A power-up tutorial on screen is followed by tapping its lifted button.
bool FollowTutorial(Driver& driver) {
    auto tutorial = PowerupTutorialHandler::Instance;
    if (!tutorial) return false;
    for (auto [type, name] : {std::pair{PowerUpType::Undo, "undo"}, std::pair{PowerUpType::Mixer, "mixer"},
                              std::pair{PowerUpType::Super_Undo, "super-undo"}})
        if (tutorial->IsShowing(type)) {
            driver.RunFor(0.6);
            return TapNamed(driver, name, 2);
        }
    return false;
}

bool TapTile(Driver& driver, const std::string& id) {
    auto tile = TileNamed(id);
    if (!tile || !tile->bg) return false;
    auto point = engine::ui::EventSystem::TapPoint(*tile->bg);
    if (!point) return false;
    TapAt(driver, *point);
    return true;
}

// Gets past what stands over the level: the how-to-play card, a continue screen.
bool ClearWayToBoard(Driver& driver) {
    Window current = Current();
    if (current == Window::HowToPlayPopup) return TapNamed(driver, "close", 2) || TapNamed(driver, "Play", 2);
    if (current == Window::OutOfSpaceScreen) return TapNamed(driver, "continue", 3);
    return false;
}

// Uses a power-up when no clearing order is left: the return of three, else the mixer.
bool UsePowerUp() {
    auto flow = GamePlayManager::instance;
    int before = flow->BottomCollectionTileCount();
    if (before > 0) {
        flow->OnCkickRetur3();
        if (flow->BottomCollectionTileCount() < before) return true;
    }
    int mixers = PlayerResourceManager::GetBalance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID);
    flow->OnClickShuffle();
    return PlayerResourceManager::GetBalance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID) < mixers ||
           flow->IsAnyPowerUpInAction();
}

// Plays the level being shown until it is won (the level-complete window is up, or the window is gone).
void Solve(Driver& driver) {
    auto started = driver.RunUntil([] { return Playing() || Current() == Window::HowToPlayPopup; }, SettleLimit);
    if (!started) throw CommandError("solve: no level is being played");
    int stuck = 0;
    for (int round = 0; round < 2000; ++round) {
        if (Won()) {
            driver.RunUntil([] { return Current() == Window::GameOverScreen; }, 3);
            return;
        }
        if (ClearWayToBoard(driver)) continue;
        if (!Playing()) {
            if (Current() == Window::GameOverScreen) return;
            if (!driver.RunUntil([] { return Playing() || Current() == Window::GameOverScreen; }, 5))
                throw CommandError("solve: the level stopped on " + WindowName(Current()));
            continue;
        }
        WaitForQuiet(driver);
        if (!Playing()) continue;
        if (FollowTutorial(driver)) continue;
        auto tiles = TilesInPlay();
        if (tiles.empty() && GamePlayManager::instance->bottomCollection.empty()) {
            driver.RunUntil([] { return !Playing(); }, 5);
            continue;
        }
        auto plan = TrayPlanner::Plan(tiles, GamePlayManager::instance->bottomCollection);
        if (plan && !plan->empty()) {
            // One tap at a time: the board answers each (coverage, golden tiles, tutorials) before the next.
            if (TapTile(driver, plan->front())) {
                stuck = 0;
                continue;
            }
        }
        if (UsePowerUp()) {
            driver.RunFor(1.2);
            continue;
        }
        if (++stuck > 20) throw CommandError("solve: no clearing order, and no power-up or continue helps");
        driver.RunFor(0.5);
    }
    throw CommandError("solve: the level did not end");
}

void Lose(Driver& driver) {
    if (!driver.RunUntil([] { return Playing(); }, SettleLimit)) throw CommandError("lose: no level is being played");
    for (int round = 0; round < 200; ++round) {
        if (Current() == Window::OutOfSpaceScreen) return;
        if (Current() == Window::HowToPlayPopup) {
            ClearWayToBoard(driver);
            continue;
        }
        if (!Playing()) throw CommandError("lose: the level stopped on " + WindowName(Current()));
        WaitForQuiet(driver);
        if (FollowTutorial(driver)) continue;
        if (GamePlayManager::instance->IsOutOfSpacePending()) {
            // The tray is full; done once its continue screen is up (or as soon as the bar has gone when the
            // game has no continue screen to show).
            driver.RunUntil([] { return Current() == Window::OutOfSpaceScreen; }, 3);
            return;
        }
        auto id = TrayPlanner::WorstTap(TilesInPlay(), GamePlayManager::instance->bottomCollection);
        if (id.empty() || !TapTile(driver, id)) driver.RunFor(0.2);
    }
    throw CommandError("lose: the tray did not fill");
}

engine::JsonValue SolveCommand(Driver& driver, const CommandLine& command) {
    command.Expect(0, "solve");
    Solve(driver);
    return {};
}

engine::JsonValue LoseCommand(Driver& driver, const CommandLine& command) {
    command.Expect(0, "lose");
    Lose(driver);
    return {};
}

engine::JsonValue PlayCommand(Driver& driver, const CommandLine& command) {
    command.Expect(1, "play N");
    int levels = static_cast<int>(command.Number(0, "N"));
    for (int won = 0; won < levels;) {
        Window current = Current();
        if (current == Window::Gameplay || current == Window::HowToPlayPopup) {
            auto level = GamePlayManager::instance;
            Solve(driver);
            ++won;
            if (!driver.RunUntil(
                    [level] { return Current() != Window::Gameplay || GamePlayManager::instance != level; },
                    SettleLimit))
                throw CommandError("play: no level-complete window opened after the win");
            continue;
        }
        // Claim and close whatever comes up, then on to the next level (by way of home where a level-complete
        // screen offers only that). A window's buttons may show only once its own animations have played, so
        // wait for whichever comes first.
        std::optional<engine::Vec2> point;
        driver.RunUntil(
            [&] {
                if (Current() == Window::Gameplay) return true;
                for (std::string_view name : {"claim", "close", "continue", "LevelPlayBtn", "home"}) {
                    auto target = engine::ui::EventSystem::FindTappable(name);
                    if (target && engine::ui::EventSystem::IsTappable(*target)) {
                        point = engine::ui::EventSystem::TapPoint(*target);
                        return true;
                    }
                }
                return false;
            },
            30);
        if (point) {
            TapAt(driver, *point);
            continue;
        }
        if (Current() != Window::Gameplay) throw CommandError("play: stuck on " + WindowName(Current()));
    }
    return {};
}

}  // namespace

void AddBoardProbes(Driver& driver) {
    driver.AddStateField("level", [] { return engine::JsonValue(GlobalVariables::HighestUnlockedLevel); });
    driver.AddStateField("levelKey", []() -> engine::JsonValue {
        if (!Playing()) return {};
        return engine::JsonValue(GlobalVariables::CurrentSelectedLevelKey);
    });
    driver.AddStateField("tray", []() -> engine::JsonValue {
        if (!GamePlayManager::instance || !BoardManager::instance) return {};
        auto tray = engine::JsonValue::Array();
        for (const auto& picture : GamePlayManager::instance->bottomCollection)
            tray.Push(engine::JsonValue(picture));
        return tray;
    });
    driver.AddStateField("tiles", []() -> engine::JsonValue {
        if (!BoardManager::instance) return {};
        auto list = engine::JsonValue::Array();
        auto board = BoardManager::instance;
        for (auto parent : {board->boardParent, board->gachaParent, board->return3Parent})
            for (auto& tile : parent->GetAllInChildren<TileEntity>()) {
                auto entry = engine::JsonValue::Object();
                entry.Set("id", engine::JsonValue(tile->tileId));
                entry.Set("picture", engine::JsonValue(tile->tileImageId));
                entry.Set("free", engine::JsonValue(tile->isInteractable));
                entry.Set("goldenParts", engine::JsonValue(tile->goldenTilePartCount));
                list.Push(std::move(entry));
            }
        return list;
    });
    driver.Commands().Add("solve", SolveCommand);
    driver.Commands().Add("lose", LoseCommand);
    driver.Commands().Add("play", PlayCommand);
}

}  // namespace Quillon::driver
