// The drawing budget: a frame of 150 tile pictures at 540 by 960 through the engine's painter, against
// a bare SDL loop drawing the same pictures, on the same renderer in the same run; and the still-screen
// budget: what a second of a screen where nothing moves costs, and a second of it minimised.

#include <benchmark/benchmark.h>
#include <time.h>

#include <fmt/format.h>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "Budgets.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/ContentFiles.h"
#include "engine/device/FrameHost.h"
#include "engine/device/LifeCycle.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/World.h"
#include "engine/sdl/BareFrame.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace lumo::bench {
namespace {

using namespace engine;

constexpr int Width = 540, Height = 960, Tiles = 150, Columns = 10;
const std::filesystem::path Content = LUMO_SOURCE_CONTENT;

// Built on the first call and kept until the program exits, so the drawing and still-screen
// benchmarks run on one SDL system.
sdl::SdlSystem& System() {
    static sdl::SdlSystem system(sdl::SdlSystem::Video::Offscreen);
    return system;
}

// A directory is listed in no fixed order, so the names are sorted before the cut; otherwise two
// runs could draw different pictures.
std::vector<std::string> TilePictures() {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(Content / "art/tiles"))
        if (entry.path().extension() == ".svg") names.push_back("art/tiles/" + entry.path().stem().string());
    std::sort(names.begin(), names.end());
    // With the full 24 names, 150 tiles go round the list six times and the first six pictures
    // appear a seventh time.
    names.resize(std::min<std::size_t>(names.size(), 24));
    return names;
}

// Where tile i lies on the canvas: a board of 10 columns and 15 rows, 110 units a tile.
Rect TileRect(int i) {
    // Tiles are 100 by 120 with a gap of 10 both ways, so rows are 130 apart. Tile 37 is in column
    // 7 and row 3, which puts it at 810, 690.
    return {40 + 110.0f * static_cast<float>(i % Columns), 300 + 130.0f * static_cast<float>(i / Columns), 100, 120};
}

// Builds one batch per tile, each naming its own picture, so neighbouring tiles change texture.
// The list of pictures must not be empty, because the index wraps by its size.
render::DrawList BoardFrame(const std::vector<std::string>& pictures) {
    render::DrawList frame;
    for (int i = 0; i < Tiles; ++i) {
        Rect r = TileRect(i);
        render::TriangleBatch batch;
        batch.picture = pictures[i % pictures.size()];
        batch.pictureSize = {r.width, r.height};
        Color white = Color::White();
        batch.vertices = {{{r.x, r.y}, {0, 0}, white},
                          {{r.x + r.width, r.y}, {1, 0}, white},
                          {{r.x + r.width, r.y + r.height}, {1, 1}, white},
                          {{r.x, r.y + r.height}, {0, 1}, white}};
        // Two triangles share the diagonal from corner 0 to corner 2 and together cover the tile.
        batch.indices = {0, 1, 2, 0, 2, 3};
        frame.Triangles(std::move(batch));
    }
    return frame;
}

// The bare frame draws through the canvas's renderer, so it is declared after the canvas: members
// are destroyed in reverse order, and it goes first.
struct Setup {
    std::unique_ptr<sdl::OffscreenCanvas> canvas;
    std::unique_ptr<sdl::BareFrame> bare;
    render::DrawList frame;
};

// One canvas per renderer driver, shared by its painter and bare benchmarks.
Setup* SetupFor(const std::string& driver, std::string& error) {
    System();  // first, so that SDL outlives the canvases at exit
    static std::map<std::string, std::unique_ptr<Setup>> setups;
    // A reference to the map's slot, so filling or clearing it below changes what the next call
    // for this driver finds.
    auto& setup = setups[driver];
    if (setup) return setup.get();
    try {
        setup = std::make_unique<Setup>();
        auto locate = LocateIn(Content, {".svg", ".png"});
        setup->canvas = std::make_unique<sdl::OffscreenCanvas>(Width, Height, locate, driver);
        auto pictures = TilePictures();
        setup->frame = BoardFrame(pictures);
        auto box = render::Letterbox::Fit(Width, Height);
        std::vector<sdl::BareFrame::Picture> placed;
        for (int i = 0; i < Tiles; ++i) {
            Rect r = TileRect(i);
            // On the canvas y grows upwards, so a tile's top edge is at y plus its height.
            // Positions and sizes are turned into pixels here, once, which keeps that arithmetic
            // out of the bare loop's timing.
            Vec2 topLeft = box.ToPixels({r.x, r.y + r.height});
            placed.push_back(
                {pictures[i % pictures.size()], {topLeft.x, topLeft.y, r.width * box.scale, r.height * box.scale}});
        }
        setup->bare = std::make_unique<sdl::BareFrame>(setup->canvas->Renderer(), locate, std::move(placed));
    } catch (const std::exception& failure) {
        error = failure.what();
        // Clearing the slot drops a half-built setup; a later call then tries again instead of
        // being handed it.
        setup.reset();
        return nullptr;
    }
    return setup.get();
}

