// The budgets that need the whole game: the longest frame while each home tab and each window of the
// window map opens, from the request until the screen is still, on the opengl and the software renderer,
// with the peak memory of the game on the software one; and the growth of memory and live objects over 500
// won levels. Each runs in a child process (GameRun.h, the driver), so that nothing else shares its memory.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Budgets.h"
#include "Child.h"
#include "engine/storage/JsonValue.h"

namespace lumo::bench {
namespace {

constexpr double FrameBudgetMs = 33;
constexpr double MemoryBudgetKib = 80 * 1024;
// Growth over the long run allowed for what a player's progress adds to the game's state (unlocked tiers and
// collections, their saved keys) and for the heap's holes of less than a page, which no allocator gives back.
constexpr double GrowthAllowanceKib = 512;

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
        if (report->count("peak_kib")) state.counters["peak_kib"] = std::stod(report->at("peak_kib"));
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

// Growth over the long run: levels won back to back in the driver, with the home window's live objects and
// the process's memory looked at once every feature has unlocked and again at the end. Both the resident
// memory and its private part are judged: the kernel may drop pages of the program's code under pressure
// meanwhile, which would hide growth of the heap from the resident figure alone. Drawing each of those
// frames on the software renderer would take hours; the drawn game's memory is the windows run's.
void LongPlay(benchmark::State& state) {
    const auto root = ReportFile("long-play");
    const auto data = root.string() + ".data", answers = root.string() + ".answers";
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        // From a fresh install, as the long-play test does: 40 levels unlock every feature first.
        const int status =
            RunChild(LUMO_DRIVE_PROGRAM, {"--data-dir", data, "--seed", "1", "--now", "2026-03-05T10:00:00Z"},
                     {"SDL_VIDEODRIVER=dummy"},
                     fmt::format("home\nplay 40\nhome\nstate\nplay {}\nhome\nstate\nquit\n", LongRunLevels()), answers);
        std::vector<engine::JsonValue> states;
        std::ifstream in(answers);
        for (std::string line; std::getline(in, line);)
            if (auto answer = engine::JsonValue::Parse(line); answer.Ref().Find("objects"))
                states.push_back(std::move(answer));
        std::filesystem::remove_all(data);
        std::filesystem::remove(answers);
        if (status != 0 || states.size() != 2)
            return state.SkipWithError(fmt::format("the long run exited with {}", status).c_str());
        auto field = [&](std::size_t which, const char* name) {
            auto value = states[which].Ref().Find(name);
            return value ? value->AsDouble() : 0.0;
        };
        for (const char* name : {"memory", "privateMemory", "objects", "level"}) {
            state.counters[fmt::format("{}_before", name)] = field(0, name);
            state.counters[fmt::format("{}_after", name)] = field(1, name);
        }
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
                   auto peak = CounterOf(r, "WindowFrames/software", "peak_kib");
                   if (!peak) return std::nullopt;
                   return std::pair{fmt::format("{:.1f} MB", *peak / 1024), *peak <= MemoryBudgetKib};
               }}) &&
    AddBudget({fmt::format("growth over {} levels (memory, objects)", LongRunLevels()), "none",
               [](const Results& r) -> Figure {
                   auto before = CounterOf(r, "LongPlay", "memory_before");
                   auto after = CounterOf(r, "LongPlay", "memory_after");
                   auto privateBefore = CounterOf(r, "LongPlay", "privateMemory_before");
                   auto privateAfter = CounterOf(r, "LongPlay", "privateMemory_after");
                   auto objectsBefore = CounterOf(r, "LongPlay", "objects_before");
                   auto objectsAfter = CounterOf(r, "LongPlay", "objects_after");
                   auto levelBefore = CounterOf(r, "LongPlay", "level_before");
                   auto levelAfter = CounterOf(r, "LongPlay", "level_after");
                   if (!before || !after || !privateBefore || !privateAfter || !objectsBefore || !objectsAfter ||
                       !levelBefore || !levelAfter)
                       return std::nullopt;
                   const double grown = *after - *before, privateGrown = *privateAfter - *privateBefore;
                   const bool played = *levelAfter - *levelBefore >= LongRunLevels();
                   return std::pair{
                       fmt::format("{:+.0f} KiB ({:+.0f} KiB private), {:+.0f} objects{}", grown, privateGrown,
                                   *objectsAfter - *objectsBefore, played ? "" : ", levels missing"),
                       played && grown <= GrowthAllowanceKib && privateGrown <= GrowthAllowanceKib &&
                           *objectsAfter == *objectsBefore};
               }});

}  // namespace
}  // namespace lumo::bench
