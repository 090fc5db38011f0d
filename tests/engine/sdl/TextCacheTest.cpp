#include "engine/sdl/TextCache.h"

#include <gtest/gtest.h>

#include "engine/sdl/OffscreenCanvas.h"

namespace engine::sdl {
namespace {

// Text that grows with an opening popup asks for a new size every frame; the fonts of sizes left behind are
// closed, and a size asked for again opens its font anew, drawing as it did the first time.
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
            const auto& run = cache.Get("Level 45", font, size, size % 3);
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

}  // namespace
}  // namespace engine::sdl
