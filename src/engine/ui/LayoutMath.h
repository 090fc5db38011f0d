#pragma once

// Where layout groups put their children, as plain functions over sizes. Rectangles are in the
// group's inner box (inside its padding), origin at its bottom-left corner, y up.

#include "engine/ui/Alignment.h"

#include <span>
#include <vector>

namespace engine::ui {

// What a child asks for on each axis, and the size it has now (kept where the group does not control it).
struct ChildLayout {
    Vec2 min;
    Vec2 preferred;
    Vec2 flexible;
    Vec2 current;
};

struct LineLayoutOptions {
    bool vertical = false;  // children top to bottom; otherwise left to right
    float spacing = 0;
    Align align = Align::UpperLeft;
    bool controlWidth = false;  // set children's widths to what they ask for
    bool controlHeight = false;
    bool expandWidth = false;  // share spare room out to every child, not only the flexible ones
    bool expandHeight = false;
    bool reverse = false;  // last child first
};

std::vector<Rect> LayOutLine(std::span<const ChildLayout> children, Vec2 inner, const LineLayoutOptions& options);

// What a line group asks for itself along each axis (inner size; add the padding).
Vec2 PreferredLineSize(std::span<const ChildLayout> children, const LineLayoutOptions& options);

enum class GridConstraint : std::uint8_t { Flexible, FixedColumns, FixedRows };

struct GridLayoutOptions {
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    Align align = Align::UpperLeft;  // where the block of cells sits in the inner box
    bool columnsFirst = false;       // fill down each column before the next (otherwise rows, left to right)
};

// Cells in reading order from the top left.
std::vector<Rect> LayOutGrid(int count, Vec2 inner, const GridLayoutOptions& options);

// Columns and rows the grid uses for `count` cells in an inner box `inner`.
std::pair<int, int> GridShape(int count, Vec2 inner, const GridLayoutOptions& options);

}  // namespace engine::ui
