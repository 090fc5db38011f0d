/*
 * Checks what the UI hands to the renderer, without a real display. Each test builds objects under
 * the fixture's root, records a draw pass through the headless painter and reads the resulting
 * triangle batches. Since batches are kept in recording order, their sequence shows what is drawn
 * on top, and their vertices show the final canvas positions.
 */
#include "UiFixture.h"

#include "engine/ui/DrawPass.h"

namespace engine::ui {
namespace {

using Graphics = UiFixture;

// Keeps only the triangle batches of the recorded commands, in draw order. They are copied because
// the draw list is local and ends with this call.
std::vector<render::TriangleBatch> Batches(render::HeadlessPainter& painter) {
    render::DrawList list;
    DrawPass::Record(list, painter);
    std::vector<render::TriangleBatch> batches;
    for (const auto& command : list.Commands())
        if (auto* batch = std::get_if<render::TriangleBatch>(&command)) batches.push_back(*batch);
    return batches;
}

// A triangle of its own: custom geometry reaches the painter in canvas units.
class Wedge : public Graphic {
public:
    void PopulateMesh(Mesh& mesh) override {
        engine::Rect r = LocalRect();
        auto a = mesh.AddVertex({r.x, r.y}, {0, 0}, DrawnColor());
        auto b = mesh.AddVertex({r.x + r.width, r.y}, {1, 0}, DrawnColor());
        auto c = mesh.AddVertex({r.x, r.y + r.height}, {0, 1}, DrawnColor());
        mesh.AddTriangle(a, b, c);
    }
};

TEST_F(Graphics, CustomMeshesAreDrawnWhereTheObjectIs) {
    auto holder = Box(root, "holder", {100, 200, 400, 400});
    auto wedgeBox = Box(holder, "wedge", {50, 50, 100, 60});
    // The scale works from the lower-left corner here: that corner stays at 100 + 50 = 150 and 200
    // + 50 = 250, while the size doubles to 200 x 120, giving 350 and 370 for the other corners.
    wedgeBox->Rect().SetLocalScale(2);
    wedgeBox->Add<Wedge>();
    auto batches = Batches(painter);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(batches[0].vertices[0].position, (Vec2{150, 250}));
    EXPECT_EQ(batches[0].vertices[1].position, (Vec2{350, 250}));
    EXPECT_EQ(batches[0].vertices[2].position, (Vec2{150, 370}));
}

TEST_F(Graphics, OverridingCanvasesDrawAboveByOrder) {
    auto low = Panel(root, "low", {0, 0, 10, 10});
    auto high = Panel(root, "high", {0, 0, 20, 20});
    auto raised = Panel(low, "raised", {0, 0, 30, 30});
    auto layer = raised->Add<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 1;
    // Vertex 2 is the corner opposite the origin, and the three panels start at x = 0, so its x is
    // the panel's width. The different widths 10, 20 and 30 therefore identify the panels in draw
    // order.
    auto widths = [&] {
        std::vector<float> w;
        for (const auto& b : Batches(painter))
            w.push_back(b.vertices[2].position.x);
        return w;
    };
    EXPECT_EQ(widths(), (std::vector<float>{10, 20, 30}));
    // A negative order puts the layer beneath the root canvas's own content, although its object
    // is still a child of "low".
    layer->sortingOrder = -1;
    EXPECT_EQ(widths(), (std::vector<float>{30, 10, 20}));
    raised->SetActive(false);
    EXPECT_EQ(widths(), (std::vector<float>{10, 20}));
}

TEST_F(Graphics, ImagesCarryTheirPictureStateAndShine) {
    painter.SetPictureSize("ui/frame.svg", {100, 100});
    auto frame = Box(root, "frame", {0, 0, 300, 200});
    auto image = frame->Add<Image>();
    image->picture = "ui/frame.svg";
    image->type = Image::Type::Sliced;
    image->borders = {20, 20, 20, 20};
    image->greyscale = true;
    auto batches = Batches(painter);
    ASSERT_EQ(batches.size(), 1u);
    // Nine cells with four vertices each, none shared between cells.
    EXPECT_EQ(batches[0].vertices.size(), 36u);
    EXPECT_TRUE(batches[0].greyscale);
    EXPECT_EQ(batches[0].pictureSize, (Vec2{100, 100}));  // sliced: corners at the picture's own size

    image->type = Image::Type::Simple;
    image->shine = true;
    image->shineDuration = 1;
    image->shinePause = 1;
    // Half way through the sweep: a band of the same picture, added as light.
    image->AdvanceShine(0.5f);
    batches = Batches(painter);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1].picture, "ui/frame.svg");
    EXPECT_EQ(batches[1].blend, render::BlendMode::Additive);
    EXPECT_FLOAT_EQ(batches[1].vertices[0].uv.x, 0.375f);  // the band from 0.375 to 0.625 of the width
    EXPECT_FLOAT_EQ(batches[1].vertices[2].uv.x, 0.625f);
    // The shine clock is now at 0.5 + 0.7 = 1.2: past the sweep of 1 and inside the pause of 1, so
    // only the picture's own batch is left.
    image->AdvanceShine(0.7f);  // resting between sweeps
    EXPECT_EQ(Batches(painter).size(), 1u);
    // The size comes from the 100 x 100 registered with the painter and replaces the box's 300 x
    // 200.
    image->SetNativeSize();
    EXPECT_EQ(frame->Rect().Size(), (Vec2{100, 100}));
}

}  // namespace
}  // namespace engine::ui