// The painter's frame and the bare loop's in turn, so that a busy machine slows both alike; the
// figures are the medians of each.
void Drawing(benchmark::State& state, const std::string& driver) {
    std::string error;
    Setup* setup = SetupFor(driver, error);
    // Leaving here sets no counters, so Ratio finds no figure for this driver and its budget
    // counts as not measured.
    if (!setup) return state.SkipWithError(error.c_str());
    auto& painter = setup->canvas->Painter();
    setup->frame.Replay(painter);  // rasterise once, as the game would have
    using Clock = std::chrono::steady_clock;
    std::vector<double> painterTimes, bareTimes;
    for (auto _ : state) {
        auto start = Clock::now();
        setup->frame.Replay(painter);
        // Waits for the renderer to finish the painter's work before the clock is read. Without
        // it, queued drawing would be charged to the bare loop that follows.
        sdl::Finish(setup->canvas->Renderer());
        auto middle = Clock::now();
        setup->bare->Draw();
        sdl::Finish(setup->canvas->Renderer());
        auto end = Clock::now();
        painterTimes.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
        bareTimes.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
    }
    // Sorts in place and takes the middle sample, or the upper of the two middle ones: the third
    // of four. A few slow frames therefore hardly move the figure. No samples give 0, which Ratio
    // refuses as a divisor.
    auto median = [](std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        return times.empty() ? 0.0 : times[times.size() / 2];
    };
    state.counters["painter_ms"] = median(painterTimes);
    state.counters["bare_ms"] = median(bareTimes);
}

// Real time is used because drawing may be done outside this thread's CPU time. The library adds
// these settings to the benchmark's name, so Ratio looks it up by the prefix "Drawing/opengl".
BENCHMARK_CAPTURE(Drawing, opengl, std::string("opengl"))->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(Drawing, software, std::string("software"))->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Counts the CPU time of the whole process, its other threads included, so work done off the main
// thread shows up too.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The real loop on a board that does not move: after it settles, a second in which nothing is drawn;
// then the window minimised for a second, in which no frame runs at all.
void StillScreen(benchmark::State& state) {
    System();
    for (auto _ : state) {
        sdl::Window window({.visible = false, .size = {Width, Height}});
        sdl::SdlPainter painter(window.Renderer(), LocateIn(Content, {".svg", ".png"}));
        audio::HeadlessAudioDevice sound(audio::ClipsIn(Content));
        device::HeadlessDevice machine;
        device::FrameHost host(painter, sound, machine, {});
        device::LifeCycle life(host.WorldHooks());
        sdl::EventPump events(window, host, life);

        // With anchors and pivots at 0, 0, the positions from TileRect count from the root's lower
        // left corner, which gives the same board as the drawing benchmark.
        auto root = Object::Create("Canvas");
        root->Rect().SetAnchors({0, 0}, {0, 0});
        root->Rect().SetPivot({0, 0});
        root->Rect().SetSizeDelta({1170, 2532});
        root->Add<ui::Canvas>();
        auto pictures = TilePictures();
        for (int i = 0; i < Tiles; ++i) {
            auto tile = Object::Create("tile", root);
            Rect r = TileRect(i);
            tile->Rect().SetAnchors({0, 0}, {0, 0});
            tile->Rect().SetPivot({0, 0});
            tile->Rect().SetAnchoredPosition({r.x, r.y});
            tile->Rect().SetSizeDelta({r.width, r.height});
            tile->Add<ui::Image>()->picture = pictures[i % pictures.size()];
        }

        // Settling, then a still second, then a minimised one.
        using Wall = std::chrono::steady_clock;
        // The deadlines are fixed from one starting moment: 0.8, 1.8 and 2.8 seconds after the
        // scene is built.
        auto settleEnd = Wall::now() + std::chrono::milliseconds(800);
        auto stillEnd = settleEnd + std::chrono::seconds(1);
        auto end = stillEnd + std::chrono::seconds(1);
        enum class Stage { Settling, Still, Minimised } stage = Stage::Settling;
        int drawnBefore = 0, framesRun = 0, runBefore = 0;
        double cpuBefore = 0;
        // Closes the stage being left, then takes new starting figures for the next. The still
        // second is read before Minimised is called and the baselines are taken after it, so the
        // cost of minimising falls in neither stage.
        auto next = [&](Stage to) {
            if (to == Stage::Minimised) {
                state.counters["frames_drawn"] = host.FramesDrawn() - drawnBefore;
                // The stage lasts about one second, so CPU seconds times 100 is a percentage of
                // one core: 0.004 seconds gives 0.4.
                state.counters["cpu_percent"] = (ProcessCpuSeconds() - cpuBefore) * 100;
                life.Minimised();
            }
            stage = to;
            drawnBefore = host.FramesDrawn();
            runBefore = framesRun;
            cpuBefore = ProcessCpuSeconds();
        };
        sdl::DesktopLoop::Run(events, {
                                          .frame =
                                              [&](double seconds) {
                                                  ++framesRun;
                                                  return host.RunFrame(seconds);
                                              },
                                          .paused = [&] { return life.Paused(); },
                                          .done =
                                              [&] {
                                                  // The stages change here and not in the frame
                                                  // callback, because no frame runs once the window is
                                                  // minimised.
                                                  auto now = Wall::now();
                                                  if (stage == Stage::Settling && now >= settleEnd) next(Stage::Still);
                                                  if (stage == Stage::Still && now >= stillEnd) next(Stage::Minimised);
                                                  return now >= end;
                                              },
                                      });
        // The last stage has no later call of next to close it, so its figures are read once the
        // loop has ended.
        state.counters["minimised_frames_run"] = framesRun - runBefore;
        state.counters["minimised_frames_drawn"] = host.FramesDrawn() - drawnBefore;
        state.counters["minimised_cpu_percent"] = (ProcessCpuSeconds() - cpuBefore) * 100;
        life.Restored();
        // The world is shared state that outlives this iteration, so it is emptied while the
        // painter and host its objects were drawn with still exist.
        Object::Destroy(root);
        World::Reset();
    }
}
// One iteration already takes nearly three seconds, and a further one would overwrite the
// counters.
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes the counter from the first benchmark, in name order, that starts with the prefix and has
// it. Answers nothing when that benchmark was not run or was skipped.
std::optional<double> Counter(const Results& results, const std::string& prefix, const std::string& name) {
    for (auto& [benchmark, result] : results)
        if (benchmark.rfind(prefix, 0) == 0)
            if (auto found = result.counters.find(name); found != result.counters.end()) return found->second;
    return std::nullopt;
}

