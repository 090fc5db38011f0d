// `lumo-tools tune-levels [SRC_CONTENT_DIR]`: tunes the curves with the simulated player and writes them
// into content/levels/curves/ as sources. The build never runs it.

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "ToolCommand.h"
#include "levels/CurveTuner.h"
#include "levels/LevelBuilder.h"

namespace tools::levels {

namespace {

struct TuneOptions {
    std::string source = "content";
    int runs = 32;
    std::uint64_t seed = 7;
};

// The levels are built in memory from the sources under `levels`, so the curves are tuned against
// those sources and not against a built level file. WriteCurves comes last: a ContentError while
// reading or building ends the run before any curve is written. Other exceptions pass through to
// the caller.
int Tune(const TuneOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    try {
        const auto dir = std::filesystem::path(options.source) / "levels";
        const auto sources = ReadLevelSources(dir, false);
        const auto built = LevelBuilder::Build(sources);
        const SimulatedLevels levels(built.data);
        const auto curves = CurveTuner::Tune(levels, options.runs, options.seed);
        WriteCurves(curves, dir);
        std::printf("tune-levels: curves written to %s in %.1f s\n", (dir / LevelSourceFiles::CURVES_DIR).c_str(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return 0;
    } catch (const ContentError& error) {
        std::fprintf(stderr, "tune-levels: content/levels/%s\n", error.what());
        return 1;
    }
}

const RegisterTool kTuneLevels{{
    "tune-levels",
    "Tunes the difficulty curves with the simulated player and writes them as sources",
    [](CLI::App& app) {
        // CLI11 keeps references to these fields and fills them when it parses, after this
        // callback has returned. The shared pointer, held by the returned action, keeps them alive
        // until then.
        auto options = std::make_shared<TuneOptions>();
        app.add_option("SRC_CONTENT_DIR", options->source, "the content folder of the sources");
        // Zero or negative runs are refused while parsing, before Tune starts.
        app.add_option("--runs", options->runs, "plays for each estimate")->check(CLI::Range(1, 10000));
        app.add_option("--seed", options->seed, "seed of the plays");
        return [options] { return Tune(*options); };
    },
}};

}  // namespace

}  // namespace tools::levels
