/*
 * Turns level sources into the data the game loads, and tests that data against the rules of the
 * game. Build adds the hand-made boards, then generates the other levels in rising order, then
 * adds the recurring table, the daily puzzles, the country substitutes and the curves. Each
 * generated board comes from DrawBoard, which tries shapes and recipes until one fits, and
 * AddLayout records the board's source and look beside it. Later levels read those looks to avoid
 * repeating a shape, and Check reads the sources to name a file in its findings. Randomness comes
 * from generators seeded from the sources, so equal sources give equal draws.
 */
#include "levels/LevelBuilder.h"

#include <algorithm>
#include <numeric>

#include "board/rules/GoldenTilesData.h"
#include "board/rules/LevelKey.h"
#include "board/rules/LevelRules.h"
#include "engine/core/Random.h"
#include "levels/ShapeBoards.h"

namespace tools::levels {

namespace {

using Quillon::GachaLevelDataSO;
using Quillon::GridSO;
using Quillon::LevelDataSO;
using Quillon::LevelKey;
using Quillon::LevelRules;

// Generation starts at the level after this one. Check holds the same limit as a plain 30, so the
// two have to change together.
constexpr int kHandMadeLevels = 30;
// The last anchor row DrawBoard may use when a level has stacks; without stacks the limit is
// GridSO::MAX_ANCHOR.
constexpr int kMaxRowWithStacks = 10;

// The grid is every anchor row by row, so an anchor's index follows from its row and column.
LevelDataSO::Placements ToPlacements(const BoardLayers& layers) {
    LevelDataSO::Placements placements;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        // A sorted copy, so the placements do not depend on the order in which a layer's anchors
        // were drawn or written.
        auto anchors = layers[k];
        std::sort(anchors.begin(), anchors.end());
        for (const auto& anchor : anchors) {
            // With 14 anchors to a row, row 2 and column 5 would give 2 * 14 + 5 = 33. Layer and
            // index are each stored in eight bits, so the grid may hold no more than 256 anchors.
            placements.push_back({static_cast<std::uint8_t>(k),
                                  static_cast<std::uint8_t>(anchor.row * (GridSO::MAX_ANCHOR + 1) + anchor.column)});
        }
    }
    return placements;
}

// Levels 301 to 900 get no boards because they replay earlier levels through the recurring table;
// Check reports any of them that loads a board of its own.
bool HasOwnBoards(int level) {
    return level >= 6 && (level <= 300 || level >= 901);
}

// Shapes in a seeded order that changes every round through the list; a round never starts with the shape
// the last one ended with, so neighbouring levels never share a shape.
std::vector<int> ShapeOrder(std::uint64_t seed, int shapes, int length) {
    std::vector<int> order;
    engine::Random random(seed);
    // Whole rounds are added, so the list may end up longer than asked: 40 shapes and a length of
    // 5001 give 5040 entries.
    while (static_cast<int>(order.size()) < length) {
        std::vector<int> round(shapes);
        std::iota(round.begin(), round.end(), 0);
        // A Fisher-Yates shuffle: place i is swapped with one of the places 0 to i.
        for (int i = shapes - 1; i > 0; --i)
            std::swap(round[i], round[random.Range(0, i + 1)]);
        // The shapes within a round all differ, so with two or more of them the swap always brings
        // another shape to the front.
        if (!order.empty() && round.front() == order.back()) std::swap(round.front(), round.back());
        order.insert(order.end(), round.begin(), round.end());
    }
    return order;
}

// Picks a multiple of three by a position from 0 to 1. For 40 to 50 the choices are 42, 45 and 48;
// position 0.5 gives 0.5 * 3 = 1.5, cut to 1, and so 45. The clamp keeps position 1 at 48. Where
// there is no choice, the first multiple at or above low is returned.
int MultipleOfThreeIn(int low, int high, float position) {
    const int first = (low + 2) / 3 * 3;
    const int last = high / 3 * 3;
    if (last <= first) return first;
    const int steps = (last - first) / 3;
    return first + 3 * std::clamp(static_cast<int>(position * static_cast<float>(steps + 1)), 0, steps);
}

// The first entry of the list is the direction flag and the rest are stack heights, so tiles are
// counted with TileCount and not by adding up the list. Vertical lists have 2 to 4 stacks,
// horizontal ones 2 or 4.
GachaLevelDataSO::StackList MakeStacks(engine::Random& random, int maxStackTiles) {
    const bool vertical = random.Range(0, 2) == 0;
    const int stacks = vertical ? random.Range(2, 5) : (random.Range(0, 2) == 0 ? 2 : 4);
    GachaLevelDataSO::StackList list{vertical ? GachaLevelDataSO::VERTICAL_FLAG : GachaLevelDataSO::HORIZONTAL_FLAG};
    // Stacks of one level share a height, give or take one, so the row looks tidy.
    const int height = random.Range(3, std::max(maxStackTiles, 3) + 1);
    // Every second stack may be one tile shorter: height 5 gives 5, 4 or 5, 5. The even stacks
    // multiply their draw by 0 but still use it up, so skipping it would change every later draw
    // of the level.
    for (int s = 0; s < stacks; ++s)
        list.push_back(std::clamp(height - (s % 2) * random.Range(0, 2), 2, 10));
    return list;
}

// The look is the shape's name, a space and the recipe's name. ShapeOf cuts at the first space, so
// a shape's name must not contain one.
struct DrawnBoard {
    BoardLayers layers;
    std::string look;
};

// `avoid` names the shape of the same board of the level before, which this board must not repeat.
DrawnBoard DrawBoard(const LevelSources& sources, int firstShape, int firstRecipe, int boardTiles, int minLayers,
                     int maxLayers, int maxAnchorRow, const std::string& file, const std::string& key,
                     const std::string& avoid = {}) {
    const int shapes = static_cast<int>(sources.shapes.size());
    // Starts at the wanted shape and recipe and wraps round both lists, trying every recipe of a
    // shape before moving to the next shape. The first fit wins, so the result can have another
    // shape than the one asked for.
    for (int s = 0; s < shapes; ++s) {
        const auto& shape = sources.shapes[(firstShape + s) % shapes];
        if (shape.name == avoid) continue;
        // A tile reaches two anchor steps, so a last row of 10 leaves room for a height of 12;
        // taller shapes are passed over without trying their recipes.
        if (maxAnchorRow < GridSO::MAX_ANCHOR && shape.Height() > maxAnchorRow + 2) continue;
        for (int r = 0; r < ShapeBoards::RecipeCount(); ++r) {
            const int recipe = (firstRecipe + r) % ShapeBoards::RecipeCount();
            if (auto layers = ShapeBoards::Draw(shape, recipe, boardTiles, minLayers, maxLayers, maxAnchorRow)) {
                return {std::move(*layers), shape.name + " " + ShapeBoards::RecipeName(recipe)};
            }
        }
    }
    // Reached when no combination fits; the exception ends the whole build, not only this board.
    throw ContentError(file, key,
                       "no shape gives a board of " + std::to_string(boardTiles) + " tiles on " +
                           std::to_string(minLayers) + " to " + std::to_string(maxLayers) + " layers");
}

// Stacks are stored only when there are some, so a key absent from the stack table means a board
// without stacks. The source and look are kept under the same key for Check and ShapeOf.
void AddLayout(BuiltLevels& built, const std::string& key, const LevelDataSO::Placements& placements,
               const GachaLevelDataSO::StackList& stacks, const std::string& file, const std::string& look) {
    built.data.normalLeveldataSO.AddKeyAndValues(key, placements);
    if (!stacks.empty()) built.data.gachaLevelDataSO.AddKeyAndValues(key, stacks);
    built.fileOf[key] = file;
    built.lookOf[key] = look;
}

// Returns the part of the look before the space, or an empty string when the key has no board, as
// for level 900 when level 901 asks. The look "hand" has no space and comes back whole.
std::string ShapeOf(const BuiltLevels& built, const std::string& key) {
    const auto found = built.lookOf.find(key);
    return found == built.lookOf.end() ? std::string{} : found->second.substr(0, found->second.find(' '));
}

void GenerateLevel(const LevelSources& sources, BuiltLevels& built, int level, const std::vector<int>& order) {
    const std::string file = LevelSourceFiles::GENERATOR;
    const auto* band = sources.BandOf(level);
    if (!band) throw ContentError(file, LevelKey::Make(level, 1), "no band holds this level");
    // Each level has its own generator, so one more draw here leaves the numbers of other levels
    // alone. A changed shape can still affect the next level, which avoids it. The order of the
    // draws below is part of the result.
    engine::Random random(sources.seed * 1000003u + static_cast<std::uint64_t>(level));
    const int shapes = static_cast<int>(sources.shapes.size());

    // Board 1: the level's main board.
    const std::string key1 = LevelKey::Make(level, 1);
    const int total1 = MultipleOfThreeIn(band->board1Min, band->board1Max, random.Value());
    GachaLevelDataSO::StackList stacks;
    // The draw runs from 0 to 99, so 0 percent never gives stacks and 100 percent always does.
    if (random.Range(0, 100) < band->stackPercent) stacks = MakeStacks(random, band->maxStackTiles);
    // Stack tiles are taken out of the total, so that board and stacks together stay a multiple of
    // three: with a total of 60 and 9 tiles in stacks, the board gets 51.
    const int stackTiles = GachaLevelDataSO::TileCount(stacks);
    const int recipe1 = random.Range(0, ShapeBoards::RecipeCount());
    auto board1 = DrawBoard(sources, order[level], recipe1, total1 - stackTiles, band->minLayers, band->maxLayers,
                            stacks.empty() ? GridSO::MAX_ANCHOR : kMaxRowWithStacks, file, key1,
                            ShapeOf(built, LevelKey::Make(level - 1, 1)));
    AddLayout(built, key1, ToPlacements(board1.layers), stacks, file, board1.look);

    // Board 0: a small warm-up of another shape.
    const std::string key0 = LevelKey::Make(level, 0);
    const int total0 = MultipleOfThreeIn(band->board0Min, band->board0Max, random.Value());
    // Starts half the list away from the main board's shape, plus 0 to 2 places. With 40 shapes
    // and a main shape of 35, the search begins at 15, 16 or 17.
    const int shape0 = (order[level] + shapes / 2 + random.Range(0, 3)) % shapes;
    auto board0 = DrawBoard(sources, shape0, random.Range(0, ShapeBoards::RecipeCount()), total0, 1, 3,
                            GridSO::MAX_ANCHOR, file, key0, ShapeOf(built, LevelKey::Make(level - 1, 0)));
    AddLayout(built, key0, ToPlacements(board0.layers), {}, file, board0.look);
}

}  // namespace

