#pragma once

// The container of one tile stack, of which only the last child can be taken; the three return stacks are
// such containers too. The last child is drawn on top, so the orientation decides which end of the stack
// that is: the leftmost or rightmost tile of a row, the top or bottom one of a column.

#include <string>

#include "board/rules/CoreData.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace Quillon {

class GachaTile : public engine::Component {
public:
    // Fills the stack with `tileCount` tiles of stack number `transformIndex` and sizes it.
    void Init(CoreData::GachaTileOrientation orientation, int transformIndex, int tileCount);
    int GetChildCount() const;
    // Swaps child i with child n - 1 - i.
    void InvertSequenceOfAllTiles();
    void SaveUpdatedTileEntityPositions() {}

    std::string tileEntityDummy = "TileEntity";  // template address of one tile
    int tileOffset = 20;
    engine::Vec2 containerSize{};

protected:
    void Start() override {}
};

}  // namespace Quillon
