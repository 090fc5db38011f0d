/*
 * Checks how the canvas is fitted into a window, how points map between canvas units and window
 * pixels, and how picture sizes are read from the head of SVG and PNG data. The numbers follow
 * from a canvas of 1170 by 2532 units with its origin at the bottom left, while pixels count down
 * from the top.
 */
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/render/PictureInfo.h"

namespace engine::render {
namespace {

TEST(LetterboxTest, FitsTheCanvasWithBarsAndMapsBothWays) {
    struct Case {
        Vec2 pixels;
        Rect box;  // x, y, width, height in pixels
    };
    // At a scale of 0.5 the canvas takes 585 by 1266 pixels and the rest is halved into bars:
    // (1000 - 585) / 2 = 207.5 and (2000 - 1266) / 2 = 367.
    for (auto [pixels, box] : {Case{{585, 1266}, {0, 0, 585, 1266}}, Case{{1000, 1266}, {207.5f, 0, 585, 1266}},
                               Case{{585, 2000}, {0, 367, 585, 1266}}}) {
        auto fit = Letterbox::Fit(pixels.x, pixels.y);
        EXPECT_FLOAT_EQ(fit.x, box.x);
        EXPECT_FLOAT_EQ(fit.y, box.y);
        EXPECT_FLOAT_EQ(fit.width, box.width);
        EXPECT_FLOAT_EQ(fit.height, box.height);
        EXPECT_EQ(fit.ToPixels({0, 0}), (Vec2{box.x, box.y + box.height}));  // bottom left
        auto back = fit.ToCanvas(fit.ToPixels({300, 2000}));
        EXPECT_NEAR(back.x, 300, 1e-3);
        EXPECT_NEAR(back.y, 2000, 1e-3);
    }
    EXPECT_EQ(Letterbox::Fit(0, 100).ToCanvas({5, 5}), (Vec2{}));
}

TEST(LetterboxTest, OpensInPortraitAsTallAsTheDisplayAllows) {
    EXPECT_EQ(PortraitWindowSize({1920, 1040}), (Vec2{481, 1040}));
    EXPECT_EQ(PortraitWindowSize({400, 2000}), (Vec2{400, 866}));  // a narrow display limits the height
}

TEST(PictureInfoTest, ReadsDesignSizes) {
    EXPECT_EQ(SvgSize(R"(<?xml version="1.0"?><svg xmlns="x" width="128" height="64px">)"), (Vec2{128, 64}));
    // Percentages give no design size, so the viewBox decides, with commas or spaces between its
    // numbers.
    EXPECT_EQ(SvgSize(R"(<svg width="100%" height="100%" viewBox="0, 0, 30 40">)"), (Vec2{30, 40}));
    EXPECT_EQ(SvgSize(R"(<svg stroke-width="3" viewBox="0 0 10 20">)"), (Vec2{10, 20}));
    EXPECT_FALSE(SvgSize(R"(<svg width="10">)"));
    EXPECT_FALSE(SvgSize("not a picture"));
    // The length is given because the text holds zero bytes. Width 0x0249 = 585 ends at byte 20
    // and height 0x04f2 = 1266 at byte 24, so the cut to 20 bytes below lacks the height.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x02\x49\0\0\x04\xf2", 24);
    EXPECT_EQ(PngSize(png), (Vec2{585, 1266}));
    EXPECT_FALSE(PngSize(png.substr(0, 20)));
}

}  // namespace
}  // namespace engine::render
