#pragma once

// The tile stacks of a level, as the board lays them out: the id of every stack tile, which tile of a stack
// can be taken first, and where each stack stands relative to the stack area's centre.

#include <cstdint>
#include <string>
#include <vector>

#include "board/rules/CoreData.h"

namespace Quillon {

struct StackPlacement {
    CoreData::GachaTileOrientation orientation{};
    // Anchored position of the stack's centre and its size, in UI units.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class StackLayout {
public:
    static constexpr int TILE_SIZE = 160;
    static constexpr int TILE_OFFSET = 20;
    static constexpr int MAX_HORIZONTAL_STACKS = 4;
    static constexpr int MAX_VERTICAL_STACKS_ODD = 7;
    static constexpr int MAX_VERTICAL_STACKS_EVEN = 6;

    // "-1_s_k" for horizontal stacks, "-2_s_k" for vertical ones: stack s, position k in placement order.
    static std::string StackTileId(std::int32_t flag, int stack, int position);
    // Ids of all stack tiles of a stack list, stack by stack, position by position; none for a list of
    // fewer than two elements.
    static std::vector<std::string> CreateGachaIdList(const std::vector<std::int32_t>& stackList);

    static CoreData::GachaTileOrientation Orientation(std::int32_t flag, int stack);
    // Positions of a stack's tiles in the order they become takeable.
    static std::vector<int> TakeOrder(CoreData::GachaTileOrientation orientation, int tileCount);
    // Placement of stack s of a stack list with the default position tables; false past those tables.
    static bool Place(const std::vector<std::int32_t>& stackList, int stack, StackPlacement& placement);
};

}  // namespace Quillon
