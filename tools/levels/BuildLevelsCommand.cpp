// `lumo-tools build-levels SRC_CONTENT_DIR OUT_CONTENT_DIR`: builds and checks every level and writes the
// level data file the game loads.

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "ToolCommand.h"
#include "board/rules/LevelData.h"
#include "levels/LevelBuilder.h"

namespace tools::levels {

namespace {

// Returns 0 once the file is written and 1 when the sources break a rule. Exceptions other than
// ContentError, such as those of the filesystem library, pass on to the caller.
int BuildLevels(const std::string& source, const std::string& output) {
    const auto start = std::chrono::steady_clock::now();
    try {
        const auto sources = ReadLevelSources(std::filesystem::path(source) / "levels");
        const auto built = LevelBuilder::Build(sources);
        const auto problems = LevelBuilder::Check(built);
        // Build throws at the first thing it cannot make, while Check gathers its findings; all of
        // them are printed, so one run shows everything to correct.
        for (const auto& problem : problems) {
            std::fprintf(stderr, "build-levels: content/levels/%s: %s: %s\n", problem.file.c_str(), problem.key.c_str(),
                         problem.rule.c_str());
        }
        // Leaving before the write keeps a level file from an earlier run as it was.
        if (!problems.empty()) return 1;
        const auto path = std::filesystem::path(output) / Quillon::LevelDataFile::RELATIVE_PATH;
        std::filesystem::create_directories(path.parent_path());
        Quillon::LevelDataFile::Write(built.data, path.string());
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The size is read back from the file, so this has to follow the write.
        std::printf("build-levels: %d layouts, %d daily puzzles, %ju bytes in %.2f s\n",
                    built.data.normalLeveldataSO.LevelCount(), built.data.dailyPuzzleLeveldataSO.LevelCount(),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(path)), seconds);
        return 0;
    } catch (const ContentError& error) {
        std::fprintf(stderr, "build-levels: content/levels/%s\n", error.what());
        return 1;
    }
}

const RegisterTool kBuildLevels{{
    "build-levels",
    "Builds and checks every level and writes the level data file",
    [](CLI::App& app) {
        // Shared, because CLI11 fills both strings during parsing, when this function has already
        // returned, and the action reads them later.
        auto source = std::make_shared<std::string>();
        auto output = std::make_shared<std::string>();
        app.add_option("SRC_CONTENT_DIR", *source, "the content folder of the sources")->required();
        app.add_option("OUT_CONTENT_DIR", *output, "the content folder the game loads")->required();
        return [source, output] { return BuildLevels(*source, *output); };
    },
}};

}  // namespace

}  // namespace tools::levels
