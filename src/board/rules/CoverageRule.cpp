/*
 * Decides whether a tile is covered from above, in two forms that look only at layers higher than
 * the tile's own. CoverageRule compares the address texts from GenerateBlockingCells with the
 * lists of occupied cells, while CoverageGrid tests bits and relies on Add and Remove to stay in
 * step with the board.
 */
#include "board/rules/CoverageRule.h"

#include <algorithm>
#include <stdexcept>

#include "board/rules/GridSO.h"

namespace Quillon {

std::vector<std::string> CoverageRule::GenerateBlockingCells(int row, int column) {
    std::vector<std::string> cells{GridSO::Address(row, column), GridSO::Address(row + 1, column),
                                   GridSO::Address(row, column + 1), GridSO::Address(row + 1, column + 1)};
    // The guards drop cells off the top and left edges: (0, 3) yields 0_3, 1_3, 0_4, 1_4, 0_2 and
    // 1_2, the corner (0, 0) four cells, and an inner tile nine.
    if (column > 0) {
        cells.push_back(GridSO::Address(row, column - 1));
        cells.push_back(GridSO::Address(row + 1, column - 1));
    }
    if (row > 0) {
        cells.push_back(GridSO::Address(row - 1, column));
        cells.push_back(GridSO::Address(row - 1, column + 1));
    }
    if (row > 0 && column > 0) cells.push_back(GridSO::Address(row - 1, column - 1));
    return cells;
}

bool CoverageRule::IsTileInteractable(int layer, const std::vector<std::string>& blockedCells,
                                      const std::vector<std::vector<std::string>>& blockedCellsList) {
    const int layersInBoard = static_cast<int>(blockedCellsList.size());
    if (layer + 1 == layersInBoard) return true;
    for (const auto& cell : blockedCells) {
        for (int j = layer + 1; j < layersInBoard; ++j) {
            const auto& occupied = blockedCellsList[j];
            if (std::find(occupied.begin(), occupied.end(), cell) != occupied.end()) return false;
        }
    }
    return true;
}

namespace {

void CheckCell(int layer, int layers, int row, int column) {
    // A row is a 16-bit mask in an array of 16, so an index past 15 would miss the mask or the
    // array.
    if (layer < 0 || layer >= layers || row < 0 || row >= 16 || column < 0 || column >= 16) {
        throw std::out_of_range("coverage grid: no cell " + std::to_string(row) + "_" + std::to_string(column) +
                                " on layer " + std::to_string(layer));
    }
}

}  // namespace

CoverageGrid::CoverageGrid(int layerCount) : layers_(std::max(layerCount, 0), Mask{}) {}

void CoverageGrid::Add(int layer, int row, int column) {
    // Layers are added on demand up to index 255. A negative layer, or a higher one that does not
    // exist yet, is not added and makes CheckCell throw.
    if (layer >= LayerCount() && layer < 256) layers_.resize(layer + 1, Mask{});
    CheckCell(layer, LayerCount(), row, column);
    layers_[layer][row] |= static_cast<std::uint16_t>(1u << column);
}

void CoverageGrid::Remove(int layer, int row, int column) {
    CheckCell(layer, LayerCount(), row, column);
    layers_[layer][row] &= static_cast<std::uint16_t>(~(1u << column));
}

bool CoverageGrid::Has(int layer, int row, int column) const {
    CheckCell(layer, LayerCount(), row, column);
    return (layers_[layer][row] >> column) & 1u;
}

bool CoverageGrid::IsFree(int layer, int row, int column) const {
    // Covers the column and its neighbours: column 5 gives bits 4 to 6, and column 0 gives bits 0
    // and 1. At column 15 the extra bit 16 matches nothing in a 16-bit row.
    const unsigned near = column > 0 ? 0b111u << (column - 1) : 0b11u;
    for (int j = std::max(layer + 1, 0); j < LayerCount(); ++j) {
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, 15); ++r) {
            if (layers_[j][r] & near) return false;
        }
    }
    return true;
}

}  // namespace Quillon