std::optional<std::pair<std::string, bool>> Ratio(const Results& results, const std::string& driver) {
    auto painter = Counter(results, "Drawing/" + driver, "painter_ms");
    auto bare = Counter(results, "Drawing/" + driver, "bare_ms");
    if (!painter || !bare || *bare <= 0) return std::nullopt;
    double ratio = *painter / *bare;
    // The unrounded ratio is judged and 1.3 itself passes: 2.60 against 2.00 is within budget,
    // while 1.304 is not, though it prints as 1.30x.
    return std::pair{fmt::format("{:.2f} ms vs {:.2f} ms: {:.2f}x", *painter, *bare, ratio), ratio <= 1.3};
}

// One initialiser registers the budgets in order, each AddBudget having to answer true for the
// next to run. The functions only look at results later, when they are called with them.
const bool budgets =
    AddBudget({"drawing 150 tiles at 540x960, opengl", "1.3x the bare SDL loop",
               [](const Results& r) { return Ratio(r, "opengl"); }}) &&
    AddBudget({"drawing 150 tiles at 540x960, software", "1.3x the bare SDL loop",
               [](const Results& r) { return Ratio(r, "software"); }}) &&
    AddBudget({"still screen: frames drawn in a second", "0",
               [](const Results& r) -> std::optional<std::pair<std::string, bool>> {
                   auto frames = Counter(r, "StillScreen", "frames_drawn");
                   if (!frames) return std::nullopt;
                   return std::pair{fmt::format("{:.0f}", *frames), *frames == 0};
               }}) &&
    AddBudget({"still screen: CPU over that second", "under 1% of a core",
               [](const Results& r) -> std::optional<std::pair<std::string, bool>> {
                   auto cpu = Counter(r, "StillScreen", "cpu_percent");
                   if (!cpu) return std::nullopt;
                   return std::pair{fmt::format("{:.2f}%", *cpu), *cpu < 1};
               }}) &&
    AddBudget(
        {"minimised: frames run and drawn in a second", "none drawn",
         [](const Results& r) -> std::optional<std::pair<std::string, bool>> {
             auto run = Counter(r, "StillScreen", "minimised_frames_run");
             auto drawn = Counter(r, "StillScreen", "minimised_frames_drawn");
             auto cpu = Counter(r, "StillScreen", "minimised_cpu_percent");
             if (!run || !drawn || !cpu) return std::nullopt;
             // Only the frames drawn decide the verdict; the frames run and the CPU share are
             // printed for the reader.
             return std::pair{fmt::format("{:.0f} run, {:.0f} drawn, {:.2f}% CPU", *run, *drawn, *cpu), *drawn == 0};
         }});

}  // namespace
}  // namespace lumo::bench
