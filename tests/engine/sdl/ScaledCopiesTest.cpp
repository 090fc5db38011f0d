#include "engine/sdl/ScaledCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/PainterTestParts.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/storage/TempFolder.h"

namespace engine::sdl {
namespace {

using test::Quad;

// The largest difference of any channel of any pixel.
int Difference(const device::Image& a, const device::Image& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        most = std::max(most, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
    return most;
}

// The canvas at 585 by 1266 pixels is half size, so every picture is stretched from the texture of its
// size step: the first frame stretches it, the next draws the copies made of those stretches.
class ScaledCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Soft edges and a gradient, so that a copy sampled differently from the stretch shows.
        std::ofstream(folder / "ball.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
               R"(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">)"
               R"(<stop offset="0" stop-color="#ff2060"/><stop offset="1" stop-color="#2080ff"/></linearGradient></defs>)"
               R"svg(<circle cx="50" cy="50" r="46" fill="url(#g)" stroke="#ffffff" stroke-width="3"/></svg>)svg";
    }

    // A window's backdrop over the whole canvas, a tinted, half transparent picture, and outlined text.
    render::DrawList Frame() const {
        render::DrawList frame;
        frame.Triangles(Quad({0, 0, 1170, 2532}, "ball"));
        frame.Triangles(Quad({101.3f, 301.7f, 403.1f, 377.5f}, "ball", Color{1, 0.8f, 0.6f, 0.7f}));
        auto additive = Quad({600, 900, 333, 333}, "ball", Color{0.5f, 0.5f, 0.5f, 1});
        additive.blend = render::BlendMode::Additive;
        frame.Triangles(additive);
        frame.Text({.text = "Level 45",
                    .font = {render::FontFamily::Heading, 97},
                    .origin = {100, 2000},
                    .color = Color{1, 1, 0.5f, 1},
                    .outlineWidth = 7,
                    .outlineColor = Color{0.2f, 0, 0.4f, 1}});
        return frame;
    }

    test::TempFolder folder;
    FontLibrary libraries;
    OffscreenCanvas canvas{585, 1266, LocateIn(folder.Path(), {".svg", ".png"})};
};

TEST_F(ScaledCopiesTest, ARecurringStretchIsDrawnFromItsCopyWithTheSamePixels) {
    auto& copies = canvas.Painter().Copies();
    auto stretched = canvas.Draw(Frame(), Color{0.1f, 0.3f, 0.1f, 1});
    ASSERT_TRUE(stretched);
    EXPECT_EQ(copies.Count(), 0u);  // seen once: drawn as a stretch
    auto copied = canvas.Draw(Frame(), Color{0.1f, 0.3f, 0.1f, 1});
    ASSERT_TRUE(copied);
    // The backdrop, the tinted picture, the additive one, the text and its outline.
    EXPECT_EQ(copies.Count(), 5u);
    EXPECT_GT(copies.Bytes(), 585u * 1266 * 4);
    EXPECT_LE(Difference(*stretched, *copied), 2);
    auto again = canvas.Draw(Frame(), Color{0.1f, 0.3f, 0.1f, 1});
    ASSERT_TRUE(again);
    EXPECT_EQ(copies.Count(), 5u);
    EXPECT_EQ(Difference(*copied, *again), 0);
}

// A picture that grows every frame, as a popup opening does, is stretched afresh each time with no copy.
TEST_F(ScaledCopiesTest, AStretchOfANewSizeEachFrameMakesNoCopy) {
    for (int step = 0; step < 12; ++step) {
        render::DrawList frame;
        float side = 300 + 7.0f * static_cast<float>(step);
        frame.Triangles(Quad({100, 100, side, side}, "ball"));
        ASSERT_TRUE(canvas.Draw(frame));
    }
    EXPECT_EQ(canvas.Painter().Copies().Count(), 0u);
    EXPECT_EQ(canvas.Painter().Copies().Bytes(), 0u);
}

// A picture's copies outlive its texture: once they are made, the picture cache may give the texture back
// and the window is drawn from the copies alone, to the same pixels, without making the texture again.
TEST_F(ScaledCopiesTest, ACopyDrawnAfterItsPictureWasGivenBackGivesTheSamePixels) {
    auto& copies = canvas.Painter().Copies();
    auto& pictures = canvas.Painter().Pictures();
    render::DrawList frame;
    frame.Triangles(Quad({101.3f, 301.7f, 403.1f, 377.5f}, "ball", Color{1, 0.8f, 0.6f, 0.7f}));
    auto stretched = canvas.Draw(frame);
    auto copied = canvas.Draw(frame);
    ASSERT_TRUE(stretched && copied);
    ASSERT_EQ(copies.Count(), 1u);
    pictures.Clear();
    EXPECT_EQ(copies.Count(), 1u);
    auto again = canvas.Draw(frame);
    ASSERT_TRUE(again);
    EXPECT_EQ(pictures.Bytes(), 0u);  // drawn from the copy: the texture was not made again
    EXPECT_EQ(Difference(*copied, *again), 0);
    EXPECT_LE(Difference(*stretched, *again), 2);

    // Another size, or the same picture greyed, is another copy, made from a texture made again.
    render::DrawList grey;
    auto batch = Quad({101.3f, 301.7f, 403.1f, 377.5f}, "ball", Color{1, 0.8f, 0.6f, 0.7f});
    batch.greyscale = true;
    grey.Triangles(batch);
    ASSERT_TRUE(canvas.Draw(grey));
    auto greyCopied = canvas.Draw(grey);
    ASSERT_TRUE(greyCopied);
    EXPECT_GT(pictures.Bytes(), 0u);
    EXPECT_EQ(copies.Count(), 2u);
    EXPECT_GT(Difference(*copied, *greyCopied), 20);
}

// Text is drawn from copies kept under its textures: when the text cache lets a run go, its copies go.
TEST_F(ScaledCopiesTest, CopiesOfTextGoWithTheirRun) {
    auto& copies = canvas.Painter().Copies();
    render::DrawList frame;
    frame.Text({.text = "Level 45", .font = {render::FontFamily::Heading, 97}, .origin = {100, 2000}});
    ASSERT_TRUE(canvas.Draw(frame));
    auto copied = canvas.Draw(frame);
    ASSERT_TRUE(copied);
    ASSERT_EQ(copies.Count(), 1u);
    canvas.Painter().Text().Clear();
    EXPECT_EQ(copies.Count(), 0u);
    EXPECT_EQ(copies.Bytes(), 0u);
    auto redrawn = canvas.Draw(frame);
    ASSERT_TRUE(redrawn);
    EXPECT_LE(Difference(*copied, *redrawn), 2);
}

// In a window wider than the game, a backdrop enlarged behind the bars keeps a copy of only what each bar
// shows, drawn to the pixels the enlarged stretch gave.
TEST_F(ScaledCopiesTest, TheBarsKeepOnlyWhatTheyShowOfTheBackdrop) {
    OffscreenCanvas wide{900, 1266, LocateIn(folder.Path(), {".svg", ".png"})};
    auto& copies = wide.Painter().Copies();
    render::DrawList frame;
    frame.Triangles(Quad({0, 0, 1170, 2532}, "ball"));
    auto stretched = wide.Draw(frame);
    auto copied = wide.Draw(frame);
    ASSERT_TRUE(stretched && copied);
    // The backdrop in the canvas and a window for each bar: no more than the window's own pixels, where the
    // enlarged backdrop alone would take half as much again.
    EXPECT_EQ(copies.Count(), 3u);
    EXPECT_LE(copies.Bytes(), (900u + 2) * 1266 * 4);  // a bar may share its edge column with the canvas
    EXPECT_LE(Difference(*stretched, *copied), 2);
    auto again = wide.Draw(frame);
    ASSERT_TRUE(again);
    EXPECT_EQ(Difference(*copied, *again), 0);
}

// A backdrop drawn whole over the canvas is rasterised at the canvas's size and drawn one to one: it needs
// neither a stretch nor a copy. In a wider window, only what the bars show of it is copied.
TEST_F(ScaledCopiesTest, ABackdropOverTheCanvasIsRasterisedAtItsOwnSize) {
    std::ofstream(folder / "sky.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1170" height="2532" viewBox="0 0 1170 2532">)"
           R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2040a0"/>)"
           R"(<stop offset="1" stop-color="#f0a040"/></linearGradient></defs>)"
           R"svg(<rect width="1170" height="2532" fill="url(#g)"/></svg>)svg";
    render::DrawList frame;
    frame.Triangles(Quad({0, 0, 1170, 2532}, "sky"));
    auto first = canvas.Draw(frame);
    auto second = canvas.Draw(frame);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(canvas.Painter().Copies().Count(), 0u);
    EXPECT_EQ(Difference(*first, *second), 0);

    OffscreenCanvas wide{900, 1266, LocateIn(folder.Path(), {".svg", ".png"})};
    ASSERT_TRUE(wide.Draw(frame) && wide.Draw(frame));
    EXPECT_EQ(wide.Painter().Copies().Count(), 2u);
    EXPECT_LE(wide.Painter().Copies().Bytes(), (900u - 585 + 2) * 1266 * 4);
}

// The bars show the backdrop enlarged to cover the window and darkened, each stretched from only the part
// of the picture behind it: stripes across and down land where the enlarged picture puts them, in the
// first frame and from the copies after it.
TEST_F(ScaledCopiesTest, TheBarsShowTheEnlargedBackdropInPlace) {
    std::ofstream svg(folder / "stripes.svg");
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1170" height="2532" viewBox="0 0 1170 2532">)";
    for (int x = 0; x < 1170; x += 180)
        svg << "<rect x=\"" << x << R"(" y="0" width="90" height="2532" fill="#ff0000"/>)";
    for (int y = 0; y < 2532; y += 180)
        svg << R"(<rect x="0" y=")" << y << R"(" width="1170" height="90" fill="#00ff00" fill-opacity="0.5"/>)";
    svg << "</svg>";
    svg.close();
    OffscreenCanvas wide{900, 1266, LocateIn(folder.Path(), {".svg", ".png"})};
    render::DrawList frame;
    frame.Triangles(Quad({0, 0, 1170, 2532}, "stripes"));
    // The canvas is 585 wide in the middle; the enlarged picture is 900 wide and centred down.
    const double across = 900, down = 1266.0 * 900 / 585, top = (1266 - down) / 2;
    auto stripe = [](double at) {  // on, off, or too near an edge to say
        const double in = std::fmod(at, 180.0);
        if (std::min({std::abs(in), std::abs(in - 90), std::abs(in - 180)}) < 3) return -1;
        return in < 90 ? 1 : 0;
    };
    for (int pass = 0; pass < 2; ++pass) {
        auto image = wide.Draw(frame);
        ASSERT_TRUE(image);
        int checked = 0;
        for (int y = 0; y < 1266; y += 7)
            for (int x = 0; x < 900; x = x == 156 ? 744 : x + 1) {  // the bars alone
                const int red = stripe((x + 0.5) / across * 1170), green = stripe((y + 0.5 - top) / down * 2532);
                if (red < 0 || green < 0) continue;
                const auto* pixel = &image->rgba[(static_cast<std::size_t>(y) * 900 + x) * 4];
                EXPECT_EQ(pixel[0] > 35, red == 1) << pass << ": " << x << ',' << y;
                EXPECT_EQ(pixel[1] > 35, green == 1) << pass << ": " << x << ',' << y;
                ++checked;
            }
        EXPECT_GT(checked, 500);
    }
}

// The copies never pass their budget: what the frame draws is kept and the rest drawn as stretches, then
// the least recently drawn give way to what a later frame draws again.
TEST_F(ScaledCopiesTest, CopiesStayWithinTheirBudget) {
    auto& copies = canvas.Painter().Copies();
    // Each about 1.4 MB: more than the budget holds.
    auto frame = [](int first, int count) {
        render::DrawList list;
        for (int i = first; i < first + count; ++i)
            list.Triangles(Quad({0, 0, 1170, 1200 - 10.0f * static_cast<float>(i)}, "ball"));
        return list;
    };
    const std::size_t budget = copies.Budget();
    // A frame makes at most a screen and a half's worth of copies, here three; the rest follow in the
    // frames after it.
    for (int pass = 0; pass < 5; ++pass) {
        ASSERT_TRUE(canvas.Draw(frame(0, 16)));
        EXPECT_LE(copies.Count(), pass * 3u) << pass;
    }
    const std::size_t kept = copies.Count();
    EXPECT_GT(kept, 4u);
    EXPECT_LT(kept, 16u);
    EXPECT_LE(copies.Bytes(), budget);
    for (int pass = 0; pass < 3; ++pass)
        ASSERT_TRUE(canvas.Draw(frame(20, 4)));
    // Some of the first frame's made way for the four new ones.
    const std::size_t now = copies.Count();
    EXPECT_LT(now, kept + 4);
    EXPECT_LE(copies.Bytes(), budget);
    // The four are copies now: drawing them again makes and drops nothing.
    auto before = canvas.Draw(frame(20, 4));
    auto after = canvas.Draw(frame(20, 4));
    ASSERT_TRUE(before && after);
    EXPECT_EQ(copies.Count(), now);
    EXPECT_EQ(Difference(*before, *after), 0);
}

// On the software renderer every cache keeps within its budget however much a run of windows draws: the
// pictures' textures, the text, and the copies made of both.
TEST_F(ScaledCopiesTest, TheCachesKeepWithinTheirBudgets) {
    auto& painter = canvas.Painter();
    for (int i = 0; i < 24; ++i)
        std::filesystem::copy_file(folder / "ball.svg", folder / ("ball" + std::to_string(i) + ".svg"));
    for (int window = 0; window < 24; ++window) {
        // Each window a new picture of about a megabyte and new lines of text, each drawn still.
        render::DrawList frame;
        frame.Triangles(Quad({10, 10, 1000, 1000}, "ball" + std::to_string(window), Color{1, 1, 1, 0.9f}));
        for (int line = 0; line < 12; ++line)
            frame.Text({.text = "Window " + std::to_string(window) + " line " + std::to_string(line),
                        .font = {render::FontFamily::Body, 90},
                        .origin = {20, 1200 + 100.0f * static_cast<float>(line)},
                        .outlineWidth = 4});
        for (int still = 0; still < 3; ++still)
            ASSERT_TRUE(canvas.Draw(frame));
        EXPECT_LE(painter.Pictures().Bytes(), painter.Pictures().Budget()) << window;
        EXPECT_LE(painter.Text().Bytes(), painter.Text().Budget()) << window;
        EXPECT_LE(painter.Copies().Bytes(), painter.Copies().Budget()) << window;
    }
    // The last window is still drawn from its copies.
    EXPECT_GT(painter.Copies().Count(), 12u);
}

// A disc of triangles around its centre, from `inner` at the centre to `outer` at the rim.
render::TriangleBatch Disc(Vec2 centre, float radius, Color inner, Color outer) {
    render::TriangleBatch batch;
    batch.vertices.push_back({centre, {0, 0}, inner});
    constexpr int kSides = 24;
    for (int side = 0; side < kSides; ++side) {
        float angle = 6.2831853f * static_cast<float>(side) / kSides;
        batch.vertices.push_back(
            {{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, {0, 0}, outer});
        batch.indices.insert(batch.indices.end(), {0u, 1u + side, 1u + (side + 1) % kSides});
    }
    return batch;
}

// An opaque shape that stays put is drawn from a texture made of it, to the same pixels; a translucent
// one, whose triangles could blend twice where they meet, and one that moves each frame, are drawn as
// triangles.
TEST_F(ScaledCopiesTest, AStillOpaqueShapeIsDrawnFromItsTextureWithTheSamePixels) {
    auto& painter = canvas.Painter();
    render::DrawList still;
    still.Triangles(Quad({0, 0, 1170, 2532}, "ball"));
    still.Triangles(Disc({300.3f, 700.6f}, 150.7f, Color{1, 1, 0.2f, 1}, Color{0.2f, 0.4f, 1, 1}));
    still.Triangles(Disc({800.3f, 700.6f}, 150.7f, Color{1, 1, 1, 0.5f}, Color{0, 0, 0, 0.2f}));
    auto drawn = canvas.Draw(still);
    EXPECT_EQ(painter.ShapesMade(), 0u);
    auto copied = canvas.Draw(still);
    EXPECT_EQ(painter.ShapesMade(), 1u);
    ASSERT_TRUE(drawn && copied);
    EXPECT_EQ(Difference(*drawn, *copied), 0);

    for (int step = 0; step < 6; ++step) {
        render::DrawList moving;
        moving.Triangles(Disc({300.3f + 3.3f * static_cast<float>(step), 700.6f}, 99, Color::White(), Color::White()));
        ASSERT_TRUE(canvas.Draw(moving));
    }
    EXPECT_EQ(painter.ShapesMade(), 1u);
}

}  // namespace
}  // namespace engine::sdl