BuiltLevels LevelBuilder::Build(const LevelSources& sources) {
    BuiltLevels built;
    auto& data = built.data;
    data.gridSO = GridSO::AllAnchors();

    for (const auto& [key, board] : sources.hand) {
        AddLayout(built, key, ToPlacements(board.layers), board.stacks, LevelSourceFiles::HAND, "hand");
    }
    // One entry more than there are levels, because the list is indexed by the level number itself
    // and entry 0 goes unused.
    const auto order =
        ShapeOrder(sources.seed, static_cast<int>(sources.shapes.size()), LevelRules::LAST_LEVEL_IN_GAME + 1);
    // Levels go in rising order because each one looks up the shapes of the level before it.
    for (int level = kHandMadeLevels + 1; level <= LevelRules::LAST_LEVEL_IN_GAME; ++level) {
        if (HasOwnBoards(level)) GenerateLevel(sources, built, level, order);
    }

    for (const auto& [key, value] : Quillon::ReccuringLevelDataMapping::DefaultPairs()) {
        data.reccuringLevelDataMapping.AddKeyAndValues(key, value);
    }

    for (std::size_t i = 0; i < sources.daily.size(); ++i) {
        const auto& recipe = sources.daily[i];
        const std::string key = LevelKey::Make(static_cast<int>(i) + 1, 1);
        engine::Random random(sources.seed * 7919u + i);
        const auto* shape = sources.FindShape(recipe.shape);
        // The distance from the start of the list is the shape's index, which holds only for a
        // pointer into sources.shapes. DrawBoard starts there and moves to other shapes if this
        // one cannot hold the tiles.
        const auto board = DrawBoard(sources, static_cast<int>(shape - sources.shapes.data()),
                                     random.Range(0, ShapeBoards::RecipeCount()), recipe.tiles, 1, 6,
                                     GridSO::MAX_ANCHOR, LevelSourceFiles::DAILY, key);
        data.dailyPuzzleLeveldataSO.AddKeyAndValues(key, ToPlacements(board.layers));
        // The daily puzzles reuse keys of the main levels, so the prefix keeps day 1 from
        // replacing the look of level 1.
        built.lookOf["daily " + key] = board.look;
    }

    for (const auto& [country, pairs] : sources.country) {
        for (const auto& [key, value] : pairs)
            data.countryBasedLevelData.updateLevelBasedOnRegionData[country][key] = value;
    }
    data.curves = sources.curves;
    return built;
}

