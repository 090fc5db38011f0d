/*
 * Turns a level's stack list into tile ids, take orders and on-screen placements. Element 0 of the
 * list is a flag, -2 for vertical stacks, and each later element is one stack's tile count, so
 * stack s is read from element s + 1. Place uses the same flag to choose the orientation and the
 * position table.
 */
#include "board/rules/StackLayout.h"

#include <array>

namespace Quillon {

namespace {

using Orientation = CoreData::GachaTileOrientation;

struct Point {
    float x;
    float y;
};

// Here x is the gap from the centre line to a stack's inner edge, not its centre; Place adds half
// the length and mirrors even stacks to the left.
constexpr std::array<Point, 4> kHorizontalGachaPositions{{{40, 0}, {40, 0}, {40, -210}, {40, -210}}};
// Runs outward from the middle in steps of 170, so any odd number of leading entries is symmetric
// about 0.
constexpr std::array<Point, 7> kVerticalGachaPositionsOdd{
    {{0, 0}, {-170, 0}, {170, 0}, {-340, 0}, {340, 0}, {-510, 0}, {510, 0}}};
constexpr std::array<Point, 6> kVerticalGachaPositionsEven{
    {{85, 0}, {-85, 0}, {255, 0}, {-255, 0}, {425, 0}, {-425, 0}}};

}  // namespace

std::string StackLayout::StackTileId(std::int32_t flag, int stack, int position) {
    return std::to_string(flag) + "_" + std::to_string(stack) + "_" + std::to_string(position);
}

std::vector<std::string> StackLayout::CreateGachaIdList(const std::vector<std::int32_t>& stackList) {
    std::vector<std::string> ids;
    if (stackList.size() < 2) return ids;
    for (std::size_t i = 1; i < stackList.size(); ++i) {
        // A count of 0 yields no ids but still uses up its stack number: {-1, 2, 0, 1} gives
        // -1_0_0, -1_0_1 and -1_2_0.
        for (int k = 0; k < stackList[i]; ++k)
            ids.push_back(StackTileId(stackList[0], static_cast<int>(i - 1), k));
    }
    return ids;
}

CoreData::GachaTileOrientation StackLayout::Orientation(std::int32_t flag, int stack) {
    if (flag == -2) return Orientation::Vertical_Highest_At_Bottom;
    return stack % 2 == 1 ? Orientation::Horizontal_Highest_On_Left : Orientation::Horizontal_Highest_On_Right;
}

std::vector<int> StackLayout::TakeOrder(CoreData::GachaTileOrientation orientation, int tileCount) {
    // The last child is takeable; the two "highest on left/top" orientations reverse the children, so
    // their position-0 tile comes first.
    std::vector<int> order;
    // With three tiles the reversed orientations give 0, 1, 2 and the others 2, 1, 0.
    const bool reversed =
        orientation == Orientation::Horizontal_Highest_On_Left || orientation == Orientation::Vertical_Highest_On_Top;
    for (int k = 0; k < tileCount; ++k)
        order.push_back(reversed ? k : tileCount - 1 - k);
    return order;
}

bool StackLayout::Place(const std::vector<std::int32_t>& stackList, int stack, StackPlacement& placement) {
    const int count = static_cast<int>(stackList.size());
    if (count < 2 || stack < 0 || stack > count - 2) return false;
    const int tiles = stackList[stack + 1];
    // Tiles overlap, each one after the first adding only 20: four tiles measure 160 + 60 = 220.
    const float length = static_cast<float>(TILE_SIZE + TILE_OFFSET * (tiles - 1));
    placement.orientation = Orientation(stackList[0], stack);
    if (stackList[0] == -2) {
        // The flag is counted too, so an odd size means an even number of stacks: {-2, 3, 3} has
        // size 3 and two stacks.
        const bool evenStacks = count % 2 == 1;
        if (evenStacks ? stack >= static_cast<int>(kVerticalGachaPositionsEven.size())
                       : stack >= static_cast<int>(kVerticalGachaPositionsOdd.size())) {
            return false;
        }
        const Point p = evenStacks ? kVerticalGachaPositionsEven[stack] : kVerticalGachaPositionsOdd[stack];
        placement.width = TILE_SIZE;
        placement.height = length;
        placement.x = p.x;
        placement.y = p.y;
        return true;
    }
    if (stack >= static_cast<int>(kHorizontalGachaPositions.size())) return false;
    const Point p = kHorizontalGachaPositions[stack];
    placement.width = length;
    placement.height = TILE_SIZE;
    // For a length of 220 the centre lies at 40 + 110 = 150, on the right for odd stacks and at
    // -150 for even ones.
    placement.x = stack % 2 == 1 ? p.x + length * 0.5f : -(p.x + length * 0.5f);
    placement.y = p.y;
    return true;
}

}  // namespace Quillon
