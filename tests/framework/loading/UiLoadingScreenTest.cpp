/*
 * Runs the loading screen against recording services instead of real audio and analytics. The
 * fixture registers and instantiates the screen's template, runs one frame so that the instance
 * exists, and then advances time in fixed 0.02 second frames. The tests follow the bar's climb,
 * the choice of quote and picture, hiding and showing, and the moment at which the start of
 * loading is recorded. A separate test reads the quotes table from disk.
 */
#include "framework/loading/UiLoadingScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Catalogue.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/loading/UiLoadingScreenTemplate.h"
#include "framework/state/GlobalVariables.h"

#include <fstream>

namespace {

class UiLoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Templates::Clear();
        UiLoadingScreen::services = {};
        // The services have to be in place before the template is instantiated, because the screen
        // plays its clips while starting up and the first test expects to find them recorded.
        UiLoadingScreen::services.playMusic = [this](const std::string& clip, float volume, bool loop) {
            played.push_back(clip + (loop ? " loop " : " once ") + std::to_string(volume));
        };
        // Both sound services write to the same list in the same format, so the list also shows
        // the order of music and effects. std::to_string prints six decimals, hence "0.900000".
        UiLoadingScreen::services.playSfx = UiLoadingScreen::services.playMusic;
        UiLoadingScreen::services.recordLoadingStart = [this] { events.push_back("start"); };
        UiLoadingScreen::services.recordLoadingEnd = [this] { events.push_back("end"); };
        UiLoadingScreen::services.isAnalyticsReady = [this] { return analyticsReady; };
        Quillon::RegisterLoadingScreenTemplate({"Rain today, roses tomorrow.", "Good things grow slowly."});
        engine::Templates::Instantiate(Quillon::kLoadingScreenAddress);
        engine::World::RunFrames(1);
        screen = UiLoadingScreen::Instance;
    }
    void TearDown() override {
        // The backend flag and the services are static. The service lambdas also capture this
        // fixture, so leaving them installed would let a later screen call into a destroyed
        // object.
        Quillon::GlobalVariables::isBackendInitialized = false;
        UiLoadingScreen::services = {};
        engine::World::Reset();
        engine::Templates::Clear();
    }

    // One physics step a frame.
    static void Steps(int count) { engine::World::RunFrames(count, 0.02); }

    engine::Ref<UiLoadingScreen> screen;
    std::vector<std::string> played, events;
    bool analyticsReady = false;
};

TEST_F(UiLoadingScreenTest, TheBarRisesByAFixedStepAndStopsJustAboveItsLevel) {
    ASSERT_TRUE(screen);
    EXPECT_THAT(played, ::testing::ElementsAre("AUDIO_CLIP_HOME_SCREEN_MUSIC loop 0.900000",
                                               "AUDIO_CLIP_BUTTON_CLICK once 0.000000"));
    EXPECT_FALSE(screen->mainContainer->ActiveSelf());
    screen->ShowLoading(1.5f, UiLoadingScreen::LoadingState::Quotes);
    EXPECT_TRUE(screen->mainContainer->ActiveSelf());
    // A step of 0.012 reaches 0.9 after 75 steps, and 75 frames of 0.02 seconds are the 1.5
    // seconds passed in.
    EXPECT_NEAR(screen->fillIncremint, 0.012f, 1e-6);
    // After 70 steps the bar is near 0.84 and still moving; after 80 it must have stopped. The
    // margin on both sides of 75 absorbs float rounding in the repeated addition.
    Steps(70);
    EXPECT_TRUE(screen->canRunFillBar);
    Steps(10);
    EXPECT_FALSE(screen->canRunFillBar);
    EXPECT_GT(screen->fillValue, 0.9f);
    // The bar stops once it has passed its level, so it may overshoot by up to one step; the extra
    // 1e-5 allows for accumulated rounding.
    EXPECT_LE(screen->fillValue, 0.9f + 0.012f + 1e-5f);
    EXPECT_NEAR(screen->fillbar->Value(), screen->fillValue, 1e-6);
    const float stopped = screen->fillValue;
    Steps(20);
    EXPECT_EQ(screen->fillValue, stopped);
}

TEST_F(UiLoadingScreenTest, TheStateChoosesTheQuoteAndThePicture) {
    screen->ShowLoading(1.5f, UiLoadingScreen::LoadingState::Quotes);
    EXPECT_TRUE(screen->inspirationText->GetObject().ActiveSelf());
    // Tests membership rather than a particular text, so it holds whichever quote the screen
    // picks.
    EXPECT_THAT(screen->inspirationalQuotes, ::testing::Contains(screen->inspirationText->Text()));
    EXPECT_FALSE(screen->foregroundImage->picture.empty());
    screen->ShowLoading(0.1f, UiLoadingScreen::LoadingState::None);
    EXPECT_FALSE(screen->inspirationText->GetObject().ActiveSelf());
    EXPECT_EQ(screen->foregroundImage->picture, "");  // the plain state's entry has no picture
}

TEST_F(UiLoadingScreenTest, HidingStopsTheBarAndShowingAgainStartsFromZero) {
    screen->ShowLoading(1.5f, UiLoadingScreen::LoadingState::Quotes);
    Steps(10);
    screen->HideLoadingScreen();
    const float at = screen->fillValue;
    Steps(10);
    EXPECT_EQ(screen->fillValue, at);
    EXPECT_FALSE(screen->mainContainer->ActiveSelf());
    // Showing the container alone neither resets nor resumes the bar; the value stays where hiding
    // left it. ShowLoading is what starts again from zero.
    screen->ToggleMainContainer(true);
    EXPECT_TRUE(screen->mainContainer->ActiveSelf());
    EXPECT_EQ(screen->fillValue, at);
    screen->ShowLoading(0.25f, UiLoadingScreen::LoadingState::None);
    EXPECT_EQ(screen->fillValue, 0);
    // The "end" comes from hiding. There is no "start", although the screen was shown twice,
    // because the backend and analytics were never reported ready here.
    EXPECT_THAT(events, ::testing::ElementsAre("end"));
}

TEST_F(UiLoadingScreenTest, TheLoadingStartIsRecordedOnceTheBackendAndAnalyticsAreReady) {
    screen->ShowLoading(1.5f, UiLoadingScreen::LoadingState::Quotes);
    Steps(5);
    EXPECT_TRUE(events.empty());
    Quillon::GlobalVariables::isBackendInitialized = true;
    Steps(5);
    // One condition out of two is not enough: with the backend up but analytics still pending, the
    // screen keeps waiting across frames.
    EXPECT_TRUE(events.empty());
    analyticsReady = true;
    Steps(2);
    EXPECT_THAT(events, ::testing::ElementsAre("start"));
}

TEST(LoadingQuotesTest, TheShippedQuotesReadAndABadTableNamesItsField) {
    auto quotes = Quillon::ReadLoadingQuotes(std::filesystem::path(LUMO_SOURCE_CONTENT_DIR) / "tables/quotes.json");
    EXPECT_GE(quotes.size(), 10u);
    auto bad = std::filesystem::temp_directory_path() / "lumo-bad-quotes.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. The number 3 sits at zero-based index 1, hence "quotes[1]" in the
    // message.
    std::ofstream(bad) << R"({"quotes": ["fine", 3]})";
    EXPECT_THAT([&] { Quillon::ReadLoadingQuotes(bad); },
                ::testing::ThrowsMessage<engine::content::ContentError>(::testing::HasSubstr("quotes[1]")));
    std::filesystem::remove(bad);
}

}  // namespace
