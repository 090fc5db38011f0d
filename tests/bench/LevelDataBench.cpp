// The level-data budget: reading and decoding the one level file that the builder writes, as the game
// does at launch.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "Budgets.h"
#include "board/rules/LevelData.h"

namespace lumo::bench {
namespace {

const std::string LevelFile = std::string(LUMO_CONTENT_DIR) + "/" + std::string(Quillon::LevelDataFile::RELATIVE_PATH);

void LevelDataLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto data = Quillon::LevelDataFile::Read(LevelFile);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(LevelDataLoad)->Unit(benchmark::kMillisecond);

const bool added = AddBudget({"level data at launch", "20 ms", [](const Results& results) {
                                  const auto found = results.find("LevelDataLoad");
                                  if (found == results.end()) return std::optional<std::pair<std::string, bool>>{};
                                  const double ms = found->second.realMilliseconds;
                                  return std::optional{std::pair{fmt::format("{:.1f} ms", ms), ms < 20}};
                              }});

}  // namespace
}  // namespace lumo::bench
