// The start-up budgets: the real program, started as a child process on the offscreen video driver
// with LUMO_STARTUP_REPORT, reports when its first frame was drawn and when its first window was shown,
// both from its own process start. A new player's data folder is empty (Gameplay comes first); a
// returning player's is seeded by the driver (--level 12, so MainNavigation comes first).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>
#include <filesystem>
#include <optional>
#include <string>

#include "Budgets.h"
#include "Child.h"

namespace {

using lumo::bench::AddBudget;
using lumo::bench::ReadReport;
using lumo::bench::Results;
using lumo::bench::RunChild;

// One start of the game per iteration, each on a fresh copy of the player's data folder.
void Startup(benchmark::State& state, bool returning) {
    auto root = std::filesystem::temp_directory_path() /
                fmt::format("lumo-bench-startup-{}-{}", ::getpid(), returning ? "returning" : "new");
    auto seeded = root / "seeded";
    auto data = root / "data";
    auto reportFile = root / "report.txt";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(seeded);
    if (returning && RunChild(LUMO_DRIVE_PROGRAM, {"--data-dir", seeded.string(), "--level", "12"},
                              {"SDL_VIDEODRIVER=dummy"}, "quit\n") != 0) {
        state.SkipWithError("lumo-drive could not seed a returning player");
        return;
    }
    double frameSum = 0, windowSum = 0;
    std::string firstWindow;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::filesystem::copy(seeded, data, std::filesystem::copy_options::recursive);
        std::filesystem::remove(reportFile);
        state.ResumeTiming();
        int status = RunChild(
            LUMO_PROGRAM, {"--data-dir", data.string()},
            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LUMO_STARTUP_REPORT=" + reportFile.string()});
        auto report = ReadReport(reportFile);
        if (status != 0 || !report.count("first_window_ms")) {
            state.SkipWithError(fmt::format("lumo exited with {} and no report", status).c_str());
            break;
        }
        frameSum += std::stod(report["first_frame_ms"]);
        windowSum += std::stod(report["first_window_ms"]);
        firstWindow = report["first_window"];
    }
    std::filesystem::remove_all(root);
    state.counters["first_frame_ms"] = benchmark::Counter(frameSum, benchmark::Counter::kAvgIterations);
    state.counters["first_window_ms"] = benchmark::Counter(windowSum, benchmark::Counter::kAvgIterations);
    // Which window came first, so a figure is never read for the wrong kind of start.
    state.counters["first_window_is_home"] = firstWindow == "MainNavigation" ? 1 : 0;
    state.SetLabel(firstWindow);
}

BENCHMARK_CAPTURE(Startup, NewPlayer, false)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Startup, ReturningPlayer, true)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

std::optional<std::pair<std::string, bool>> Figure(const Results& results, const std::string& name, const char* counter,
                                                   double budgetMs, bool home) {
    // The name carries the run's options after the case ("").
    auto found = results.lower_bound(name);
    if (found == results.end() || found->first.rfind(name, 0) != 0 || !found->second.counters.count(counter))
        return std::nullopt;
    const auto& counters = found->second.counters;
    // A start that opened the other window measured something else.
    if (counters.count("first_window_is_home") && (counters.at("first_window_is_home") != 0) != home)
        return std::pair<std::string, bool>{"wrong first window", false};
    double ms = counters.at(counter);
    return std::pair<std::string, bool>{fmt::format("{:.0f} ms", ms), ms <= budgetMs};
}

const bool budgets =
    AddBudget({"start to first frame, new player", "200 ms",
               [](const Results& r) { return Figure(r, "Startup/NewPlayer", "first_frame_ms", 200, false); }}) &&
    AddBudget({"start to first window, new player", "1.5 s, of which 1 s is the launch's own wait",
               [](const Results& r) { return Figure(r, "Startup/NewPlayer", "first_window_ms", 1500, false); }}) &&
    AddBudget({"start to first frame, returning player", "200 ms",
               [](const Results& r) { return Figure(r, "Startup/ReturningPlayer", "first_frame_ms", 200, true); }}) &&
    AddBudget({"start to first window, returning player", "1.5 s, of which 1 s is the launch's own wait",
               [](const Results& r) { return Figure(r, "Startup/ReturningPlayer", "first_window_ms", 1500, true); }});

}  // namespace
