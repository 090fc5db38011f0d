/*
 * Checks how anchors, pivot, offset, scale and rotation turn into rectangles on the canvas, and
 * that reading a rectangle brings pending layout up to date first. The table cases place one child
 * in a fixed parent; the other tests set a few values by hand and compare positions, sizes and
 * conversions. The canvas is 1170 by 2532 with y pointing up, so a root with centred anchors sits
 * at (585, 1266).
 */
#include "engine/scene/Object.h"

#include "WorldFixture.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

using RectTransformTest = WorldTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

void ExpectRect(engine::Rect actual, engine::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// A 400 by 200 parent centred on the canvas, pivot in its middle.
struct AnchorCase {
    const char* name;
    // The size is the span between the anchors plus sizeDelta. Where the anchors meet, sizeDelta
    // is the size itself; where they stretch, it is what the span gains or loses: 400 - 20 = 380.
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 size;
    engine::Rect world;
};

class AnchorCases : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorCases, PlaceTheRectangleInTheParent) {
    const AnchorCase& c = GetParam();
    auto parent = Object::Create("Parent");
    parent->Rect().SetSizeDelta({400, 200});
    auto child = Object::Create("Child", parent);
    child->Rect().SetAnchors(c.anchorMin, c.anchorMax);
    child->Rect().SetPivot(c.pivot);
    child->Rect().SetAnchoredPosition(c.anchored);
    child->Rect().SetSizeDelta(c.sizeDelta);

    // Take offsetPivot: the anchors meet at the parent's centre (585, 1266) and the offset puts
    // the pivot at (590, 1271). That pivot is the top left corner, so the box reaches 40 down, to
    // y = 1231.
    ExpectNear(child->Rect().Size(), c.size);
    ExpectRect(child->Rect().WorldRect(), c.world);
}

// The parent spans x 385..785 and y 1166..1366.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorCases,
    ::testing::Values(
        AnchorCase{
            "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {535, 1241, 100, 50}},
        AnchorCase{"bottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {100, 50}, {395, 1186, 100, 50}},
        AnchorCase{"topRightPivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {100, 50}, {685, 1316, 100, 50}},
        AnchorCase{
            "stretchWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {395, 1186, 380, 160}},
        AnchorCase{"stretchAcrossTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {400, 30}, {385, 1326, 400, 30}},
        AnchorCase{"offsetPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {5, 5}, {60, 40}, {60, 40}, {590, 1231, 60, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, RootsLayOutInTheCanvas) {
    auto canvas = Object::Create("Canvas");
    canvas->Rect().Stretch();
    ExpectNear(canvas->Rect().Size(), RectTransform::CanvasSize);
    ExpectNear(canvas->Rect().WorldPosition(), {585, 1266});

    auto bar = Object::Create("Bar", canvas);
    // The insets come as left, bottom, right, top: 1170 - 10 - 30 = 1130 wide and 2532 - 20 - 40 =
    // 2472 high.
    bar->Rect().Stretch(10, 20, 30, 40);
    ExpectRect(bar->Rect().WorldRect(), {10, 20, 1130, 2472});
}

TEST_F(RectTransformTest, ScaleAndRotationCarryDownAndConvertBothWays) {
    auto parent = Object::Create("Parent");
    parent->Rect().SetLocalScale(2);
    parent->Rect().SetLocalRotation(90);
    auto child = Object::Create("Child", parent);
    child->Rect().SetAnchoredPosition({10, 0});
    child->Rect().SetSizeDelta({10, 20});

    // 10 to the right in the parent is 20 up on the canvas once scaled by 2 and turned a quarter.
    ExpectNear(child->Rect().WorldPosition(), {585, 1286});
    ExpectNear(child->Rect().LossyScale(), {2, 2});
    // 10 by 20 becomes 20 by 40 when scaled, and 40 by 20 after the quarter turn. Around the
    // centre (585, 1286) it starts at (585 - 20, 1286 - 10).
    ExpectRect(child->Rect().WorldRect(), {565, 1276, 40, 20});
    Vec2 world = child->Rect().LocalToWorld({3, 4});
    ExpectNear(child->Rect().WorldToLocal(world), {3, 4});

    child->Rect().SetWorldPosition({600, 1300});
    ExpectNear(child->Rect().WorldPosition(), {600, 1300});
    // The anchors meet at the parent's pivot here, so the local and the anchored position are the
    // same.
    child->Rect().SetLocalPosition({7, 8});
    ExpectNear(child->Rect().LocalPosition(), {7, 8});
    ExpectNear(child->Rect().AnchoredPosition(), {7, 8});
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchors) {
    auto parent = Object::Create("Parent");
    parent->Rect().SetSizeDelta({400, 200});
    auto child = Object::Create("Child", parent);
    child->Rect().SetAnchors({0, 0}, {1, 0});
    // The anchors span the parent's whole width but no height, so the size is reached with 300 -
    // 400 = -100 across and the plain 80 upwards.
    child->Rect().SetSize({300, 80});
    ExpectNear(child->Rect().SizeDelta(), {-100, 80});
    ExpectNear(child->Rect().Size(), {300, 80});
}

// Lays its children out in a row, 50 wide each, and counts its runs.
class Row : public Component {
public:
    int runs = 0;
    bool ControlsLayout() const override { return true; }
    void ApplyLayout() override {
        ++runs;
        float x = 0;
        for (auto& child : GetObject().Children()) {
            // An inactive child takes no place, so those behind it move up.
            if (!child->ActiveSelf()) continue;
            // These writes happen during the layout run itself and must not leave it pending
            // again, or every later read would repeat it.
            child->Rect().SetAnchor({0, 0.5f});
            child->Rect().SetPivot({0, 0.5f});
            child->Rect().SetAnchoredPosition({x, 0});
            x += 50;
        }
    }
};

TEST_F(RectTransformTest, EveryReadResolvesPendingLayoutFirst) {
    auto row = Object::Create("Row");
    auto layout = row->Add<Row>();
    auto a = Object::Create("A", row);
    auto b = Object::Create("B", row);

    EXPECT_FLOAT_EQ(b->Rect().AnchoredPosition().x, 50) << "read inside the same call, no frame between";
    int runs = layout->runs;
    (void)b->Rect().WorldRect();
    EXPECT_EQ(layout->runs, runs) << "a clean layout does not run again";

    a->SetActive(false);
    EXPECT_FLOAT_EQ(b->Rect().AnchoredPosition().x, 0);
    auto c = Object::Create("C", row);
    // A is inactive, so C takes x = 0 and B follows at 50, again without a frame.
    c->SetAsFirstSibling();
    EXPECT_FLOAT_EQ(c->Rect().AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(b->Rect().AnchoredPosition().x, 50);
}

}  // namespace
}  // namespace engine::test
