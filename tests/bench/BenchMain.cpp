// lumo-bench: every benchmark, then each figure beside its budget.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "Budgets.h"
#include "GameRun.h"
#include "engine/sdl/SdlSystem.h"

namespace lumo::bench {

std::vector<Budget>& Budgets() {
    static std::vector<Budget> budgets;
    return budgets;
}

bool AddBudget(Budget budget) {
    Budgets().push_back(std::move(budget));
    return true;
}

namespace {

// Reports as the console does, and keeps each run's time and counters by name.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            Result result;
            result.realMilliseconds = run.GetAdjustedRealTime() *
                                      benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                      benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters)
                result.counters[name] = counter.value;
            results[run.benchmark_name()] = result;
        }
    }
    Results results;
};

}  // namespace

}  // namespace lumo::bench

int main(int argc, char** argv) {
    engine::sdl::TuneAllocator();  // as the game does, which Mesa's software OpenGL needs
    if (lumo::bench::IsGameRun(argc, argv)) return lumo::bench::RunGame(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    lumo::bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-44s %-28s %s\n", "budget", "measured", "");
    bool allWithin = true;
    for (const auto& budget : lumo::bench::Budgets()) {
        auto measured = budget.measure(reporter.results);
        if (!measured) {
            std::printf("%-44s %-28s not measured (budget %s)\n", budget.what.c_str(), "-", budget.budget.c_str());
            continue;
        }
        allWithin = allWithin && measured->second;
        std::printf("%-44s %-28s %s (budget %s)\n", budget.what.c_str(), measured->first.c_str(),
                    measured->second ? "within" : "OVER", budget.budget.c_str());
    }
    // A figure over budget is news, not a failure: machines differ.
    if (!allWithin) std::printf("\nsome figures are over budget\n");
    return 0;
}
