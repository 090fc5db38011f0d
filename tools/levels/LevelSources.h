#pragma once

// The level content as a designer writes it in content/levels/: the shapes the builder draws boards
// from, the hand-made levels, the generator's bands, the daily puzzles, the per-country table and the
// tuned curves. Reading checks the form of every file; a fault names the file, the key and the rule.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/rules/DifficultyCurveSet.h"
#include "board/rules/GachaLevelDataSO.h"

namespace tools::levels {

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& key, const std::string& rule)
        : std::runtime_error(file + ": " + key + ": " + rule) {}
};

// A silhouette on the 14 x 14 cell grid; '#' marks a filled cell.
struct Shape {
    std::string name;
    std::vector<std::string> rows;
    bool Filled(int row, int column) const;
    int Height() const { return static_cast<int>(rows.size()); }
};

struct Anchor {
    int row = 0;
    int column = 0;
    friend auto operator<=>(const Anchor&, const Anchor&) = default;
};

// A board drawn by hand: per layer, the anchors of its tiles.
struct HandBoard {
    std::vector<std::vector<Anchor>> layers;
    Quillon::GachaLevelDataSO::StackList stacks;  // empty for none
};

struct Band {
    int from = 0;
    int to = 0;
    int board0Min = 18;
    int board0Max = 36;
    int board1Min = 45;
    int board1Max = 150;
    int minLayers = 3;
    int maxLayers = 8;
    // Share of boards 1 that get stacks, in percent.
    int stackPercent = 0;
    int maxStackTiles = 6;
};

struct DailyRecipe {
    std::string shape;
    int tiles = 0;
};

struct LevelSources {
    std::vector<Shape> shapes;
    std::map<std::string, HandBoard> hand;  // by level key
    std::uint64_t seed = 0;
    std::vector<Band> bands;
    std::vector<DailyRecipe> daily;
    std::map<std::string, std::map<std::string, std::string>> country;
    Quillon::DifficultyCurveSet curves;

    const Shape* FindShape(const std::string& name) const;
    const Band* BandOf(int level) const;
};

// Names of the source files below content/levels/.
struct LevelSourceFiles {
    static constexpr const char* SHAPES = "shapes.json";
    static constexpr const char* HAND = "hand.json";
    static constexpr const char* GENERATOR = "generator.json";
    static constexpr const char* DAILY = "daily.json";
    static constexpr const char* COUNTRY = "country.json";
    static constexpr const char* CURVES_DIR = "curves";
};

// `levelsDir` is content/levels. With `withCurves` false the curve files are not read (the tuner makes them).
LevelSources ReadLevelSources(const std::filesystem::path& levelsDir, bool withCurves = true);

// Writes the curves as the tuner leaves them: one JSON file each, ten entries a line.
void WriteCurves(const Quillon::DifficultyCurveSet& curves, const std::filesystem::path& levelsDir);

}  // namespace tools::levels
