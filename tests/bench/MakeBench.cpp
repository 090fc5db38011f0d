// The build budget: `make` from a clean checkout on 8 cores. It takes minutes and every core, so it runs
// only when asked: MAKE_TIME=1 make bench (JOBS=N for another number of parallel jobs).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Budgets.h"
#include "Child.h"

namespace lumo::bench {
namespace {

// Compared with <=, so a run of exactly 240 s still meets the budget.
constexpr double BudgetSeconds = 4 * 60;

// The value must be exactly "1": unset, empty or "true" all answer no.
bool Asked() {
    const char* asked = std::getenv("MAKE_TIME");
    return asked && std::strcmp(asked, "1") == 0;
}

void CleanMake(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time from reading each other's report.
    const auto report = std::filesystem::temp_directory_path() / fmt::format("lumo-bench-make-{}.txt", ::getpid());
    for (auto _ : state) {
        const int status = RunChild("/bin/bash", {LUMO_SOURCE_DIR "/tests/bench/clean-make.sh", report.string()}, {});
        auto figures = ReadReport(report);
        // Removed before the checks below, so a failed run leaves no file either; the figures are
        // already in memory.
        std::filesystem::remove(report);
        if (status != 0 || !figures.count("make_seconds"))
            return state.SkipWithError("make from a clean checkout failed");
        state.counters["make_seconds"] = std::stod(figures["make_seconds"]);
        state.counters["jobs"] = std::stod(figures["jobs"]);
        state.counters["cores"] = std::stod(figures["cores"]);
    }
}

// Runs at static initialisation. When Asked() answers no, && stops before RegisterBenchmark and
// CleanMake is not among the benchmarks at all.
const bool registered =
    Asked() &&
    benchmark::RegisterBenchmark("CleanMake", CleanMake)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

const bool budgets = AddBudget({"make from a clean checkout, 8 jobs", "4 minutes",
                                [](const Results& results) -> std::optional<std::pair<std::string, bool>> {
                                    // The library builds this name from the case and its options,
                                    // Iterations(1) and UseRealTime(). A change to either needs
                                    // the same change here, or the lookup finds nothing and the
                                    // budget has no figure.
                                    const auto found = results.find("CleanMake/iterations:1/real_time");
                                    if (found == results.end()) return std::nullopt;
                                    const auto& counters = found->second.counters;
                                    const double seconds = counters.at("make_seconds");
                                    return std::pair{fmt::format("{:.0f} s, {:.0f} jobs on {:.0f} cores", seconds,
                                                                 counters.at("jobs"), counters.at("cores")),
                                                     seconds <= BudgetSeconds};
                                }});

}  // namespace
}  // namespace lumo::bench
