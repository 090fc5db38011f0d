// The board's budgets: the longest frame while a 150-tile board is built (from the build call to the
// moment it settles), and the game logic of one frame while that board is played (taps, flights and the
// coverage runs they start), without drawing.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "Budgets.h"
#include "board/build/BoardManager.h"
#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/grid/GridManager.h"
#include "board/tiles/BlockingAlgo.h"
#include "board/tiles/BoardTemplates.h"
#include "board/tiles/SpriteHolder.h"
#include "board/tiles/TileEntity.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/events/QuillEventHandler.h"

namespace lumo::bench {
namespace {

using namespace Quillon;
using Clock = std::chrono::steady_clock;
// Game time moves by a sixtieth of a second per frame, however long the frame takes to compute.
constexpr double kFrame = 1.0 / 60.0;
constexpr char kKey[] = "2_1";  // a level without golden tiles, so no preferences are needed

// 150 tiles on 5 layers of 30, each layer shifted by one cell so that every layer covers the one below,
// and a vertical stack of 3 on each side: 156 tiles in all.
std::shared_ptr<LevelData> Level() {
    auto data = std::make_shared<LevelData>();
    data->gridSO = GridSO::AllAnchors();
    LevelDataSO::Placements placements;
    for (int layer = 0; layer < 5; ++layer)
        for (int i = 0; i < 30; ++i) {
            // Five rows of six tiles, two cells apart, with the shift taken from the layer's two
            // lowest bits. Tile 8 on layer 3 lands on row 1 * 2 + 1 = 3 and column 2 * 2 + 1 = 5.
            // Rows stay within 0 to 9 and columns within 0 to 11.
            const int row = (i / 6) * 2 + layer % 2, column = (i % 6) * 2 + layer / 2 % 2;
            placements.push_back(
                {static_cast<std::uint8_t>(layer), data->gridSO.GetByteIndex(GridSO::Address(row, column))});
        }
    data->normalLeveldataSO.AddKeyAndValues(kKey, placements);
    data->gachaLevelDataSO.AddKeyAndValues(kKey, {-2, 3, 3});
    // Ten equal entries in each list, so the choice among them makes no difference to the board.
    for (int i = 0; i < 10; ++i) {
        data->curves.difficultyCurveForMainLevels.AddValue({12, 4});
        data->curves.levelToDifficultyCurveMapperSO.AddValue(0);
        for (auto& gear : data->curves.difficultyCurveListForSubLevels)
            gear.AddValue({12, 4});
    }
    return data;
}

struct Scene {
    engine::Ref<BoardManager> board;
    engine::Ref<DifficultyCurvesManager> curves;
};

// Starts from nothing on each call. The world, the input, the event listeners and the templates
// are global and would otherwise carry over from the round before.
Scene Open(const std::shared_ptr<LevelData>& data) {
    engine::World::Reset();
    engine::ui::EventSystem::Current().Reset();
    EventSystem::QuillEventHandler::CleanUpTable();
    // Has to come before the registration below, which it would otherwise wipe out.
    engine::Templates::Clear();
    RegisterBoardTemplates();
    auto canvas = engine::Object::Create("Canvas");
    canvas->Rect().SetAnchors({0, 0}, {0, 0});
    canvas->Rect().SetPivot({0, 0});
    canvas->Rect().SetSizeDelta({1170, 2532});
    canvas->Add<engine::ui::Canvas>();
    auto place = [&](const char* name, engine::Vec2 at, engine::Vec2 size) {
        auto object = engine::Object::Create(name, canvas);
        object->Rect().SetAnchor({0, 0});
        object->Rect().SetAnchoredPosition(at);
        object->Rect().SetSizeDelta(size);
        return object;
    };
    Scene scene;
    // Lives until the function returns, so it spans every service added and every field set below.
    engine::Construction construction;
    auto services = engine::Object::Create("Board", canvas);
    services->Add<GridManager>()->levelData = data;
    scene.curves = services->Add<DifficultyCurvesManager>();
    // A copy, because the build benchmark uses one level data for all its rounds and a change to
    // the curves in one must not reach the next.
    scene.curves->curves = std::make_shared<DifficultyCurveSet>(data->curves);
    services->Add<BlockingAlgo>();
    services->Add<SpriteHolder>();
    scene.board = services->Add<BoardManager>();
    scene.board->boardParent = place("board", {585, 1700}, {1120, 1120});
    scene.board->gachaParent = place("stacks", {585, 900}, {1120, 300});
    scene.board->return3Parent = place("return3", {585, 650}, {480, 160});
    return scene;
}

double Milliseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// The frame that builds the board and every frame up to its settling; the figure is the longest.
void BoardBuild(benchmark::State& state) {
    // Keeps the cost of writing log lines out of the figures.
    engine::Log::SetEnabled(false);
    const auto data = Level();
    double longest = 0;
    for (auto _ : state) {
        auto scene = Open(data);
        // Run before the clock is read, so the work of the components' first frames is not charged
        // to the build.
        engine::World::RunFrames(2);
        scene.curves->SetGearsUsingLevelNumberBeforeGeneratingTiles(kKey);
        auto start = Clock::now();
        scene.board->InitializeNewBoard(kKey);
        engine::World::RunFrame(kFrame);
        // The build call and the frame after it count as one, so the first sample holds both.
        double worst = Milliseconds(start);
        // 70 frames are about 1.17 seconds of game time, which is meant to cover the settling. If
        // the board takes longer to settle, this number and the waits in BoardPlay have to grow
        // with it.
        for (int frame = 0; frame < 70; ++frame) {
            start = Clock::now();
            engine::World::RunFrame(kFrame);
            worst = std::max(worst, Milliseconds(start));
        }
        longest = std::max(longest, worst);
        // Rewritten in each round from the running maximum, so the value left at the end covers
        // them all. The benchmark's own time also includes opening the scene, which is why the
        // budget reads this counter.
        state.counters["longest_ms"] = longest;
    }
    engine::World::Reset();
}
// The fixed count becomes part of the reported name, "BoardBuild/iterations:10/real_time", which
// the budget below looks up exactly. Change both together.
BENCHMARK(BoardBuild)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// A settled board played: a free tile tapped every sixth frame; the figure is the mean frame.
void BoardPlay(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    auto scene = Open(Level());
    engine::World::RunFrames(2);
    scene.curves->SetGearsUsingLevelNumberBeforeGeneratingTiles(kKey);
    scene.board->InitializeNewBoard(kKey);
    engine::World::RunFrames(70);
    // Sits beside the board's parent and not under it, so the search for free tiles does not find
    // a tapped tile again.
    auto tray = engine::Object::Create("tray", scene.board->boardParent->Parent());
    int frame = 0;
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        if (++frame % 6 == 0) {
            // The tray keeps tiles out of play, as a cleared triple does.
            bool tapped = false;
            for (const auto& tile : scene.board->boardParent->GetAllInChildren<TileEntity>()) {
                // The first free tile in the search order is taken, with no random choice.
                if (!tile->isInteractable) continue;
                tile->SetPositionForMovingToBottomCollection(tray, tile->Rect().WorldPosition());
                tile->TweenAnchoredPosition({0, 0}, true);
                scene.board->OnClickTileEntity(tile->tileImageId, tile->Rect().WorldPosition(), false, tile);
                tapped = true;
                break;
            }
            if (!tapped) {
                // No free tile is left, so the board is cleared and built anew. The pause keeps
                // this out of the benchmark's time; the frame figure has its own clock, which
                // starts only further down.
                state.PauseTiming();
                for (const auto& child : tray->Children())
                    engine::Object::Destroy(child);
                scene.board->InitializeNewBoard(kKey);
                engine::World::RunFrames(70);
                state.ResumeTiming();
            }
        }
        // Started after the tap is handled, so the mean is that of the world's frame alone.
        const auto start = Clock::now();
        engine::World::RunFrame(kFrame);
        total += Milliseconds(start);
        ++frames;
    }
    state.counters["frame_ms"] = frames ? total / frames : 0;
    engine::World::Reset();
}
BENCHMARK(BoardPlay)->Iterations(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Needs the full reported name. The result is empty when the benchmark was filtered out, failed or
// set no such counter, and the report then prints "not measured".
std::optional<double> CounterOf(const Results& results, const std::string& name, const std::string& counter) {
    const auto found = results.find(name);
    if (found == results.end()) return std::nullopt;
    const auto value = found->second.counters.find(counter);
    if (value == found->second.counters.end()) return std::nullopt;
    return value->second;
}

// Registered before main, like any static initialiser; the second follows because AddBudget
// returns true. The limit itself is still within budget, and the unrounded value is compared:
// 33.004 prints as "33.00 ms" and yet counts as over.
const bool budgets = AddBudget({"longest frame while a 150-tile board is built", "33 ms",
                                [](const Results& r) -> std::optional<std::pair<std::string, bool>> {
                                    const auto ms = CounterOf(r, "BoardBuild/iterations:10/real_time", "longest_ms");
                                    if (!ms) return std::nullopt;
                                    return std::pair{fmt::format("{:.2f} ms", *ms), *ms <= 33};
                                }}) &&
                     AddBudget({"game logic of a frame on a 150-tile board", "0.5 ms",
                                [](const Results& r) -> std::optional<std::pair<std::string, bool>> {
                                    const auto ms = CounterOf(r, "BoardPlay/iterations:3000/real_time", "frame_ms");
                                    if (!ms) return std::nullopt;
                                    return std::pair{fmt::format("{:.3f} ms", *ms), *ms <= 0.5};
                                }});

}  // namespace
}  // namespace lumo::bench
