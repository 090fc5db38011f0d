#pragma once

// The shapes an image can take, as plain functions from a rectangle to a mesh, so that they can be
// checked without a scene: the whole picture, nine-slice (corners kept, edges and centre stretched),
// filled (a bar or a clock face cut by the fill amount) and aspect-preserving fit.

#include "engine/ui/Mesh.h"

namespace engine::ui {

// Insets of a nine-slice picture, in the picture's own units.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const Borders&) const = default;
};

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

// Where a fill starts (`origin`): Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 the
// middle of the edge the sweep starts from, 0 bottom, 1 right, 2 top, 3 left.

void BuildSimple(Mesh& mesh, const Rect& rect, Color color);

// Corners keep their size (scaled down together when the rectangle is smaller than two borders);
// `borderScale` is canvas units per picture unit.
void BuildNineSlice(Mesh& mesh, const Rect& rect, Vec2 pictureSize, Borders borders, Color color,
                    bool fillCenter = true, float borderScale = 1);

// `amount` is clamped to 0..1; nothing is added at 0.
void BuildFilled(Mesh& mesh, const Rect& rect, FillMethod method, int origin, float amount, bool clockwise,
                 Color color);

// The largest rectangle of the picture's aspect inside `rect`, placed by `pivot` (0.5, 0.5: centred).
Rect FitPreservingAspect(const Rect& rect, Vec2 pictureSize, Vec2 pivot = {0.5f, 0.5f});

}  // namespace engine::ui
