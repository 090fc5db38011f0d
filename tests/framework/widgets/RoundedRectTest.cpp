/*
 * Checks the mesh and the hit test of a rounded rectangle. PopulateMesh emits one quad per layer,
 * in drawing order: shadow, fill, border, leaving out the layers that are switched off. Shape data
 * travels in the extra vertex channels, so the tests read those along with positions and indices.
 * The hit test is checked first as plain geometry, then through a component whose pivot is not at
 * its corner.
 */
#include "framework/widgets/RoundedRect.h"

#include "framework/widgets/WidgetFixture.h"

#include <gmock/gmock.h>

namespace Quillon::testing {
namespace {

using engine::Vec2;

class RoundedRectTest : public WidgetFixture {
protected:
    // Pivot and position are zero, so mesh positions run from 0 to the size and can be compared
    // directly.
    engine::Ref<RoundedRect> Make(Vec2 size) {
        auto object = Box("Rounded", size);
        object->Rect().SetPivot({0, 0});
        object->Rect().SetAnchoredPosition({0, 0});
        return object->Add<RoundedRect>();
    }
    static std::vector<Vec2> Positions(const engine::ui::Mesh& mesh) {
        std::vector<Vec2> positions;
        for (auto& vertex : mesh.vertices)
            positions.push_back(vertex.position);
        return positions;
    }
    // PopulateMesh starts it afresh: after 8 vertices, a second call without the border leaves 4,
    // not 12.
    engine::ui::Mesh mesh;
};

TEST_F(RoundedRectTest, DefaultsDrawTheFillThenTheBorder) {
    auto image = Make({100, 100});
    EXPECT_EQ(image->material, RoundedRect::kMaterial);
    image->PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_THAT(mesh.indices, ::testing::ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));
    for (auto& vertex : mesh.vertices)
        EXPECT_EQ(vertex.uv2, (std::array<float, 4>{10, 3, 0, 0}));
    // uv3 tells the layers apart: all zero for the fill, 1 in the first slot for the border, 1 in
    // the second for the shadow.
    EXPECT_EQ(mesh.vertices[0].uv3, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(mesh.vertices[4].uv3, (std::array<float, 4>{1, 0, 0, 0}));
    EXPECT_EQ(mesh.vertices[2].normal, (std::array<float, 3>{0, 1, 1}));

    image->enableBorder = false;
    // With the border off, its thickness must not reach the vertices either: the slot reads 0, not
    // 8.
    image->borderThickness = 8;
    image->PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].uv2[1], 0);
}

TEST_F(RoundedRectTest, TheShadowReachesHalfItsBlurBeyondTheRectangleShifted) {
    auto image = Make({100, 50});
    image->enableShadow = true;
    image->PopulateMesh(mesh);
    // The shadow quad grows by 5 on each side and moves by (5, -5): x runs from 0-5+5=0 to
    // 100+5+5=110, y from 0-5-5=-10 to 50+5-5=50.
    EXPECT_THAT(Positions(mesh), ::testing::ElementsAre(Vec2{0, -10}, Vec2{0, 50}, Vec2{110, 50}, Vec2{110, -10},
                                                        Vec2{0, 0}, Vec2{0, 50}, Vec2{100, 50}, Vec2{100, 0},
                                                        Vec2{0, 0}, Vec2{0, 50}, Vec2{100, 50}, Vec2{100, 0}));
    EXPECT_THAT(mesh.indices, ::testing::ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8));
    EXPECT_EQ(mesh.vertices[0].z, 10);
    EXPECT_EQ(mesh.vertices[0].color, RoundedRect::To8Bit({0, 0, 0, 0.5f}));
    EXPECT_EQ(mesh.vertices[0].uv3, (std::array<float, 4>{0, 1, 0, 0}));
}

TEST_F(RoundedRectTest, AFillStyleCropsTheQuadButNotTheShapeSize) {
    auto image = Make({200, 100});
    image->enableBorder = false;
    image->fillStyle = RoundedRect::FillStyle::HorizontalForward;
    image->fillAmount = 0.25f;
    image->PopulateMesh(mesh);
    // A quarter of 200 is 50, and uv stops at 0.25 to match. uv1 keeps the full 200 by 100, so the
    // crop does not reshape the corners.
    EXPECT_THAT(Positions(mesh), ::testing::ElementsAre(Vec2{0, 0}, Vec2{0, 100}, Vec2{50, 100}, Vec2{50, 0}));
    EXPECT_EQ(mesh.vertices[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vec2{0.25f, 1}));
    EXPECT_EQ(mesh.vertices[2].uv1, (std::array<float, 4>{200, 100, 0, 0}));

    image->fillStyle = RoundedRect::FillStyle::None;
    image->PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{200, 100}));
    image->fillStyle = static_cast<RoundedRect::FillStyle>(9);
    EXPECT_EQ(image->GetUVValues({}), (RoundedRect::Edges{0, 0, 1, 1}));
}

TEST(RoundedRectHitTest, OnlyTheRoundedShapeCatchesThePointer) {
    struct Case {
        Vec2 point;
        float radius;
        bool inside;
    };
    // With radius 10 the first corner's circle is centred on (10, 10). (4, 2) is 6 and 8 away, a
    // distance of exactly 10, and counts as outside; (3, 5) is about 8.6 away and inside. (10, 0)
    // is past the corner square, on the straight edge, so the circle does not apply.
    const Case cases[] = {
        {{1, 1}, 10, false},  {{4, 2}, 10, false},  {{3, 5}, 10, true},   {{10, 0}, 10, true},
        {{95, 95}, 10, true}, {{50, 50}, 10, true}, {{99, 1}, 10, false}, {{1, 1}, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundedRect::InsideRoundedShape(c.point, {100, 100}, c.radius), c.inside)
            << c.point.x << ", " << c.point.y << " radius " << c.radius;
}

TEST_F(RoundedRectTest, TheHitTestMeasuresFromTheCornerWhateverThePivot) {
    auto image = Make({100, 100});
    image->GetObject().Rect().SetPivot({0.5f, 0.5f});
    // From a central pivot this is the point (-49+50, -49+50) = (1, 1), which the table above puts
    // outside.
    EXPECT_FALSE(image->IsRaycastLocationValid({-49, -49}));
    EXPECT_TRUE(image->IsRaycastLocationValid({0, 0}));
}

}  // namespace
}  // namespace Quillon::testing
