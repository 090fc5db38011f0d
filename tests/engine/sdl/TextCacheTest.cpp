#include "engine/sdl/TextCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/sdl/OffscreenCanvas.h"

namespace engine::sdl {
namespace {

// Text drawn at many sizes, each held for two frames: the fonts of sizes left behind are closed, and a size
// asked for again opens its font anew, drawing as it did the first time.
TEST(TextCacheTest, TextAtManySizesDrawsTheSameAfterItsFontsAreClosed) {
    FontLibrary libraries;
    OffscreenCanvas canvas{64, 64, [](std::string_view) { return std::nullopt; }};
    TextCache cache(canvas.Renderer(), /*budgetBytes=*/1);  // keeps no run beyond its frame
    const render::FontSpec font{.family = render::FontFamily::Heading, .size = 40};
    struct Drawn {
        int width, height;
    };
    std::vector<Drawn> first, again;
    for (auto* drawn : {&first, &again})
        for (int size = 10; size < 90; ++size) {
            cache.NextFrame();
            cache.Get("Level 45", font, size, size % 3);
            cache.NextFrame();
            const auto& run = cache.Get("Level 45", font, size, size % 3);
            ASSERT_EQ(run.pixelSize, size);
            ASSERT_NE(run.fill, nullptr) << size;
            ASSERT_EQ(run.outline != nullptr, size % 3 > 0) << size;
            drawn->push_back({run.width, run.height});
        }
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].width, first[i].width) << i;
        EXPECT_EQ(again[i].height, first[i].height) << i;
    }
    EXPECT_GT(first.back().width, first.front().width * 4);
}

// Text asked for at a new size every frame, as an opening popup's is, is drawn from the nearest size made
// within a step and marked as standing in; held still for a frame, it is rasterised at its own size.
TEST(TextCacheTest, GrowingTextStandsInUntilItHoldsStill) {
    FontLibrary libraries;
    OffscreenCanvas canvas{64, 64, [](std::string_view) { return std::nullopt; }};
    TextCache cache(canvas.Renderer());
    const render::FontSpec font{.family = render::FontFamily::Heading, .size = 40};
    cache.NextFrame();
    EXPECT_EQ(cache.Get("Level 45", font, 40, 3).pixelSize, 40);
    EXPECT_FALSE(cache.Unfinished());
    struct Step {
        int asked, drawnAt;
        bool stoodIn;
    };
    for (const Step& step : {Step{44, 40, true}, Step{47, 40, true}, Step{49, 49, false}, Step{49, 49, false},
                             Step{55, 49, true}, Step{55, 55, false}}) {
        cache.NextFrame();
        const auto& run = cache.Get("Level 45", font, step.asked, 3);
        EXPECT_EQ(run.pixelSize, step.drawnAt) << step.asked;
        EXPECT_EQ(cache.Unfinished(), step.stoodIn) << step.asked;
        ASSERT_NE(run.outline, nullptr);
    }
    // Two runs of one text at two sizes, both still, are each drawn at their own size.
    for (int frame = 0; frame < 3; ++frame) {
        cache.NextFrame();
        EXPECT_EQ(cache.Get("Level 45", font, 30, 3).pixelSize, 30);
        EXPECT_EQ(cache.Get("Level 45", font, 55, 3).pixelSize, 55);
        if (frame > 0) {
            EXPECT_FALSE(cache.Unfinished());
        }
    }
    // A capture asks for its own size at once.
    cache.NextFrame();
    EXPECT_EQ(cache.Get("Level 45", font, 60, 3, /*mayStandIn=*/false).pixelSize, 60);
}

// The runs of a new window past the frame's share of rasterising are left blank, and the frame marked
// unfinished, until later frames have made them; a capture makes them all at once.
TEST(TextCacheTest, RunsPastTheFramesShareWaitForTheNextFrames) {
    FontLibrary libraries;
    OffscreenCanvas canvas{64, 64, [](std::string_view) { return std::nullopt; }};
    TextCache cache(canvas.Renderer());
    cache.SetShare(std::chrono::microseconds(0));  // one run a frame
    const render::FontSpec font{.family = render::FontFamily::Body, .size = 30};
    const std::vector<std::string> lines{"Play", "Shop", "Rooms", "Daily"};
    auto drawnNow = [&] {
        cache.NextFrame();
        int drawn = 0;
        for (const auto& line : lines)
            drawn += cache.Get(line, font, 30, 2).fill != nullptr;
        return drawn;
    };
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(drawnNow(), frame);
        EXPECT_EQ(cache.Unfinished(), frame < 4) << frame;
    }
    EXPECT_EQ(drawnNow(), 4);
    EXPECT_FALSE(cache.Unfinished());

    cache.NextFrame();
    for (const auto* line : {"Settings", "Music", "Sounds"})
        EXPECT_NE(cache.Get(line, font, 30, 0, /*mayStandIn=*/false).fill, nullptr) << line;
    EXPECT_FALSE(cache.Unfinished());
}

}  // namespace
}  // namespace engine::sdl
