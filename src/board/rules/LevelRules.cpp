/*
 * Checks boards against count, layer, overlap, stack and screen rules, and works out which boards
 * a level number plays. CheckBoard gathers violations instead of stopping at the first, and calls
 * FitsScreen only when nothing else is broken, because the geometry relies on valid rows and
 * stacks. GoldenTilesFit borrows PictureDealer's rounding and variation formulas, so a change to
 * them changes its verdict too. Nothing here keeps state between calls.
 */
#include "board/rules/LevelRules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "board/rules/LevelKey.h"
#include "board/rules/PictureDealer.h"
#include "board/rules/StackLayout.h"

namespace Quillon {

std::optional<BoardLimits> LevelRules::LimitsFor(int level, int board) {
    if (level < 1 || level > LAST_LEVEL_IN_GAME || board < 0 || board > 1) return std::nullopt;
    if (level >= 301 && level <= 900) return std::nullopt;
    if (level <= 5) {
        if (board == 0) return std::nullopt;
        if (level == 1) return BoardLimits{3, LEVEL_ONE_MAX_TILES, 1, 2, false};
        return BoardLimits{9, 60, 1, 4, true};
    }
    if (board == 0) return BoardLimits{18, 36, 1, 4, true};
    return BoardLimits{45, 150, 3, 8, true};
}

BoardLimits LevelRules::DailyLimits() {
    return BoardLimits{36, 60, 1, 8, false};
}

std::vector<std::string> LevelRules::CheckBoard(const LevelDataSO::Placements& placements, const GridSO& grid,
                                                const GachaLevelDataSO::StackList* stacks, const BoardLimits& limits) {
    std::vector<std::string> broken;
    struct Cell {
        int layer, row, column;
    };
    std::vector<Cell> cells;
    int maxRow = -1;
    // Placements without a readable address add no cell, so an index into cells is not always a
    // placement index. An anchor beyond 12 is reported yet still joins the overlap check.
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto address = GridSO::ParseAddress(grid.GetValueByIndex(placements[i].index));
        if (!address) {
            broken.push_back("placement " + std::to_string(i) + " points past the grid-address table");
            continue;
        }
        const auto [row, column] = *address;
        if (row > GridSO::MAX_ANCHOR || column > GridSO::MAX_ANCHOR) {
            broken.push_back("placement " + std::to_string(i) + " is anchored at " + GridSO::Address(row, column) +
                             ", outside rows and columns 0 to 12");
        }
        cells.push_back({placements[i].layer, row, column});
        maxRow = std::max(maxRow, row);
    }
    if (placements.empty()) broken.push_back("the board has no board tiles");

    int layerCount = 0;
    // Each layer is compared with the one listed just before it: 0, 0, 2 reports layer 1 missing,
    // and 0, 3 also names only layer 1. layerCount is the highest layer plus one, gaps included.
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const int layer = placements[i].layer;
        const int previous = i == 0 ? -1 : placements[i - 1].layer;
        if (i == 0 && layer != 0) broken.push_back("the layers do not start at 0");
        if (i > 0 && layer < previous) {
            broken.push_back("the layers are not listed in ascending order (placement " + std::to_string(i) + ")");
        } else if (i > 0 && layer > previous + 1) {
            broken.push_back("layer " + std::to_string(previous + 1) + " is missing");
        }
        layerCount = std::max(layerCount, layer + 1);
    }
    // Two tiles of one layer overlap when their anchors lie within one cell of each other either way.
    constexpr int kSide = 16;
    // Each slot holds an index into cells, or -1 while free. Layer 1, row 2, column 3 is slot (16
    // + 2) * 16 + 3 = 291.
    std::vector<int> seen(static_cast<std::size_t>(layerCount) * kSide * kSide, -1);  // cell to tile
    const auto at = [&](int layer, int row, int column) -> int* {
        if (row < 0 || row >= kSide || column < 0 || column >= kSide) return nullptr;
        return &seen[(static_cast<std::size_t>(layer) * kSide + row) * kSide + column];
    };
    // Each tile looks around before it is entered, so it never meets itself and an overlapping
    // pair is reported at most once, by the later tile. Anchors (4,4) and (5,5) clash on one
    // layer; (4,4) and (4,6) do not.
    for (std::size_t a = 0; a < cells.size(); ++a) {
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int* other = at(cells[a].layer, cells[a].row + dr, cells[a].column + dc);
                if (!other || *other < 0) continue;
                const auto& b = cells[*other];
                broken.push_back("tiles " + GridSO::Address(b.row, b.column) + " and " +
                                 GridSO::Address(cells[a].row, cells[a].column) + " overlap on layer " +
                                 std::to_string(b.layer));
            }
        }
        if (int* own = at(cells[a].layer, cells[a].row, cells[a].column)) *own = static_cast<int>(a);
    }
    if (!placements.empty() && (layerCount < limits.minLayers || layerCount > limits.maxLayers)) {
        broken.push_back("the board has " + std::to_string(layerCount) + " layers, not " +
                         std::to_string(limits.minLayers) + " to " + std::to_string(limits.maxLayers));
    }

    int stackTiles = 0;
    if (stacks) {
        const auto& list = *stacks;
        // Entry 0 is the arrangement flag and each later entry one stack's tile count, so a usable
        // list has at least two entries. A null pointer means a board without stacks and breaks
        // nothing here.
        if (list.size() < 2) {
            broken.push_back("the stack list names no stack");
        } else {
            const int flag = list[0];
            const int count = static_cast<int>(list.size()) - 1;
            if (flag != GachaLevelDataSO::HORIZONTAL_FLAG && flag != GachaLevelDataSO::VERTICAL_FLAG) {
                broken.push_back("the stack arrangement is " + std::to_string(flag) + ", not -1 or -2");
            } else if (flag == GachaLevelDataSO::HORIZONTAL_FLAG && count > StackLayout::MAX_HORIZONTAL_STACKS) {
                broken.push_back(std::to_string(count) + " horizontal stacks, more than 4");
            } else if (flag == GachaLevelDataSO::VERTICAL_FLAG && count > MAX_VERTICAL_STACKS) {
                broken.push_back(std::to_string(count) + " vertical stacks, more than 6");
            }
            for (int s = 0; s < count; ++s) {
                if (list[s + 1] < 1 || list[s + 1] > MAX_STACK_TILES) {
                    broken.push_back("stack " + std::to_string(s) + " holds " + std::to_string(list[s + 1]) +
                                     " tiles, not 1 to 10");
                }
            }
            stackTiles = GachaLevelDataSO::TileCount(list);
        }
        if (!limits.stacksAllowed) broken.push_back("this board may have no stacks");
    }

    const int total = static_cast<int>(placements.size()) + stackTiles;
    if (total % 3 != 0) broken.push_back(std::to_string(total) + " tiles with the stacks, not a multiple of three");
    if (total < limits.minTiles || total > limits.maxTiles) {
        broken.push_back(std::to_string(total) + " tiles with the stacks, not " + std::to_string(limits.minTiles) +
                         " to " + std::to_string(limits.maxTiles));
    }
    if (broken.empty() && !FitsScreen(maxRow, stacks)) {
        broken.push_back("the board and its stacks do not fit clear of each other and of the tray");
    }
    return broken;
}

