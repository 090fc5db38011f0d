// `lumo-tools level-report [SRC_CONTENT_DIR]`: the simulated player's win rates under the committed curves.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "ToolCommand.h"
#include "board/rules/GridSO.h"
#include "board/rules/LevelRules.h"
#include "levels/LevelBuilder.h"
#include "levels/LevelReport.h"

namespace tools::levels {

namespace {

// A level of 0 stands for the whole table. The option itself accepts only 1 and up, so 0 comes
// from the default. The seed is used for the description of a single level.
struct ReportOptions {
    std::string source = "content";
    int runs = 60;
    int gearSample = 7;
    int level = 0;
    std::uint64_t seed = 424242;
};

// The board from above: each cell shows the number of tiles stacked over it.
void DrawBoard(const Quillon::LevelData& data, const std::string& key) {
    // A recurring level has no layout under its own key, so the key is first mapped to the layout
    // it replays. A key without a mapping is looked up as it is.
    const auto loaded = data.reccuringLevelDataMapping.GetValueByLevelKey(key).value_or(key);
    const auto* placements = data.normalLeveldataSO.GetTilePlacementDataListByLevelKey(loaded);
    if (!placements) return;
    int depth[Quillon::GridSO::GRID_ROW_COUNT][Quillon::GridSO::GRID_COLUMN_COUNT] = {};
    for (const auto& placement : *placements) {
        const auto cell = Quillon::GridSO::ParseAddress(data.gridSO.GetValueByIndex(placement.index));
        if (!cell) continue;
        // A tile covers two by two cells from its anchor: an anchor at row 3, column 5 raises the
        // count in rows 3 and 4, columns 5 and 6.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c)
                ++depth[cell->first + r][cell->second + c];
        }
    }
    for (const auto& row : depth) {
        std::string line = "    ";
        // Each cell takes exactly one character so that the columns line up; a stack of 12
        // therefore shows as 9.
        for (const int count : row)
            line += count == 0 ? '.' : static_cast<char>('0' + std::min(count, 9));
        std::printf("%s\n", line.c_str());
    }
}

// One level in detail: its boards, the values each is dealt with and the wins in every gear.
void DescribeLevel(const BuiltLevels& built, const SimulatedLevels& levels, int level, int runs, std::uint64_t seed) {
    const auto& curves = built.data.curves;
    for (const auto& board : levels.BoardsOf(level)) {
        // Only keys with an entry in `lookOf` can show a shape and recipe; the rest are labelled
        // as replayed.
        const auto look = built.lookOf.find(board.requestedKey);
        std::printf("%s: %d tiles, %d golden, %s\n", board.requestedKey.c_str(), board.tileCount, board.goldenTiles,
                    look == built.lookOf.end() ? "replayed" : look->second.c_str());
        DrawBoard(built.data, board.requestedKey);
    }
    // Levels count from 1 and curve entries from 0, so level 1 reads index 0. The same shift
    // applies to the gear curves below.
    std::printf("gear %d\n", curves.levelToDifficultyCurveMapperSO.GetValueAtIndex(level - 1));
    for (int gear = 0; gear < Quillon::DifficultyCurveSet::GEAR_COUNT; ++gear) {
        // The pointer is null when this gear's curve has no entry for the level, and T and S are
        // then printed as 0.
        const auto* point = curves.difficultyCurveListForSubLevels[gear].GetValueAtIndex(level - 1);
        std::printf("  gear %d: T %d S %d, level won %.1f%%\n", gear, point ? point->T : 0, point ? point->S : 0,
                    levels.LevelWinRate(level, curves, runs, seed, gear) * 100);
    }
    std::printf("  own gear: level won %.1f%%\n", levels.LevelWinRate(level, curves, runs, seed) * 100);
}

// The exit code tells a script what happened: 0 for met targets or a described level, 2 for a
// finished table that misses a target, 1 for a content error. Other exceptions pass through.
int Report(const ReportOptions& options) {
    try {
        const auto sources = ReadLevelSources(std::filesystem::path(options.source) / "levels");
        // The rules are checked before anything is played, so a broken board ends in an error
        // message and not in misleading win rates.
        const auto built = LevelBuilder::BuildChecked(sources);
        const SimulatedLevels levels(built.data);
        if (options.level > 0) {
            DescribeLevel(built, levels, options.level, options.runs, options.seed);
            return 0;
        }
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
        // CLI11 keeps references to these fields and fills them when it parses, after this
        // function has returned. The returned callback shares ownership, which keeps the options
        // alive until the report runs.
        auto options = std::make_shared<ReportOptions>();
        app.add_option("SRC_CONTENT_DIR", options->source, "the content folder of the sources");
        app.add_option("--runs", options->runs, "plays of each level")->check(CLI::Range(1, 10000));
        app.add_option("--gear-sample", options->gearSample, "play every n-th level in each gear")
            ->check(CLI::Range(1, 5000));
        app.add_option("--seed", options->seed, "seed of the plays");
        // The range check also protects the `level - 1` lookups in DescribeLevel from running past
        // the last level of the game.
        app.add_option("--level", options->level, "describe this one level instead")
            ->check(CLI::Range(1, Quillon::LevelRules::LAST_LEVEL_IN_GAME));
        return [options] { return Report(*options); };
    },
}};

}  // namespace

}  // namespace tools::levels
