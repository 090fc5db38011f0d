/*
 * Turns the sizes children ask for into rectangles, for a single line or for a grid. Both line
 * functions pick width or height through Axis, so one body serves horizontal and vertical groups:
 * LayOutLine gets main-axis lengths from MainSizes and then places each child, while
 * PreferredLineSize sums the wishes without placing anything. LayOutGrid takes its columns and
 * rows from GridShape and walks the cells from the top left. No state is kept between calls.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

float Axis(Vec2 v, bool y) {
    return y ? v.y : v.x;
}

// Sizes along the main axis: preferred sizes, grown by flexibility into spare room or shrunk towards
// the minimums when room is short.
std::vector<float> MainSizes(std::span<const ChildLayout> children, float inner, float spacing, bool y, bool control,
                             bool expand) {
    std::vector<float> sizes;
    if (!control) {
        for (const auto& c : children)
            sizes.push_back(Axis(c.current, y));
        return sizes;
    }
    // Gaps lie only between children, so three children have two. Raising the count to at least 1
    // before subtracting keeps an empty list from wrapping the unsigned size.
    float room = inner - spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    for (const auto& c : children) {
        totalMin += Axis(c.min, y);
        totalPreferred += std::max(Axis(c.preferred, y), Axis(c.min, y));
        // With expand on, a child's weight is at least 1. The share computed in the second loop
        // must use this same rule, or the shares would not add up to the spare room.
        totalFlexible += expand ? std::max(Axis(c.flexible, y), 1.0f) : Axis(c.flexible, y);
    }
    for (const auto& c : children) {
        float min = Axis(c.min, y);
        float preferred = std::max(Axis(c.preferred, y), min);
        float size = preferred;
        if (room < totalPreferred) {
            // The children shrink by one common fraction. With two children of minimum 50 and
            // preferred 100 and a room of 150, t is (150 - 100) / (200 - 100) = 0.5 and each gets
            // 75. Below the total minimum t stays 0, so children keep their minimums and overflow
            // the box. Equal totals would divide by zero, hence the separate case.
            float t = totalPreferred > totalMin
                          ? std::clamp((room - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
                          : 0.0f;
            size = min + (preferred - min) * t;
        } else if (totalFlexible > 0) {
            float flexible = expand ? std::max(Axis(c.flexible, y), 1.0f) : Axis(c.flexible, y);
            // With 100 to spare and weights 1 and 3, the children gain 25 and 75.
            size += (room - totalPreferred) * flexible / totalFlexible;
        }
        sizes.push_back(size);
    }
    return sizes;
}

}  // namespace

std::vector<Rect> LayOutLine(std::span<const ChildLayout> children, Vec2 inner, const LineLayoutOptions& o) {
    bool y = o.vertical;
    bool controlMain = y ? o.controlHeight : o.controlWidth;
    bool controlCross = y ? o.controlWidth : o.controlHeight;
    bool expandMain = y ? o.expandHeight : o.expandWidth;
    bool expandCross = y ? o.expandWidth : o.expandHeight;
    float innerMain = Axis(inner, y);
    float innerCross = Axis(inner, !y);

    std::vector<float> main = MainSizes(children, innerMain, o.spacing, y, controlMain, expandMain);
    float used = o.spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    for (float s : main)
        used += s;
    // Main axis runs from the left, or from the top for a vertical group.
    float mainFraction = y ? 1 - VerticalFraction(o.align) : HorizontalFraction(o.align);
    // Across the line the fraction is applied from the left or bottom edge, which is where the
    // cross coordinate starts.
    float crossFraction = y ? HorizontalFraction(o.align) : VerticalFraction(o.align);
    // An overfull line starts at 0 whatever the alignment, so the excess runs off the far end.
    float pen = std::max(0.0f, innerMain - used) * mainFraction;

    std::vector<Rect> rects(children.size());
    for (std::size_t k = 0; k < children.size(); ++k) {
        // Reversing changes only the order in which the pen visits children; each rectangle is
        // still stored under its child's own index.
        std::size_t i = o.reverse ? children.size() - 1 - k : k;
        const ChildLayout& c = children[i];
        float cross = Axis(c.current, !y);
        if (controlCross) {
            float preferred = std::max(Axis(c.preferred, !y), Axis(c.min, !y));
            // On the cross axis the flexible amount does not matter: anything above 0 fills the
            // box, though never below the minimum.
            cross = (expandCross || Axis(c.flexible, !y) > 0) ? std::max(innerCross, Axis(c.min, !y)) : preferred;
        }
        float crossAt = (innerCross - cross) * crossFraction;
        // The pen counts down from the top while a rectangle's y is its bottom edge. In a box 100
        // high, a first child of height 30 at pen 0 gets y = 70.
        if (y)
            rects[i] = {crossAt, innerMain - pen - main[i], cross, main[i]};
        else
            rects[i] = {pen, crossAt, main[i], cross};
        pen += main[i] + o.spacing;
    }
    return rects;
}

Vec2 PreferredLineSize(std::span<const ChildLayout> children, const LineLayoutOptions& o) {
    bool y = o.vertical;
    bool controlMain = y ? o.controlHeight : o.controlWidth;
    bool controlCross = y ? o.controlWidth : o.controlHeight;
    float main = o.spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    float cross = 0;
    for (const auto& c : children) {
        main += controlMain ? std::max(Axis(c.preferred, y), Axis(c.min, y)) : Axis(c.current, y);
        cross = std::max(cross, controlCross ? std::max(Axis(c.preferred, !y), Axis(c.min, !y)) : Axis(c.current, !y));
    }
    if (children.empty()) main = 0;
    return y ? Vec2{cross, main} : Vec2{main, cross};
}

std::pair<int, int> GridShape(int count, Vec2 inner, const GridLayoutOptions& o) {
    if (count <= 0) return {0, 0};
    int columns, rows;
    int fixed = std::max(1, o.constraintCount);
    if (o.constraint == GridConstraint::FixedColumns) {
        columns = std::min(fixed, count);
        // Rounds up, so 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
        rows = (count + fixed - 1) / fixed;
    } else if (o.constraint == GridConstraint::FixedRows) {
        rows = std::min(fixed, count);
        columns = (count + fixed - 1) / fixed;
    } else {
        // As many cells as fit across the box, at least one.
        float across = o.columnsFirst ? inner.y : inner.x;
        float cell = o.columnsFirst ? o.cellSize.y + o.spacing.y : o.cellSize.x + o.spacing.x;
        float spacing = o.columnsFirst ? o.spacing.y : o.spacing.x;
        // The last cell needs no gap after it, so one spacing is added to the box before dividing:
        // 320 across with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps
        // an exact fit from rounding down to 2.
        int fit = cell > 0 ? std::max(1, static_cast<int>(std::floor((across + spacing + 0.001f) / cell))) : 1;
        fit = std::min(fit, count);
        if (o.columnsFirst) {
            rows = fit;
            columns = (count + fit - 1) / fit;
        } else {
            columns = fit;
            rows = (count + fit - 1) / fit;
        }
    }
    return {columns, rows};
}

std::vector<Rect> LayOutGrid(int count, Vec2 inner, const GridLayoutOptions& o) {
    auto [columns, rows] = GridShape(count, inner, o);
    std::vector<Rect> cells;
    if (count <= 0) return cells;
    Vec2 block{columns * o.cellSize.x + (columns - 1) * o.spacing.x, rows * o.cellSize.y + (rows - 1) * o.spacing.y};
    float left = (inner.x - block.x) * HorizontalFraction(o.align);
    // The y of the block's top edge. A block 200 high in a box of 300 with a vertical fraction of
    // 0.5 has its top at 250.
    float top = inner.y - (inner.y - block.y) * (1 - VerticalFraction(o.align));
    for (int i = 0; i < count; ++i) {
        // With three to a line, index 5 is column 2 of row 1 when filling rows, and column 1, row
        // 2 when filling columns.
        int column = o.columnsFirst ? i / rows : i % columns;
        int row = o.columnsFirst ? i % rows : i / columns;
        float x = left + column * (o.cellSize.x + o.spacing.x);
        float yTop = top - row * (o.cellSize.y + o.spacing.y);
        cells.push_back({x, yTop - o.cellSize.y, o.cellSize.x, o.cellSize.y});
    }
    return cells;
}

}  // namespace engine::ui
