// Pictures made on the workers while frames go on: a frame that lacks one draws without it (or with the
// same picture at a size already made), the draw pass draws again once it is made and then goes still; a
// picture that cannot be made is reported once; a capture waits for every picture.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/PainterTestParts.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/UiFixture.h"

namespace engine::sdl {
namespace {

using test::At;
using test::Pixel;

// The offscreen canvas at half the canvas's size, as the painter the UI draws with; no frame waits for
// its pictures, so that every new one is still being made when its first frame is drawn.
class BackgroundPictures : public ui::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Red, with enough shapes that rasterising it large takes the workers a while.
        std::ofstream svg(folder.Path() / "red.svg");
        svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
               R"(<rect width="100" height="100" fill="#ff0000"/>)";
        for (int i = 0; i < 200; ++i)
            svg << "<circle cx=\"" << i % 20 * 5 + 2 << "\" cy=\"" << i / 20 * 10 + 5
                << "\" r=\"0.5\" fill=\"#ff0000\"/>";
        svg << "</svg>";
        svg.close();
        std::ofstream(folder.Path() / "broken.png") << "not a picture";
        render::Painter::SetCurrent(&Painter());
        Painter().SetPictureWait(std::chrono::microseconds(0));
    }
    void TearDown() override {
        UiFixture::TearDown();
        Log::SetEnabled(false);
    }

    SdlPainter& Painter() { return offscreen.Painter(); }

    // Frames go on until the workers hand over a picture; false after ten seconds.
    bool AwaitArrival() {
        for (int i = 0; i < 10000; ++i) {
            if (Painter().PicturesArrived()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The pixel at the middle of the screen.
    Pixel Middle() {
        auto image = offscreen.Read();
        EXPECT_TRUE(image);
        return image ? At(*image, 292, 633) : Pixel{};
    }

    test::TempFolder folder;
    FontLibrary libraries;
    OffscreenCanvas offscreen{585, 1266, LocateIn(folder.Path(), {".svg", ".png"})};
    ui::DrawPass pass;
};

TEST_F(BackgroundPictures, APictureIsDrawnOnceMadeAndThenTheScreenIsStill) {
    auto backdrop = Panel(root, "backdrop", {0, 0, 1170, 2532});
    backdrop->Get<ui::Image>()->picture = "red";
    const Color clear{0, 0, 1, 1};

    // The first frame goes ahead without it.
    EXPECT_TRUE(pass.DrawIfChanged(Painter(), clear));
    EXPECT_TRUE(pass.Incomplete());
    EXPECT_EQ(Middle().b, 255);
    EXPECT_EQ(Middle().r, 0);

    ASSERT_TRUE(AwaitArrival());
    EXPECT_TRUE(pass.DrawIfChanged(Painter(), clear));
    EXPECT_FALSE(pass.Incomplete());
    EXPECT_EQ(Middle().r, 255);
    EXPECT_FALSE(pass.DrawIfChanged(Painter(), clear));

    // Larger, it is drawn at the size already made until its own size comes.
    backdrop->Rect().SetSizeDelta({2340, 5064});
    backdrop->Rect().SetAnchoredPosition({-585, -1266});
    EXPECT_TRUE(pass.DrawIfChanged(Painter(), clear));
    EXPECT_TRUE(pass.Incomplete());
    EXPECT_EQ(Middle().r, 255);
    const std::size_t before = Painter().Pictures().Bytes();
    ASSERT_TRUE(AwaitArrival());
    EXPECT_TRUE(pass.DrawIfChanged(Painter(), clear));
    EXPECT_GT(Painter().Pictures().Bytes(), before);
    EXPECT_FALSE(pass.Incomplete());
    EXPECT_FALSE(pass.DrawIfChanged(Painter(), clear));
    EXPECT_GT(Painter().Pictures().Workers(), 0);
}

TEST_F(BackgroundPictures, APictureThatCannotBeMadeIsReportedOnceAndHoldsNothingUp) {
    Panel(root, "broken", {0, 0, 500, 500})->Get<ui::Image>()->picture = "broken";
    Panel(root, "absent", {600, 0, 500, 500})->Get<ui::Image>()->picture = "absent";
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    pass.DrawIfChanged(Painter());
    for (int frame = 0; frame < 5 && pass.Incomplete(); ++frame) {
        AwaitArrival();
        pass.DrawIfChanged(Painter());
    }
    EXPECT_FALSE(pass.Incomplete());
    pass.Invalidate();
    EXPECT_TRUE(pass.DrawIfChanged(Painter()));
    EXPECT_FALSE(pass.Incomplete());
    EXPECT_FALSE(pass.DrawIfChanged(Painter()));
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* name : {"\"broken\"", "\"absent\""}) {
        auto first = log.find(name);
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(name, first + 1), std::string::npos) << log;
    }
}

TEST_F(BackgroundPictures, ACaptureWaitsForEveryPicture) {
    Panel(root, "backdrop", {0, 0, 1170, 2532})->Get<ui::Image>()->picture = "red";
    render::DrawList frame;
    ui::DrawPass::Record(frame, Painter());
    auto image = offscreen.Draw(frame, Color{0, 0, 1, 1});
    ASSERT_TRUE(image);
    EXPECT_EQ(At(*image, 292, 633).r, 255);
    EXPECT_EQ(At(*image, 292, 633).b, 0);
    // What the capture made is there for the screen's next frame.
    EXPECT_TRUE(pass.DrawIfChanged(Painter()));
    EXPECT_FALSE(pass.Incomplete());
}

// Room made for a picture that arrives is never taken from one the same frame draws: here the first
// picture could not be made again, its file being gone.
TEST_F(BackgroundPictures, MakingRoomForAnArrivalSparesWhatTheFrameDraws) {
    std::filesystem::copy_file(folder.Path() / "red.svg", folder.Path() / "other.svg");
    PictureCache cache(offscreen.Renderer(), LocateIn(folder.Path(), {".svg"}), 1536u << 10);  // one and a half
    const Vec2 size{512, 512};                                                                 // a megabyte each
    const PictureCache::Use first{"red", size}, both[] = {first, {"other", size}};
    cache.NextFrame();
    cache.Prepare({&first, 1}, std::nullopt);
    ASSERT_TRUE(cache.Get("red", size, false));
    std::filesystem::remove(folder.Path() / "red.svg");
    cache.NextFrame();
    cache.Prepare(both, std::nullopt);
    EXPECT_TRUE(cache.Get("red", size, false));
    EXPECT_TRUE(cache.Get("other", size, false));
}

// The tables name some pictures with their extension and some without: either way it is one file, made once.
TEST_F(BackgroundPictures, AnAddressWithOrWithoutItsExtensionIsOnePicture) {
    PictureCache cache(offscreen.Renderer(), LocateIn(folder.Path(), {".svg"}));
    const Vec2 size{64, 64};
    cache.NextFrame();
    SDL_Texture* bare = cache.Get("red", size, false);
    ASSERT_TRUE(bare);
    const auto bytes = cache.Bytes();
    EXPECT_EQ(cache.Get("red.svg", size, false), bare);
    EXPECT_EQ(cache.Bytes(), bytes);
    EXPECT_FALSE(cache.Get("red.png", size, false));
}

}  // namespace
}  // namespace engine::sdl
