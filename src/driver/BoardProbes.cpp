#include "driver/BoardProbes.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/build/BoardManager.h"
#include "board/level/GamePlayManager.h"
#include "board/level/TrayPlanner.h"
#include "board/powerups/PowerupTutorialHandler.h"
#include "board/tiles/GachaTile.h"
#include "board/tiles/TileEntity.h"
#include "driver/Driver.h"
#include "driver/UiQueries.h"
#include "economy/resources/PlayerResourceManager.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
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
    SettledTarget settled;
    driver.RunUntil(
        [&] {
            point = settled.Point(FindPlayerTappable(name).Get());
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

constexpr std::pair<PowerUpType, const char*> PowerUpNames[] = {
    {PowerUpType::Undo, "undo"}, {PowerUpType::Mixer, "mixer"}, {PowerUpType::Super_Undo, "super-undo"}};

// The power-up whose tutorial is on screen, by its button's name; empty when none is.
std::string ShowingTutorial() {
    auto tutorial = PowerupTutorialHandler::Instance;
    if (!tutorial) return {};
    for (auto [type, name] : PowerUpNames)
        if (tutorial->IsShowing(type)) return name;
    return {};
}

// A power-up tutorial on screen is followed by tapping its lifted button.
bool FollowTutorial(Driver& driver) {
    auto name = ShowingTutorial();
    if (name.empty()) return false;
    driver.RunFor(0.6);
    return TapNamed(driver, name, 2);
}

bool TapTile(Driver& driver, const std::string& id) {
    auto tile = TileNamed(id);
    if (!tile || !tile->bg) return false;
    auto point = PlayerTapPoint(*tile->bg);
    if (!point) return false;
    TapAt(driver, *point);
    return true;
}

// Gets past what stands over the level: the how-to-play card, a continue screen.
bool ClearWayToBoard(Driver& driver) {
    Window current = Current();
    if (current == Window::HowToPlayPopup) return TapNamed(driver, "close", 2) || TapNamed(driver, "Play", 2);
    if (current == Window::OutOfSpaceScreen)
        return TapNamed(driver, "continue", 3) || TapNamed(driver, "continue-daily", 3);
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

// Plays the level being shown until it is won (the level-complete window is up, or the window is gone);
// with `boardOnly`, until the board being played is cleared and the level's next one is built and quiet.
void Solve(Driver& driver, bool boardOnly = false) {
    auto started = driver.RunUntil([] { return Playing() || Current() == Window::HowToPlayPopup; }, SettleLimit);
    if (!started) throw CommandError("solve: no level is being played");
    const std::string board = GlobalVariables::CurrentLoadedLevelKey;
    int stuck = 0;
    for (int round = 0; round < 2000; ++round) {
        if (boardOnly && Playing() && GlobalVariables::CurrentLoadedLevelKey != board) {
            WaitForQuiet(driver);
            return;
        }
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

// Taps tiles that clear nothing until the tray holds `count`, and stops there or as soon as a power-up
// tutorial comes up, so a journey can watch what a filling tray brings.
int Fill(Driver& driver, int count) {
    if (!driver.RunUntil([] { return Playing(); }, SettleLimit)) throw CommandError("fill: no level is being played");
    for (int round = 0; round < 200; ++round) {
        if (!Playing()) throw CommandError("fill: the level stopped on " + WindowName(Current()));
        WaitForQuiet(driver);
        if (!ShowingTutorial().empty() || GamePlayManager::instance->BottomCollectionTileCount() >= count)
            return GamePlayManager::instance->BottomCollectionTileCount();
        auto id = TrayPlanner::WorstTap(TilesInPlay(), GamePlayManager::instance->bottomCollection);
        if (id.empty() || !TapTile(driver, id)) driver.RunFor(0.2);
    }
    throw CommandError("fill: the tray did not fill");
}

engine::JsonValue FillCommand(Driver& driver, const CommandLine& command) {
    command.Expect(1, "fill N");
    int count = static_cast<int>(command.Number(0, "N"));
    if (count < 1 || count > 7) throw CommandError("fill: N must lie between 1 and 7");
    auto answer = engine::JsonValue::Object();
    answer.Set("tray", Fill(driver, count));
    return answer;
}

engine::JsonValue SolveCommand(Driver& driver, const CommandLine& command) {
    if (command.args.size() > 1 || (command.args.size() == 1 && command.args[0] != "board"))
        throw CommandError("usage: solve [board]");
    Solve(driver, command.args.size() == 1);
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
    // Past the last level the game plays that level again and unlocks nothing: those wins are counted
    // apart, so that a run that reached the end says so.
    int replays = 0;
    for (int won = 0; won < levels;) {
        Window current = Current();
        if (current == Window::Gameplay || current == Window::HowToPlayPopup) {
            auto level = GamePlayManager::instance;
            int highest = GlobalVariables::HighestUnlockedLevel;
            Solve(driver);
            ++won;
            if (GlobalVariables::HighestUnlockedLevel == highest && highest > QuillonConfig::LAST_LEVEL_IN_GAME)
                ++replays;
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
        constexpr std::string_view Ways[] = {"claim", "close", "continue", "LevelPlayBtn", "home"};
        SettledTarget settled[std::size(Ways)];
        driver.RunUntil(
            [&] {
                if (Current() == Window::Gameplay) return true;
                for (std::size_t way = 0; way < std::size(Ways); ++way) {
                    point = settled[way].Point(FindPlayerTappable(Ways[way]).Get());
                    if (point) return true;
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
    auto answer = engine::JsonValue::Object();
    answer.Set("level", GlobalVariables::HighestUnlockedLevel);
    if (replays > 0) {
        answer.Set("lastLevelReplays", replays);
        answer.Set("note", engine::JsonValue(fmt::format("level {} is the last level: {} of the wins played it again",
                                                         QuillonConfig::LAST_LEVEL_IN_GAME, replays)));
    }
    return answer;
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
    // The board in numbers: its tiles, those of them in stacks, and those carrying golden parts.
    driver.AddStateField("board", []() -> engine::JsonValue {
        auto board = BoardManager::instance;
        if (!board) return {};
        int tiles = 0, stacked = 0, golden = 0;
        for (auto parent : {board->boardParent, board->gachaParent, board->return3Parent})
            for (auto& tile : parent->GetAllInChildren<TileEntity>()) {
                ++tiles;
                stacked += parent == board->gachaParent ? 1 : 0;
                golden += tile->goldenTilePartCount > 0 ? 1 : 0;
            }
        auto answer = engine::JsonValue::Object();
        answer.Set("tiles", tiles);
        answer.Set("stacks", stacked);
        answer.Set("golden", golden);
        return answer;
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
    // Golden tiles taken towards the golden stage, the level being played included once it is won.
    driver.AddStateField("golden", []() -> engine::JsonValue {
        auto storage = StorageManager::Instance();
        return storage ? engine::JsonValue(storage->CurrentGoldenTileCount()) : engine::JsonValue();
    });
    driver.AddStateField("tutorial", []() -> engine::JsonValue {
        auto name = ShowingTutorial();
        return name.empty() ? engine::JsonValue() : engine::JsonValue(name);
    });
    driver.Commands().Add("fill", FillCommand);
    driver.Commands().Add("solve", SolveCommand);
    driver.Commands().Add("lose", LoseCommand);
    driver.Commands().Add("play", PlayCommand);
}

}  // namespace Quillon::driver