// Gathers every finding instead of stopping at the first; an empty list means that no rule was
// broken.
std::vector<LevelProblem> LevelBuilder::Check(const BuiltLevels& built) {
    std::vector<LevelProblem> problems;
    const auto& data = built.data;
    const auto fileOf = [&](const std::string& key) {
        const auto found = built.fileOf.find(key);
        return found == built.fileOf.end() ? std::string(LevelSourceFiles::GENERATOR) : found->second;
    };
    const auto report = [&](const std::string& file, const std::string& key, const std::string& rule) {
        problems.push_back({file, key, rule});
    };
    // A replayed board is judged by the limits of the level it loads, not of the level that asked
    // for it. A missing layout is reported under the requested key, since that is the level left
    // without a board.
    const auto checkBoard = [&](const Quillon::PlayedBoard& board) {
        const auto key = board.loadedKey;
        if (!board.placements) {
            report(fileOf(key), board.requestedKey, "has no layout");
            return;
        }
        const auto loaded = LevelKey::Parse(key);
        const auto limits = loaded ? LevelRules::LimitsFor(loaded->level, loaded->board) : std::nullopt;
        if (!limits) {
            report(fileOf(key), key, "no board of this number may exist");
            return;
        }
        for (const auto& rule : LevelRules::CheckBoard(*board.placements, data.gridSO, board.stacks, *limits)) {
            report(fileOf(key), key, rule);
        }
    };

    const auto& curves = data.curves;
    std::size_t expectedLayouts = 0;
    for (int level = 1; level <= LevelRules::LAST_LEVEL_IN_GAME; ++level) {
        const auto boards = LevelRules::BoardsOfLevel(data, level);
        const bool recurring = level >= 301 && level <= 900;
        const std::size_t expectedBoards = level <= 5 ? 1 : 2;
        if (boards.size() != expectedBoards) {
            report(LevelSourceFiles::HAND, LevelKey::Make(level, 0),
                   level <= 5 ? "levels 1 to 5 have board 1 only" : "the level needs a board 0 and a board 1");
            // The rest of the tests rely on the right number of boards. The layouts of this level
            // also go uncounted, so the total compared after the loop can differ as well.
            continue;
        }
        for (std::size_t b = 0; b < boards.size(); ++b) {
            const auto& board = boards[b];
            // Equal truth values are the wrong cases: level 400 loading its own key gives true and
            // true, and level 50 loading another level's key gives false and false.
            if (recurring == (board.loadedKey == board.requestedKey)) {
                report(fileOf(board.requestedKey), board.requestedKey,
                       recurring ? "levels 301 to 900 replay earlier levels" : "must not replay another level");
            }
            // Replays are left out because they share a layout that is counted at the level owning
            // it.
            if (!recurring && board.placements) ++expectedLayouts;
            checkBoard(board);
        }
        if (level <= 30) {
            for (const auto& board : boards) {
                if (fileOf(board.requestedKey) != LevelSourceFiles::HAND) {
                    report(LevelSourceFiles::HAND, board.requestedKey, "levels 1 to 30 are made by hand");
                }
            }
        }
        // Golden tiles are looked up by the board that is loaded; every gear must leave room for them.
        const auto& last = boards.back();
        const int golden = Quillon::GoldenTilesData::GetCountOfGoldenTilesInLevel(last.loadedKey);
        if (boards.size() == 2 && golden > 0 && last.placements) {
            const int total = static_cast<int>(last.placements->size()) +
                              (last.stacks ? GachaLevelDataSO::TileCount(*last.stacks) : 0);
            for (int gear = 0; gear < Quillon::DifficultyCurveSet::GEAR_COUNT; ++gear) {
                // Curves start at index 0 and levels at 1. A curve too short for this level gives
                // null here, and checkCurve reports its length further down.
                const auto* point = curves.difficultyCurveListForSubLevels[gear].GetValueAtIndex(level - 1);
                if (point && !LevelRules::GoldenTilesFit(total, golden, point->T)) {
                    report("curves/gear_" + std::to_string(gear) + ".json", LevelKey::Make(level, 1),
                           "T " + std::to_string(point->T) + " leaves no picture enough tiles for " +
                               std::to_string(golden) + " golden tiles");
                }
            }
        }
    }
    // A stored layout that no level reaches makes the stored number larger than the number counted
    // in the loop.
    if (static_cast<std::size_t>(data.normalLeveldataSO.LevelCount()) != expectedLayouts) {
        report(LevelSourceFiles::HAND, "-", "layouts exist for keys that are never played");
    }
    for (const auto& [key, stacks] : data.gachaLevelDataSO.LevelData()) {
        if (!data.normalLeveldataSO.IsKeyExist(key)) report(fileOf(key), key, "stacks without a layout");
    }
    // Levels 301 to 900 are 600 levels with two boards each, which makes 1,200 pairs.
    if (data.reccuringLevelDataMapping.LevelCount() != 1200) {
        report(LevelSourceFiles::GENERATOR, "recurring", "the recurring table holds 1,200 pairs");
    }

    for (int day = 1; day <= LevelRules::DAILY_PUZZLE_COUNT; ++day) {
        const auto key = LevelKey::Make(day, 1);
        const auto* placements = data.dailyPuzzleLeveldataSO.GetTilePlacementDataListByLevelKey(key);
        if (!placements) {
            report(LevelSourceFiles::DAILY, key, "the daily puzzle is missing");
            continue;
        }
        // The null stands for the stacks, which the daily puzzles do not have.
        for (const auto& rule : LevelRules::CheckBoard(*placements, data.gridSO, nullptr, LevelRules::DailyLimits())) {
            report(LevelSourceFiles::DAILY, key, rule);
        }
    }
    // The loop above finds missing days; this count also finds puzzles stored under keys beyond
    // them.
    if (data.dailyPuzzleLeveldataSO.LevelCount() != LevelRules::DAILY_PUZZLE_COUNT) {
        report(LevelSourceFiles::DAILY, "puzzles", "there are exactly 31 daily puzzles");
    }

    const auto checkCurve = [&](const Quillon::DifficultyCurveDataSO& curve, const std::string& file, int length) {
        if (curve.Count() != length) {
            report(file, "data",
                   "the curve has " + std::to_string(curve.Count()) + " entries, not " + std::to_string(length));
        }
        for (int i = 0; i < curve.Count(); ++i) {
            const auto& point = curve.data[i];
            // Only the first bad entry of a curve is reported, so one wrong file does not bury the
            // other findings. Entries are numbered from 1, like levels and days.
            if (point.T < 2 || point.S > 10) {
                report(file, "entry " + std::to_string(i + 1), "T is at least 2 and S at most 10");
                break;
            }
        }
    };
    checkCurve(curves.difficultyCurveForMainLevels, "curves/main.json", LevelRules::LAST_LEVEL_IN_GAME);
    checkCurve(curves.dailyPuzzleDifficultyCurveSO, "curves/daily.json", LevelRules::DAILY_PUZZLE_COUNT);
    for (int gear = 0; gear < Quillon::DifficultyCurveSet::GEAR_COUNT; ++gear) {
        checkCurve(curves.difficultyCurveListForSubLevels[gear], "curves/gear_" + std::to_string(gear) + ".json",
                   LevelRules::LAST_LEVEL_IN_GAME);
    }
    const auto& gears = curves.levelToDifficultyCurveMapperSO;
    if (gears.Count() != LevelRules::LAST_LEVEL_IN_GAME) {
        report("curves/level_to_gear.json", "data",
               "the list has " + std::to_string(gears.Count()) + " entries, not 5000");
    }
    for (int i = 0; i < gears.Count(); ++i) {
        if (gears.data[i] >= Quillon::DifficultyCurveSet::GEAR_COUNT) {
            report("curves/level_to_gear.json", "entry " + std::to_string(i + 1), "gears are 0 to 4");
            break;
        }
    }

    for (const auto& [country, pairs] : data.countryBasedLevelData.updateLevelBasedOnRegionData) {
        for (const auto& [key, value] : pairs) {
            const auto from = LevelKey::Parse(key);
            // A substitute may itself be a replayed level, so it goes through the recurring table
            // first, and the layout looked for is the one that would be loaded.
            const auto loaded = data.reccuringLevelDataMapping.GetValueByLevelKey(value).value_or(value);
            // This test has to stay first: the last branch uses the parsed forms of both keys
            // without testing them again.
            if (!from || from->level > LevelRules::LAST_LEVEL_IN_GAME || !LevelKey::Parse(value)) {
                report(LevelSourceFiles::COUNTRY, country + " " + key, "both sides are level keys of the game");
            } else if (!data.normalLeveldataSO.IsKeyExist(loaded)) {
                report(LevelSourceFiles::COUNTRY, country + " " + key, "the substitute " + value + " has no layout");
            } else if ((from->board == 0) != (LevelKey::Parse(value)->board == 0)) {
                report(LevelSourceFiles::COUNTRY, country + " " + key, "a board is replaced by a board of its number");
            }
        }
    }
    return problems;
}

// For callers that want finished data or an exception. Only the first finding is passed on; a
// caller that wants them all runs Build and Check itself, as the build-levels command does.
BuiltLevels LevelBuilder::BuildChecked(const LevelSources& sources) {
    auto built = Build(sources);
    const auto problems = Check(built);
    if (!problems.empty()) throw ContentError(problems.front().file, problems.front().key, problems.front().rule);
    return built;
}

}  // namespace tools::levels
