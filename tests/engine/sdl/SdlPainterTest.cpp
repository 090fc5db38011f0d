#include "engine/sdl/SdlPainter.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/PictureInfo.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/PainterTestParts.h"
#include "engine/storage/TempFolder.h"

namespace engine::sdl {
namespace {

using test::At;
using test::Pixel;
using test::Quad;

// Nine quads over `rect`, four corners and six indices each as the UI lays a nine-slice out: borders of
// `border` canvas units that show `uvBorder` of the picture on each side.
render::TriangleBatch NineSlice(Rect rect, std::string picture, float border, float uvBorder) {
    render::TriangleBatch batch;
    batch.picture = std::move(picture);
    batch.pictureSize = {rect.width, rect.height};
    const float xs[4] = {rect.x, rect.x + border, rect.x + rect.width - border, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border, rect.y + rect.height - border, rect.y + rect.height};
    const float uvs[4] = {0, uvBorder, 1 - uvBorder, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            auto base = static_cast<std::uint32_t>(batch.vertices.size());
            batch.vertices.push_back({{xs[column], ys[row]}, {uvs[column], uvs[row]}, Color::White()});
            batch.vertices.push_back({{xs[column], ys[row + 1]}, {uvs[column], uvs[row + 1]}, Color::White()});
            batch.vertices.push_back({{xs[column + 1], ys[row + 1]}, {uvs[column + 1], uvs[row + 1]}, Color::White()});
            batch.vertices.push_back({{xs[column + 1], ys[row]}, {uvs[column + 1], uvs[row]}, Color::White()});
            for (std::uint32_t index : {0u, 1u, 2u, 2u, 3u, 0u})
                batch.indices.push_back(base + index);
        }
    return batch;
}

// The canvas at 585 by 1266 pixels is half size: canvas (x, y) is pixel (x / 2, (2532 - y) / 2).
class SdlPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Blue on top, yellow below, so a flipped picture shows.
        std::ofstream(folder / "split.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
               R"(<rect x="0" y="0" width="100" height="50" fill="#0000ff"/>)"
               R"(<rect x="0" y="50" width="100" height="50" fill="#ffff00"/></svg>)";
    }

