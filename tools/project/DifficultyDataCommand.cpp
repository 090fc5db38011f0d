// `lumo-tools difficulty-data LEVEL_FILE ...`: loads curves, the level-to-gear list and the recurring
// table into a level data file, or takes the recurring levels out of its layouts. Every input is read
// and checked, and every action run, before the file is written (in one rename), so a fault anywhere
// leaves the file as it was.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ToolCommand.h"
#include "board/rules/LevelData.h"
#include "devtools/LoadDynamicDifficultyDataIntoScriptableObject.h"

namespace tools::project {

namespace {

namespace fs = std::filesystem;

// An empty `curves` or `mapping` means that the action was not asked for, and an empty `out` means
// that LEVEL_FILE itself is written.
struct DifficultyOptions {
    std::string levelFile;
    std::string out;
    std::string curves;
    std::string mapping;
    bool loadRecurring = false;
    bool removeRecurring = false;
    bool verbose = false;
};

// Opening a folder as a stream can succeed on some platforms and then read as nothing, so folders
// are refused explicitly. The path travels with the text, which lets a later fault name its file.
Quillon::DifficultyDataFile ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || fs::is_directory(path)) throw Quillon::DifficultyDataError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return {path.string(), text.str()};
}

// All the work is done on `data` in memory. The tool gets pointers into it, the actions run
// through those pointers, and one Write at the end stores the outcome.
int Run(const DifficultyOptions& options) {
    if (options.curves.empty() && options.mapping.empty() && !options.loadRecurring && !options.removeRecurring) {
        std::fprintf(stderr,
                     "difficulty-data: nothing to do: give --curves, --mapping, --load-recurring or "
                     "--remove-recurring\n");
        return 1;
    }
    try {
        auto data = Quillon::LevelDataFile::Read(options.levelFile);
        auto& curves = data.curves;
        Quillon::LoadDynamicDifficultyDataIntoScriptableObject tool;
        tool.log.verbose = options.verbose;
        if (!options.curves.empty()) {
            // The files the tuner writes, one per curve.
            const fs::path dir(options.curves);
            // The two lists are filled in step, so the same index holds a curve and its file: 0 is
            // main, 1 is daily, and gear g sits at g + 2, so gear 3 is at index 5 beside
            // gear_3.json. A curve added to one list needs its file at the same place in the
            // other.
            tool.difficultyCurveList = {&curves.difficultyCurveForMainLevels, &curves.dailyPuzzleDifficultyCurveSO};
            tool.jsonFileList = {ReadText(dir / "main.json"), ReadText(dir / "daily.json")};
            for (int gear = 0; gear < Quillon::DifficultyCurveSet::GEAR_COUNT; ++gear) {
                tool.difficultyCurveList.push_back(&curves.difficultyCurveListForSubLevels[gear]);
                tool.jsonFileList.push_back(ReadText(dir / ("gear_" + std::to_string(gear) + ".json")));
            }
        }
        if (!options.mapping.empty()) {
            tool.difficultyCurveMapperSO = &curves.levelToDifficultyCurveMapperSO;
            tool.mappingJsonFile = ReadText(options.mapping);
        }
        // These point into `data`, as the curve pointers do, so `data` must outlive the tool's
        // actions.
        tool.reccuringLevelData = &data.reccuringLevelDataMapping;
        tool.normalLevelData = &data.normalLeveldataSO;

        // The actions start only after every input file has been read, so a missing gear file
        // stops the run before any of them. With both recurring flags the table is loaded first,
        // and the removal then runs with the new table in place.
        if (!options.curves.empty()) tool.LoadDataAll();
        if (!options.mapping.empty()) tool.LoadLevelMappingFromJson();
        if (options.loadRecurring) tool.LoadReccuringLevelData();
        if (options.removeRecurring) tool.RemoveData();

        const auto out = options.out.empty() ? options.levelFile : options.out;
        Quillon::LevelDataFile::Write(data, out);
        std::printf("difficulty-data: %s written\n", out.c_str());
        return 0;
    } catch (const Quillon::LevelDataFileError& error) {
        // Neither handler returns; both fall through to the exit status of 1 below. This message
        // says nothing about the state of the file, unlike the next one, whose error ReadText
        // throws before Write is reached.
        std::fprintf(stderr, "difficulty-data: %s\n", error.what());
    } catch (const Quillon::DifficultyDataError& error) {
        std::fprintf(stderr, "difficulty-data: %s; %s is unchanged\n", error.what(), options.levelFile.c_str());
    }
    return 1;
}

const RegisterTool kDifficultyData{{
    "difficulty-data",
    "Loads difficulty curves, the level-to-gear list and the recurring levels into a level data file",
    [](CLI::App& app) {
        // Shared with the returned action, because parsing fills the fields after this set-up
        // callback has ended.
        auto options = std::make_shared<DifficultyOptions>();
        app.add_option("LEVEL_FILE", options->levelFile, "the level data file (levels/levels.bin of a content folder)")
            ->required()
            ->check(CLI::ExistingFile);
        app.add_option("--out", options->out, "write the result here instead of over LEVEL_FILE");
        app.add_option("--curves", options->curves,
                       "a folder with main.json, daily.json and gear_0.json to gear_4.json: every curve replaced");
        app.add_option("--mapping", options->mapping, "a level-to-gear JSON file: the gear of every level replaced");
        app.add_flag("--load-recurring", options->loadRecurring,
                     "replace the recurring-level table with the built-in one (levels 301 to 900)");
        app.add_flag("--remove-recurring", options->removeRecurring,
                     "take the recurring levels' own layouts out of the normal layouts");
        app.add_flag("--verbose", options->verbose, "write every point and gear loaded");
        return std::function<int()>([options] { return Run(*options); });
    },
}};

}  // namespace

}  // namespace tools::project
