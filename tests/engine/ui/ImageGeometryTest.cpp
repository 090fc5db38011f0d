/*
 * Checks the mesh builders for images as plain functions, with no world, canvas or painter. Each
 * test fills an empty Mesh and inspects vertex positions, texture coordinates or the total area,
 * which reveals missing or doubled pieces that single vertices would not. The fit of a picture
 * into a rectangle is tested on rectangles alone.
 */
#include "engine/ui/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace engine::ui {
namespace {

// Adds up half the absolute cross product of each triangle's edges, so winding does not matter,
// but overlapping triangles count twice. Writing the bound as i + 2 < size keeps an empty mesh
// from wrapping the unsigned subtraction.
float Area(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 a = mesh.vertices[mesh.indices[i]].position;
        Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(ImageGeometry, NineSliceKeepsCornersAndStretchesTheRest) {
    Mesh mesh;
    // A 100 x 100 picture with 20-unit borders drawn at 300 x 200.
    BuildNineSlice(mesh, {0, 0, 300, 200}, {100, 100}, {20, 20, 20, 20}, Color::White());
    // Later steps index into the vertices, so a wrong count has to stop the test here. Cell n owns
    // vertices 4n to 4n + 3, and 4n + 2 is its upper-right corner.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    EXPECT_EQ(mesh.TriangleCount(), 18);
    EXPECT_FLOAT_EQ(Area(mesh), 300 * 200);
    // The bottom-left corner cell: 20 x 20 on screen, uv 0..0.2.
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{20, 20}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vec2{0.2f, 0.2f}));
    // The centre cell's far corner.
    EXPECT_EQ(mesh.vertices[4 * 4 + 2].position, (Vec2{280, 180}));
    // The right border is 20 of the picture's 100 units, so the centre cell ends at 1 - 0.2 = 0.8.
    EXPECT_FLOAT_EQ(mesh.vertices[4 * 4 + 2].uv.x, 0.8f);

    Mesh hollow;
    // The last argument leaves out the centre cell, which is 300 - 40 = 260 wide and 200 - 40 =
    // 160 high.
    BuildNineSlice(hollow, {0, 0, 300, 200}, {100, 100}, {20, 20, 20, 20}, Color::White(), false);
    EXPECT_FLOAT_EQ(Area(hollow), 300 * 200 - 260 * 160);
}

TEST(ImageGeometry, NineSliceNarrowerThanItsBordersShrinksThem) {
    Mesh mesh;
    // The side borders ask for 20 + 20 = 40 units in a width of 20. They must shrink until they
    // meet: unshrunk corners would cross and the area would exceed 20 * 100.
    BuildNineSlice(mesh, {0, 0, 20, 100}, {100, 100}, {20, 20, 20, 20}, Color::White());
    for (const auto& v : mesh.vertices) {
        EXPECT_GE(v.position.x, 0);
        EXPECT_LE(v.position.x, 20);
    }
    EXPECT_FLOAT_EQ(Area(mesh), 20 * 100);
}

TEST(ImageGeometry, BarFillsCropPositionAndTexture) {
    Mesh left;
    BuildFilled(left, {0, 0, 200, 100}, FillMethod::Horizontal, 0, 0.25f, false, Color::White());
    EXPECT_EQ(left.vertices[2].position, (Vec2{50, 100}));
    EXPECT_EQ(left.vertices[2].uv, (Vec2{0.25f, 1}));
    Mesh right;
    // Origin 1 fills from the far side: a quarter of 200 is 50, so the bar starts at 150 and its
    // texture at 0.75. The picture is cropped, not squeezed.
    BuildFilled(right, {0, 0, 200, 100}, FillMethod::Horizontal, 1, 0.25f, false, Color::White());
    EXPECT_EQ(right.vertices[0].position, (Vec2{150, 0}));
    EXPECT_FLOAT_EQ(right.vertices[0].uv.x, 0.75f);
    Mesh top;
    BuildFilled(top, {0, 0, 200, 100}, FillMethod::Vertical, 1, 0.5f, false, Color::White());
    EXPECT_EQ(top.vertices[0].position, (Vec2{0, 50}));
    Mesh none;
    // An amount below zero counts as empty and adds no vertices at all.
    BuildFilled(none, {0, 0, 200, 100}, FillMethod::Vertical, 0, -1, false, Color::White());
    EXPECT_TRUE(none.vertices.empty());
}

TEST(ImageGeometry, RadialFillSweepsLikeAClockHand) {
    // These amounts are whole quarter turns starting at the middle of an edge, where the area of a
    // square grows exactly with the amount. An amount such as 0.1 would not satisfy this check.
    for (float amount : {0.25f, 0.5f, 0.75f, 1.0f}) {
        for (bool clockwise : {false, true}) {
            Mesh mesh;
            BuildFilled(mesh, {10, 20, 100, 100}, FillMethod::Radial360, 2, amount, clockwise, Color::White());
            EXPECT_NEAR(Area(mesh), 100 * 100 * amount, 1) << amount << " " << clockwise;
        }
    }
    // The hand's end points at amount x 360 degrees from the start, here counter-clockwise from the right.
    Mesh tenth;
    BuildFilled(tenth, {0, 0, 100, 100}, FillMethod::Radial360, 1, 0.1f, false, Color::White());
    // The last vertex is the end of the hand. Subtracting the centre (50, 50) leaves its
    // direction, expected at 36 degrees.
    Vec2 hand = tenth.vertices.back().position - Vec2{50, 50};
    EXPECT_NEAR(std::atan2(hand.y, hand.x), 0.1 * 2 * 3.14159265, 1e-4);
    // From the top clockwise, a quarter covers the upper right.
    Mesh quarter;
    BuildFilled(quarter, {0, 0, 100, 100}, FillMethod::Radial360, 2, 0.25f, true, Color::White());
    for (const auto& v : quarter.vertices) {
        // The small tolerance absorbs rounding from the trigonometry on the centre lines.
        EXPECT_GE(v.position.x, 50 - 1e-3f);
        EXPECT_GE(v.position.y, 50 - 1e-3f);
    }
}

TEST(ImageGeometry, PreserveAspectFitsInside) {
    // The smaller ratio decides: min(200 / 50, 100 / 50) = 2 gives 100 x 100, and the spare 100 in
    // width is split evenly, so x = 50. The optional last argument moves that split; {0, 0} puts
    // all spare room on the far side.
    EXPECT_EQ(FitPreservingAspect({0, 0, 200, 100}, {50, 50}), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(FitPreservingAspect({0, 0, 100, 200}, {100, 50}), (Rect{0, 75, 100, 50}));
    EXPECT_EQ(FitPreservingAspect({0, 0, 100, 200}, {100, 50}, {0, 0}), (Rect{0, 0, 100, 50}));
}

}  // namespace
}  // namespace engine::ui