bool LevelRules::FitsScreen(int maxAnchorRow, const GachaLevelDataSO::StackList* stacks) {
    // The height adjuster is one cell short of the board once row 11 is used; stacks hang below it.
    const int boardBottom = (maxAnchorRow + 2) * CELL_SIZE;
    // Row 10 gives 12 cells, or 960, for both heights. Row 11 gives a board bottom of 1040 but an
    // adjuster of 960, so boards using row 11 or 12 fail below as soon as they have stacks.
    const int adjuster = maxAnchorRow < 0     ? 2 * CELL_SIZE
                         : maxAnchorRow <= 10 ? (maxAnchorRow + 2) * CELL_SIZE
                                              : (maxAnchorRow + 1) * CELL_SIZE;
    if (!stacks || stacks->size() < 2) return PLAY_AREA_TOP - boardBottom >= TRAY_TOP;
    if (adjuster < boardBottom) return false;
    float top = 0, bottom = 0;
    bool first = true;
    for (int s = 0; s + 1 < static_cast<int>(stacks->size()); ++s) {
        StackPlacement placement;
        if (!StackLayout::Place(*stacks, s, placement)) return false;
        if (std::abs(placement.x) + placement.width / 2 > CANVAS_WIDTH / 2.0f) return false;
        const float stackTop = placement.y + placement.height / 2;
        const float stackBottom = placement.y - placement.height / 2;
        top = first ? stackTop : std::max(top, stackTop);
        bottom = first ? stackBottom : std::min(bottom, stackBottom);
        first = false;
    }
    // One gap lies above the stacks and one below. With row 10 in use, 2232 - 960 - 40 leaves
    // 1232, so the stacks may be at most 632 high to end at 600 or above.
    return PLAY_AREA_TOP - adjuster - STACK_GAP - (top - bottom) >= TRAY_TOP + STACK_GAP;
}

bool LevelRules::GoldenTilesFit(int totalTiles, int goldenTiles, int tileDensity) {
    const int golden = PictureDealer::RoundUpToMultipleOfThree(goldenTiles);
    if (golden == 0) return true;
    // The largest int stands for unlimited unlocked pictures, which gives the widest spread and so
    // the fewest tiles per picture. The floor of 1 keeps the division below valid when the formula
    // yields 0 or less.
    const int variation =
        std::max(PictureDealer::NumberOfVariation(totalTiles, golden, std::numeric_limits<int>::max(), tileDensity), 1);
    // Pictures go round in triples, so the first picture gets the most.
    const int triples = totalTiles / 3;
    // With 60 tiles and density 8 there are 20 triples over 8 pictures, so the first picture gets
    // 3 triples, or 9 tiles: enough for 6 golden tiles but not for 12.
    return 3 * ((triples + variation - 1) / variation) >= golden;
}

std::vector<PlayedBoard> LevelRules::BoardsOfLevel(const LevelData& data, int level) {
    // An unmapped key loads itself. The layout pointer refers into data, which must outlive the
    // returned boards.
    const auto resolve = [&](int board) {
        PlayedBoard played;
        played.requestedKey = LevelKey::Make(level, board);
        played.loadedKey =
            data.reccuringLevelDataMapping.GetValueByLevelKey(played.requestedKey).value_or(played.requestedKey);
        played.placements = data.normalLeveldataSO.GetTilePlacementDataListByLevelKey(played.loadedKey);
        played.stacks = data.gachaLevelDataSO.GetValuesUsingKey(played.loadedKey);
        return played;
    };
    auto first = resolve(0);
    // Board 0 is dropped only when it has neither a mapping nor a layout; a mapped key whose
    // target has no layout stays in the result with null placements.
    if (!data.reccuringLevelDataMapping.IsKeyExist(first.requestedKey) && !first.placements) return {resolve(1)};
    return {first, resolve(1)};
}

}  // namespace Quillon
