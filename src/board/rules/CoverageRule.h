#pragma once

// Which tiles the player may take. A board tile is free when no tile on a higher layer overlaps it: a
// 2 x 2 tile overlaps another exactly when its anchor lies in the 3 x 3 block of anchors around the
// other's anchor. Two tiles on one layer never cover each other. A stack tile is free when it is the
// last tile of its stack.
//
// The text form follows the board's own bookkeeping (cells as "row_column"); CoverageGrid answers the
// same question over bit masks for code that asks it many thousands of times.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Quillon {

class CoverageRule {
public:
    // The anchors from which a tile on a higher layer covers the tile at (row, column): its own four cells,
    // then the column to the left, the row above and the cell above-left, leaving out negative cells.
    static std::vector<std::string> GenerateBlockingCells(int row, int column);

    // `blockedCellsList[j]` holds the anchors of the tiles now on layer j; a tile on the top layer is free.
    static bool IsTileInteractable(int layer, const std::vector<std::string>& blockedCells,
                                   const std::vector<std::vector<std::string>>& blockedCellsList);

    // Child i of a stack of n children is free exactly when it is the last one.
    static bool IsStackTileInteractable(int childIndex, int childCount) { return childIndex == childCount - 1; }
};

// Occupied anchors per layer as one 14 x 14 bit mask each; gives the same verdicts as CoverageRule.
class CoverageGrid {
public:
    explicit CoverageGrid(int layerCount = 0);

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    void Add(int layer, int row, int column);
    void Remove(int layer, int row, int column);
    bool Has(int layer, int row, int column) const;
    // Free when no higher layer holds an anchor within one cell of (row, column) either way.
    bool IsFree(int layer, int row, int column) const;

private:
    using Mask = std::array<std::uint16_t, 16>;
    std::vector<Mask> layers_;
};

}  // namespace Quillon
