#pragma once

// Turns the level sources into the level data the game loads: the hand-made levels, a seeded board from
// the shapes for every other level that has its own layout, the recurring table, the daily puzzles and
// the curves. The same sources always give the same data. Everything built is then held to the rules of
// a shipped board; the first fault stops the build and names the file, the key and the rule.

#include <map>
#include <string>
#include <vector>

#include "board/rules/LevelData.h"
#include "levels/LevelSources.h"

namespace tools::levels {

struct LevelProblem {
    std::string file;
    std::string key;
    std::string rule;
};

struct BuiltLevels {
    Quillon::LevelData data;
    // Which source file each layout key came from, and for drawn boards the shape and recipe.
    std::map<std::string, std::string> fileOf;
    std::map<std::string, std::string> lookOf;
};

class LevelBuilder {
public:
    // Generates the layouts; throws ContentError when a level cannot be drawn.
    static BuiltLevels Build(const LevelSources& sources);
    // Every rule that the data breaks, by file and key.
    static std::vector<LevelProblem> Check(const BuiltLevels& built);
    // Build, then Check; throws ContentError for the first problem.
    static BuiltLevels BuildChecked(const LevelSources& sources);
};

}  // namespace tools::levels
