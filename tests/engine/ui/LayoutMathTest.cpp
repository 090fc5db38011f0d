/*
 * Checks the arithmetic behind line and grid layouts on plain numbers, without objects or
 * components. Child sizes or a cell count go in with the available room and the options, and
 * rectangles come out in child order, even when the line is reversed. The origin is the lower
 * left, so vertical lines and grids count down from the top.
 */
#include "engine/ui/LayoutMath.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// No minimum, no flexibility, and a preferred size equal to the current one, so the child neither
// stretches nor has two sizes to confuse.
ChildLayout Fixed(float w, float h) {
    return {{0, 0}, {w, h}, {0, 0}, {w, h}};
}

TEST(LayoutMath, HorizontalLineKeepsSizesAndAligns) {
    std::vector<ChildLayout> children{Fixed(100, 50), Fixed(200, 80)};
    LineLayoutOptions options;
    options.spacing = 10;
    options.align = Align::MiddleCenter;
    auto rects = LayOutLine(children, {500, 100}, options);
    // 310 used of 500: starts at 95; each child centred across.
    EXPECT_EQ(rects[0], (Rect{95, 25, 100, 50}));
    EXPECT_EQ(rects[1], (Rect{205, 10, 200, 80}));
    // Reversing swaps the places but not the indices: child 1 now starts at 0, and child 0 follows
    // at 200 + 10 = 210.
    options.reverse = true;
    options.align = Align::LowerLeft;
    rects = LayOutLine(children, {500, 100}, options);
    EXPECT_EQ(rects[1], (Rect{0, 0, 200, 80}));
    EXPECT_EQ(rects[0], (Rect{210, 0, 100, 50}));
}

TEST(LayoutMath, VerticalLineRunsFromTheTop) {
    std::vector<ChildLayout> children{Fixed(100, 50), Fixed(100, 80)};
    LineLayoutOptions options;
    options.vertical = true;
    options.spacing = 20;
    options.align = Align::UpperLeft;
    auto rects = LayOutLine(children, {300, 400}, options);
    EXPECT_EQ(rects[0], (Rect{0, 350, 100, 50}));
    EXPECT_EQ(rects[1], (Rect{0, 250, 100, 80}));
    // The block is 50 + 20 + 80 = 150 high and now rests on the bottom, so the last child lands at
    // y = 0.
    options.align = Align::LowerRight;
    rects = LayOutLine(children, {300, 400}, options);
    EXPECT_EQ(rects[1], (Rect{200, 0, 100, 80}));
}

TEST(LayoutMath, ControlledSizesShareRoomByFlexibility) {
    // The current size of 7 x 7 differs from the preferred one on purpose: it must not show up in
    // the results once width and height are controlled.
    std::vector<ChildLayout> children{{{0, 0}, {100, 40}, {1, 0}, {7, 7}}, {{0, 0}, {100, 40}, {3, 0}, {7, 7}}};
    LineLayoutOptions options;
    options.controlWidth = true;
    options.controlHeight = true;
    auto rects = LayOutLine(children, {600, 100}, options);
    EXPECT_FLOAT_EQ(rects[0].width, 200);  // 400 spare, shared 1 : 3
    EXPECT_FLOAT_EQ(rects[1].width, 400);
    EXPECT_FLOAT_EQ(rects[1].height, 40);
    options.expandHeight = true;
    EXPECT_FLOAT_EQ(LayOutLine(children, {600, 100}, options)[0].height, 100);
    // Too little room: shrink towards the minimums.
    std::vector<ChildLayout> tight{{{50, 0}, {100, 10}, {0, 0}, {}}, {{50, 0}, {100, 10}, {0, 0}, {}}};
    rects = LayOutLine(tight, {150, 10}, options);
    // The room of 150 is half way between the minimums, 100 in total, and the preferred 200, so
    // each child gets half way from 50 to 100.
    EXPECT_FLOAT_EQ(rects[0].width, 75);
    EXPECT_EQ(PreferredLineSize(tight, options), (Vec2{200, 10}));
}

TEST(LayoutMath, GridFillsRowsFromTheTopLeft) {
    GridLayoutOptions options;
    options.cellSize = {100, 100};
    options.spacing = {10, 20};
    // The columns need 3 * 100 + 2 * 10, exactly 320, so this also tests the limit where a column
    // only just fits.
    auto cells = LayOutGrid(5, {320, 500}, options);  // three columns fit in 320
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], (Rect{0, 400, 100, 100}));
    EXPECT_EQ(cells[2], (Rect{220, 400, 100, 100}));
    EXPECT_EQ(cells[3], (Rect{0, 280, 100, 100}));
    options.constraint = GridConstraint::FixedColumns;
    options.constraintCount = 2;
    options.align = Align::UpperCenter;
    EXPECT_EQ(GridShape(5, {320, 500}, options), (std::pair<int, int>{2, 3}));
    cells = LayOutGrid(5, {320, 500}, options);
    EXPECT_FLOAT_EQ(cells[0].x, 55);  // block of 210 centred in 320
    // The last row holds one cell but keeps the block's left edge of 55 instead of being centred
    // by itself. Its y is 400 - 2 * (100 + 20) = 160.
    EXPECT_EQ(cells[4], (Rect{55, 160, 100, 100}));
}

}  // namespace
}  // namespace engine::ui
