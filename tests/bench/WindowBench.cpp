// The budgets that need the whole game: the longest frame while each home tab and each window of the
// window map opens, from the request until the screen is still, on the opengl and the software renderer;
// and the memory of a game on the software renderer, with its growth over 500 won levels. Each runs in a
// child lumo-bench (GameRun.h), so that neither renderer nor another benchmark shares its process.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Budgets.h"
#include "Child.h"

namespace lumo::bench {
namespace {

constexpr double FrameBudgetMs = 33;
constexpr double MemoryBudgetKib = 80 * 1024;
constexpr double GrowthAllowanceKib = 2048;  // a few pages of allocator slack, as the long-play test allows

struct WindowFigures {
    double longestMs = -1;
    std::string worst;
};
std::map<std::string, WindowFigures>& Worst() {
    static std::map<std::string, WindowFigures> worst;
    return worst;
}

std::filesystem::path ReportFile(const std::string& what) {
    return std::filesystem::temp_directory_path() / fmt::format("lumo-bench-{}-{}.txt", what, ::getpid());
}

// Runs `lumo-bench --game ARGS... REPORT` and answers its report, or nothing after naming the failure.
std::optional<std::map<std::string, std::string>> RunGame(benchmark::State& state, std::vector<std::string> args,
                                                          const std::string& what) {
    const auto file = ReportFile(what);
    std::filesystem::remove(file);
    args.insert(args.begin(), "--game");
    args.push_back(file.string());
    const int status = RunChild(ThisProgram().string(), args, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    auto report = ReadReport(file);
    std::filesystem::remove(file);
    if (status != 0 || report.empty()) {
        state.SkipWithError(fmt::format("the game run exited with {}", status).c_str());
        return std::nullopt;
    }
    return report;
}

// Prints each window's longest frame, the slowest first.
void WindowFrames(benchmark::State& state, const std::string& renderer) {
    for (auto _ : state) {
        auto report = RunGame(state, {"windows", renderer}, "windows-" + renderer);
        if (!report) return;
        std::vector<std::pair<double, std::string>> frames;
        std::map<std::string, std::string> skipped;
        double errors = 0;
        for (const auto& [key, value] : *report) {
            if (key.rfind("frame:", 0) == 0) frames.emplace_back(std::stod(value), key.substr(6));
            if (key.rfind("skipped:", 0) == 0) skipped[key.substr(8)] = value;
            if (key.rfind("errors:", 0) == 0) errors += std::stod(value);
        }
        std::sort(frames.rbegin(), frames.rend());
        std::printf("\nlongest frame while each window opens, %s renderer at 540x960 (budget %.0f ms)\n",
                    renderer.c_str(), FrameBudgetMs);
        for (const auto& [ms, name] : frames)
            std::printf("  %-28s %5.0f ms%s\n", name.c_str(), ms, ms > FrameBudgetMs ? "  OVER" : "");
        for (const auto& [name, reason] : skipped)
            std::printf("  %-28s not measured: %s\n", name.c_str(), reason.c_str());
        std::fflush(stdout);
        auto& worst = Worst()[renderer];
        if (!frames.empty()) worst = {frames.front().first, frames.front().second};
        state.counters["longest_ms"] = worst.longestMs;
        state.counters["windows"] = static_cast<double>(frames.size());
        state.counters["not_measured"] = static_cast<double>(skipped.size());
        state.counters["game_errors"] = errors;
    }
}
BENCHMARK_CAPTURE(WindowFrames, opengl, std::string("opengl"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WindowFrames, software, std::string("software"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// LUMO_BENCH_LEVELS shortens the long run while working on it.
int LongRunLevels() {
    const char* levels = std::getenv("LUMO_BENCH_LEVELS");
    return levels && std::atoi(levels) > 0 ? std::atoi(levels) : 500;
}

void LongPlay(benchmark::State& state) {
    for (auto _ : state) {
        auto report = RunGame(state, {"levels", "software", std::to_string(LongRunLevels())}, "levels");
        if (!report) return;
        for (const char* key : {"memory_before_kib", "memory_after_kib", "objects_before", "objects_after",
                                "level_before", "level_after", "peak_kib", "errors"})
            if (report->count(key)) state.counters[key] = std::stod(report->at(key));
    }
}
BENCHMARK(LongPlay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

std::optional<double> CounterOf(const Results& results, const std::string& prefix, const std::string& counter) {
    for (const auto& [name, result] : results)
        if (name.rfind(prefix, 0) == 0)
            if (auto found = result.counters.find(counter); found != result.counters.end()) return found->second;
    return std::nullopt;
}

using Figure = std::optional<std::pair<std::string, bool>>;

Figure WindowFigure(const Results& results, const std::string& renderer) {
    auto longest = CounterOf(results, "WindowFrames/" + renderer, "longest_ms");
    if (!longest || *longest < 0) return std::nullopt;
    const auto notMeasured = CounterOf(results, "WindowFrames/" + renderer, "not_measured").value_or(0);
    return std::pair{fmt::format("{:.0f} ms ({}){}", *longest, Worst()[renderer].worst,
                                 notMeasured > 0 ? fmt::format(", {:.0f} not measured", notMeasured) : ""),
                     *longest <= FrameBudgetMs};
}

const bool budgets =
    AddBudget({"longest frame while any window opens, opengl", "33 ms",
               [](const Results& r) { return WindowFigure(r, "opengl"); }}) &&
    AddBudget({"longest frame while any window opens, software", "33 ms",
               [](const Results& r) { return WindowFigure(r, "software"); }}) &&
    AddBudget({"memory with the software renderer (peak)", "80 MB",
               [](const Results& r) -> Figure {
                   auto peak = CounterOf(r, "LongPlay", "peak_kib");
                   if (!peak) return std::nullopt;
                   return std::pair{fmt::format("{:.1f} MB", *peak / 1024), *peak <= MemoryBudgetKib};
               }}) &&
    AddBudget({fmt::format("growth over {} levels (memory, objects)", LongRunLevels()), "none",
               [](const Results& r) -> Figure {
                   auto before = CounterOf(r, "LongPlay", "memory_before_kib");
                   auto after = CounterOf(r, "LongPlay", "memory_after_kib");
                   auto objectsBefore = CounterOf(r, "LongPlay", "objects_before");
                   auto objectsAfter = CounterOf(r, "LongPlay", "objects_after");
                   auto levelBefore = CounterOf(r, "LongPlay", "level_before");
                   auto levelAfter = CounterOf(r, "LongPlay", "level_after");
                   if (!before || !after || !objectsBefore || !objectsAfter || !levelBefore || !levelAfter)
                       return std::nullopt;
                   const double grown = *after - *before;
                   const bool played = *levelAfter - *levelBefore >= LongRunLevels();
                   return std::pair{fmt::format("{:+.0f} KiB, {:+.0f} objects{}", grown, *objectsAfter - *objectsBefore,
                                                played ? "" : ", levels missing"),
                                    played && grown <= GrowthAllowanceKib && *objectsAfter == *objectsBefore};
               }});

}  // namespace
}  // namespace lumo::bench