    test::TempFolder folder;
    FontLibrary libraries;
    OffscreenCanvas canvas{585, 1266, LocateIn(folder.Path(), {".svg", ".png"})};
};

TEST_F(SdlPainterTest, DrawsPicturesUprightInTheLetterboxedCanvas) {
    EXPECT_EQ(canvas.Painter().PictureSize("split"), (Vec2{100, 100}));
    EXPECT_FALSE(canvas.Painter().PictureSize("missing"));
    render::DrawList frame;
    frame.Triangles(Quad({600, 1200, 200, 200}, "split"));
    frame.Triangles(Quad({0, 0, 100, 100}, "", Color{1, 0, 0, 1}));
    frame.Triangles(Quad({200, 0, 100, 100}, "missing"));
    auto image = canvas.Draw(frame, Color{0, 1, 0, 1});
    ASSERT_TRUE(image);
    // The picture covers pixels 300..400 by 566..666; its top half is blue.
    auto top = At(*image, 350, 580), bottom = At(*image, 350, 650);
    EXPECT_GT(top.b, 200);
    EXPECT_LT(top.r, 50);
    EXPECT_GT(bottom.r, 200);
    EXPECT_LT(bottom.b, 50);
    auto red = At(*image, 25, 1266 - 25);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(At(*image, 125, 1266 - 25).g, 255);  // a missing picture draws nothing
}

TEST_F(SdlPainterTest, GreysPicturesAndClipsToNestedRectangles) {
    render::DrawList frame;
    auto grey = Quad({0, 1200, 200, 200}, "split");
    grey.greyscale = true;
    frame.Triangles(grey);
    frame.PushClip({400, 0, 400, 400});
    frame.PushClip({0, 0, 600, 200});  // leaves canvas 400..600 by 0..200
    frame.Triangles(Quad({0, 0, 1170, 1000}, "", Color{1, 0, 0, 1}));
    frame.PopClip();
    frame.PopClip();
    auto image = canvas.Draw(frame, Color::Black());
    ASSERT_TRUE(image);
    auto pixel = At(*image, 50, 580);
    EXPECT_EQ(pixel.r, pixel.g);
    EXPECT_EQ(pixel.g, pixel.b);
    EXPECT_GT(pixel.r, 0);
    EXPECT_EQ(At(*image, 250, 1266 - 50).r, 255);  // inside both clips
    EXPECT_EQ(At(*image, 150, 1266 - 50).r, 0);    // outside the first
    EXPECT_EQ(At(*image, 250, 1266 - 150).r, 0);   // outside the second
}

// In a landscape window the bars beside the canvas show the screen's backdrop, darkened and enlarged to
// cover the window, and a dim over the whole canvas dims them too; anything smaller leaves them black.
TEST_F(SdlPainterTest, ABackdropOverTheWholeCanvasFillsTheBars) {
    // 800 by 400: the canvas is about 185 pixels wide, from x 308 to 492.
    OffscreenCanvas wide{800, 400, LocateIn(folder.Path(), {".svg", ".png"})};
    auto bar = [](const device::Image& image, int y) { return At(image, 40, y); };

    render::DrawList small;
    small.Triangles(Quad({0, 0, 1170, 1200}, "split"));
    auto plain = wide.Draw(small, Color{0, 1, 0, 1});
    ASSERT_TRUE(plain);
    EXPECT_EQ(bar(*plain, 20).b + bar(*plain, 20).g + bar(*plain, 20).r, 0);

    render::DrawList backdrop;
    backdrop.Triangles(Quad({0, 0, 1170, 2532}, "split"));
    auto filled = wide.Draw(backdrop);
    ASSERT_TRUE(filled);
    // Blue above, yellow below, as in the canvas, but darker than the canvas itself shows them.
    auto top = bar(*filled, 20), bottom = bar(*filled, 380);
    EXPECT_GT(top.b, 80);
    EXPECT_LT(top.b, At(*filled, 400, 20).b);
    EXPECT_LT(top.r, 30);
    EXPECT_GT(bottom.r, 80);
    EXPECT_LT(bottom.b, 30);
    // The right bar too, and the canvas is drawn once, not blended over its own copy.
    EXPECT_EQ(At(*filled, 760, 20).b, top.b);
    EXPECT_EQ(At(*filled, 400, 20).b, 255);

    backdrop.Triangles(Quad({0, 0, 1170, 2532}, "", Color{0, 0, 0, 0.5f}));
    auto dimmed = wide.Draw(backdrop);
    ASSERT_TRUE(dimmed);
    EXPECT_NEAR(bar(*dimmed, 20).b, top.b / 2, 2);
    EXPECT_NEAR(At(*dimmed, 400, 20).b, 128, 2);
}

// A frame that needs many new pictures has them made side by side before drawing; each must come out as
// it would alone: the right picture, size and colouring, and a missing one still draws nothing.
TEST_F(SdlPainterTest, AFrameOfManyNewPicturesDrawsEachAsAlone) {
    std::ofstream(folder / "red.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";
    render::DrawList frame;
    frame.Triangles(Quad({0, 1200, 200, 200}, "split"));
    frame.Triangles(Quad({400, 1200, 400, 400}, "split"));
    auto grey = Quad({0, 600, 200, 200}, "split");
    grey.greyscale = true;
    frame.Triangles(grey);
    frame.Triangles(Quad({400, 600, 200, 200}, "red"));
    frame.Triangles(Quad({800, 600, 200, 200}, "missing"));
    auto image = canvas.Draw(frame, Color{0, 1, 0, 1});
    ASSERT_TRUE(image);
    // Top halves blue, bottom halves yellow, at either size.
    EXPECT_GT(At(*image, 50, 580).b, 200);
    EXPECT_GT(At(*image, 50, 655).r, 200);
    EXPECT_GT(At(*image, 300, 500).b, 200);
    EXPECT_GT(At(*image, 300, 640).r, 200);
    auto greyPixel = At(*image, 50, 880);
    EXPECT_EQ(greyPixel.r, greyPixel.b);
    EXPECT_GT(greyPixel.r, 0);
    auto redPixel = At(*image, 250, 930);
    EXPECT_EQ(redPixel.r, 255);
    EXPECT_EQ(redPixel.g, 0);
    EXPECT_EQ(At(*image, 450, 930).g, 255);  // the missing picture left the background
}

// A nine-slice at a position that falls between pixels covers its rectangle without a seam between its
// parts, with the picture's top along its top; so does one whose middle stretches a sliver of no texels.
TEST_F(SdlPainterTest, DrawsNineSlicesWholeBetweenPixels) {
    for (float uvBorder : {0.3f, 0.5f}) {
        SCOPED_TRACE(uvBorder);
        render::DrawList frame;
        frame.Triangles(NineSlice({101.3f, 301.7f, 403.1f, 603.5f}, "split", 61.7f, uvBorder));
        auto image = canvas.Draw(frame, Color{1, 0, 1, 1});
        ASSERT_TRUE(image);
        // Pixels 51..251 by 814..1114 lie wholly inside; magenta anywhere there is a gap.
        int gaps = 0;
        for (int y = 815; y <= 1113; ++y)
            for (int x = 52; x <= 251; ++x) {
                auto pixel = At(*image, x, y);
                gaps += pixel.r > 200 && pixel.b > 200 && pixel.g < 50;
            }
        EXPECT_EQ(gaps, 0);
        EXPECT_GT(At(*image, 60, 820).b, 200);   // top left: the picture's blue top
        EXPECT_GT(At(*image, 60, 1110).r, 200);  // bottom left: its yellow bottom
        EXPECT_GT(At(*image, 60, 1110).g, 200);
        EXPECT_GT(At(*image, 40, 960).b, 200);  // left of it, the background
        EXPECT_GT(At(*image, 40, 960).r, 200);
    }
}

TEST_F(SdlPainterTest, DrawsOutlinedTextWhereTheLayoutPutsIt) {
    render::FontSpec heading{render::FontFamily::Heading, 120};
    auto& painter = canvas.Painter();
    auto line = painter.Line(heading);
    EXPECT_GT(line.ascent, 60);
    EXPECT_GT(line.lineHeight, line.ascent);
    EXPECT_GT(painter.Advance(heading, U'W'), painter.Advance(heading, U'i'));
    EXPECT_FLOAT_EQ(painter.Advance({render::FontFamily::Heading, 240}, U'W'), 2 * painter.Advance(heading, U'W'));

    render::DrawList frame;
    frame.Text({.text = "LUMO",
                .font = heading,
                .origin = {100, 1000},
                .color = Color::White(),
                .outlineWidth = 8,
                .outlineColor = Color{1, 0, 0, 1}});
    auto image = canvas.Draw(frame, Color::Black());
    ASSERT_TRUE(image);
    float width = 0;
    for (char32_t c : std::u32string(U"LUMO"))
        width += painter.Advance(heading, c);
    // Count white and red pixels inside the run's box and outside it.
    int white = 0, red = 0, outside = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            auto p = At(*image, x, y);
            bool inBox = x >= 40 && x <= 60 + width / 2 && y >= (1532 - line.ascent) / 2 - 10 && y <= 766 + 10;
            if (p.r + p.g + p.b == 0) continue;
            if (!inBox) ++outside;
            if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
            if (p.r > 200 && p.g < 60) ++red;
        }
    EXPECT_GT(white, 300);
    EXPECT_GT(red, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlPainterTest, CapturesAFrameAsPng) {
    render::DrawList frame;
    frame.Triangles(Quad({0, 0, 1170, 2532}, "split"));
    auto image = canvas.Draw(frame);
    ASSERT_TRUE(image);
    ASSERT_TRUE(SavePng(*image, folder / "shot.png"));
    EXPECT_EQ(render::PictureFileSize(folder / "shot.png"), (Vec2{585, 1266}));
    std::ifstream in(folder / "shot.png", std::ios::binary);
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_FALSE(SavePng({}, folder / "empty.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
}

}  // namespace
}  // namespace engine::sdl
