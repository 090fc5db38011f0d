/*
 * Turns a rectangle and image options into quads or a triangle fan, added to the mesh the caller
 * passes in, with texture coordinates that run 0 to 1 over the whole picture. Nine-slice falls
 * back to the plain quad when the picture has no size, and a full radial fill does the same. The
 * functions keep no state, and FitPreservingAspect is meant to run first, on the rectangle that a
 * builder then receives.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

Vec2 UvOf(const Rect& rect, Vec2 p) {
    // A flat rectangle gives coordinate 0 on that axis instead of a division by zero.
    return {rect.width > 0 ? (p.x - rect.x) / rect.width : 0, rect.height > 0 ? (p.y - rect.y) / rect.height : 0};
}

}  // namespace

void BuildSimple(Mesh& mesh, const Rect& rect, Color color) {
    mesh.AddQuad(rect, {0, 0, 1, 1}, color);
}

void BuildNineSlice(Mesh& mesh, const Rect& rect, Vec2 pictureSize, Borders borders, Color color, bool fillCenter,
                    float borderScale) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0) {
        BuildSimple(mesh, rect, color);
        return;
    }
    float left = borders.left * borderScale, right = borders.right * borderScale;
    float bottom = borders.bottom * borderScale, top = borders.top * borderScale;
    // A rectangle narrower than its two borders shrinks them together rather than folding them over.
    if (left + right > rect.width && left + right > 0) {
        // Width 30 with borders 20 and 40 gives k = 0.5, so they become 10 and 20. The middle
        // column is then left with no width and is skipped in the loop.
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture cuts come from the unscaled borders: 20 units of a 100-unit picture is always u =
    // 0.2, however far borderScale or the shrinking above changed the drawn border.
    const float us[4] = {0, borders.left / pictureSize.x, 1 - borders.right / pictureSize.x, 1};
    const float vs[4] = {0, borders.bottom / pictureSize.y, 1 - borders.top / pictureSize.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            Rect uv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            mesh.AddQuad(cell, uv, color);
        }
    }
}

void BuildFilled(Mesh& mesh, const Rect& rect, FillMethod method, int origin, float amount, bool clockwise,
                 Color color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Clamping comes first, so a negative amount also ends here with the mesh untouched.
    if (amount <= 0) return;
    if (method == FillMethod::Horizontal) {
        float w = rect.width * amount;
        Rect part{origin == 1 ? rect.x + rect.width - w : rect.x, rect.y, w, rect.height};
        // The picture is cut, not squeezed: at amount 0.25 from the right, the strip covers the
        // last quarter of the rectangle and shows u from 0.75 to 1.
        mesh.AddQuad(part, {origin == 1 ? 1 - amount : 0, 0, amount, 1}, color);
        return;
    }
    if (method == FillMethod::Vertical) {
        float h = rect.height * amount;
        Rect part{rect.x, origin == 1 ? rect.y + rect.height - h : rect.y, rect.width, h};
        mesh.AddQuad(part, {0, origin == 1 ? 1 - amount : 0, 1, amount}, color);
        return;
    }
    if (amount >= 1) {
        BuildSimple(mesh, rect, color);
        return;
    }
    // Radial: a fan from the centre over the part of the rectangle's outline that the sweep has passed.
    // Angles are measured on a square mapped onto the rectangle, so the fill is even whatever its aspect.
    const float pi = std::numbers::pi_v<float>;
    const float startAngles[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
    float start = startAngles[std::clamp(origin, 0, 3)];
    // Angles grow counter-clockwise with y up, so a clockwise sweep is negative: amount 0.25 gives
    // -90 degrees.
    float sweep = 2 * pi * amount * (clockwise ? -1.0f : 1.0f);
    Vec2 c = rect.Center();
    Vec2 half{rect.width / 2, rect.height / 2};
    auto onOutline = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        // Dividing by the larger component pushes the direction out to the edge of a square from
        // -1 to 1, so 45 degrees lands on the corner (1, 1). Sine and cosine are never both zero,
        // so the divisor stays above 0.7.
        float k = 1 / std::max(std::abs(dx), std::abs(dy));
        return Vec2{c.x + dx * k * half.x, c.y + dy * k * half.y};
    };
    std::vector<Vec2> outline{onOutline(start)};
    // The corners lie at odd multiples of 45 degrees; take each one the sweep passes.
    const float quarter = pi / 2;
    float step = clockwise ? -quarter : quarter;
    // Each start is the middle of an edge, so the first corner is an eighth of a turn away. From
    // the bottom, counter-clockwise at amount 0.5, the sweep runs from -90 to 90 degrees and takes
    // the corners at -45 and 45; 135 is past the end. With the two end points that makes four
    // outline points and three triangles.
    float corner = start + step / 2;
    while (clockwise ? corner > start + sweep : corner < start + sweep) {
        outline.push_back(onOutline(corner));
        corner += step;
    }
    outline.push_back(onOutline(start + sweep));
    std::uint32_t centre = mesh.AddVertex(c, UvOf(rect, c), color);
    std::uint32_t previous = mesh.AddVertex(outline[0], UvOf(rect, outline[0]), color);
    for (std::size_t i = 1; i < outline.size(); ++i) {
        std::uint32_t next = mesh.AddVertex(outline[i], UvOf(rect, outline[i]), color);
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

Rect FitPreservingAspect(const Rect& rect, Vec2 pictureSize, Vec2 pivot) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float pictureAspect = pictureSize.x / pictureSize.y;
    float rectAspect = rect.width / rect.height;
    Rect fitted = rect;
    if (pictureAspect > rectAspect) {
        // The picture is wider than the rectangle, so the width stays and the height gives way. A
        // 200 by 100 picture in a 100 by 100 rectangle becomes 50 high, and pivot.y 0.5 lifts it
        // by 25.
        fitted.height = rect.width / pictureAspect;
        fitted.y = rect.y + (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * pictureAspect;
        fitted.x = rect.x + (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

}  // namespace engine::ui
