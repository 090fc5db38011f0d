#pragma once

// What every shipped board must satisfy, and how a level number turns into the boards that are played.
// The content builder refuses data that breaks a rule, and the tests hold the shipped data to the same
// rules.
//
// Screen model for the "clear of the stacks and the tray" rule: the board hangs from the top of the play
// area and is as tall as its used rows (the height adjuster); the stacks stand below it, centred; the tray
// and the power-up bar sit above the banner at the bottom of the canvas.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/rules/LevelData.h"

namespace Quillon {

struct BoardLimits {
    int minTiles = 0;  // board tiles and stack tiles together
    int maxTiles = 0;
    int minLayers = 1;
    int maxLayers = 1;
    bool stacksAllowed = true;
};

// One board of a level as the level flow plays it.
struct PlayedBoard {
    std::string requestedKey;  // "N_0" or "N_1"
    std::string loadedKey;     // after the recurring substitution
    const LevelDataSO::Placements* placements = nullptr;
    const GachaLevelDataSO::StackList* stacks = nullptr;
};

class LevelRules {
public:
    static constexpr int LAST_LEVEL_IN_GAME = 5000;
    static constexpr int DAILY_PUZZLE_COUNT = 31;
    static constexpr int MAX_STACK_TILES = 10;
    static constexpr int MAX_VERTICAL_STACKS = 6;
    static constexpr int LEVEL_ONE_MAX_TILES = 18;

    // Canvas and play area, in UI units with y up.
    static constexpr int CANVAS_WIDTH = 1170;
    static constexpr int PLAY_AREA_TOP = 2232;  // below the level's top bar
    static constexpr int TRAY_TOP = 560;        // banner 160, power-up bar 180, tray 220
    static constexpr int STACK_GAP = 40;        // between board, stacks and tray
    static constexpr int CELL_SIZE = 80;

    // The tile counts and layers a board of the key must have; nothing for a level number that has no such
    // board (a board 0 of levels 1 to 5, anything of 301 to 900, which replay other levels).
    static std::optional<BoardLimits> LimitsFor(int level, int board);
    static BoardLimits DailyLimits();

    // Every rule the board breaks, each as one sentence; empty when it keeps them all.
    static std::vector<std::string> CheckBoard(const LevelDataSO::Placements& placements, const GridSO& grid,
                                               const GachaLevelDataSO::StackList* stacks, const BoardLimits& limits);
    // Whether a board of `totalTiles` dealt with tile density T has a picture with enough tiles for its
    // golden tiles, however many pictures the player has unlocked.
    static bool GoldenTilesFit(int totalTiles, int goldenTiles, int tileDensity);
    // Whether the stacks stand inside the canvas and clear of the board above and the tray below.
    static bool FitsScreen(int maxAnchorRow, const GachaLevelDataSO::StackList* stacks);

    // The boards of a level in playing order: board 0 when the level has one, then board 1. A level with
    // no board 0 plays its board 1 alone. Boards without a layout come back with null placements.
    static std::vector<PlayedBoard> BoardsOfLevel(const LevelData& data, int level);
};

}  // namespace Quillon
