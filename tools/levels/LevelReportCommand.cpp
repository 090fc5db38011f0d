// `lumo-tools level-report [SRC_CONTENT_DIR]`: the simulated player's win rates under the committed curves.

#include <cstdio>
#include <filesystem>

#include "ToolCommand.h"
#include "levels/LevelBuilder.h"
#include "levels/LevelReport.h"

namespace tools::levels {

namespace {

struct ReportOptions {
    std::string source = "content";
    int runs = 40;
    int gearSample = 7;
};

int Report(const ReportOptions& options) {
    try {
        const auto sources = ReadLevelSources(std::filesystem::path(options.source) / "levels");
        const auto built = LevelBuilder::BuildChecked(sources);
        const SimulatedLevels levels(built.data);
        const auto result = LevelReport::Run(levels, built.data.curves, options.runs, options.gearSample);
        std::fputs(result.table.c_str(), stdout);
        return result.meetsTargets ? 0 : 2;
    } catch (const ContentError& error) {
        std::fprintf(stderr, "level-report: content/levels/%s\n", error.what());
        return 1;
    }
}

const RegisterTool kLevelReport{{
    "level-report",
    "Prints the simulated player's win rates by level band, gear and daily puzzle",
    [](CLI::App& app) {
        auto options = std::make_shared<ReportOptions>();
        app.add_option("SRC_CONTENT_DIR", options->source, "the content folder of the sources");
        app.add_option("--runs", options->runs, "plays of each level")->check(CLI::Range(1, 10000));
        app.add_option("--gear-sample", options->gearSample, "play every n-th level in each gear")
            ->check(CLI::Range(1, 5000));
        return [options] { return Report(*options); };
    },
}};

}  // namespace

}  // namespace tools::levels
