/*
 * Feeds scripts of text commands to a Driver and checks the JSON line it answers for each, on a
 * scene of one button built without a display. Run passes the script in as a stream and collects
 * the answers and the exit status; the click counter, the frame count and the clock then show what
 * the commands did to the game. The world, the clock and the event system are shared by the whole
 * process, so TearDown resets them after each test.
 */
#include "driver/Driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver/HeadlessScreen.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/render/PictureInfo.h"
#include "engine/scene/World.h"
#include "engine/storage/Clock.h"
#include "engine/storage/TempFolder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Quillon::driver {
namespace {

using engine::JsonValue;

// A one-button game: the button in the middle of the canvas counts its clicks on a label.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::UseManual(1772704800);  // 2026-03-05 10:00:00 UTC
        root = engine::Object::Create("Canvas");
        // With the corner as origin, canvas coordinates run from 0,0 to 1170,2532, and a child at
        // offset 0,0 is centred on 585,1266.
        root->Rect().SetAnchors({0, 0}, {0, 0});
        root->Rect().SetPivot({0, 0});
        root->Rect().SetSizeDelta({1170, 2532});
        root->Add<engine::ui::Canvas>();
        auto button = engine::Object::Create("play", root);
        button->Rect().SetSizeDelta({400, 200});
        button->Rect().SetAnchoredPosition({0, 0});
        button->Add<engine::ui::Image>()->color = engine::Color{0.2f, 0.7f, 0.3f, 1};
        auto label = engine::Object::Create("label", button);
        label->Rect().Stretch();
        auto text = label->Add<engine::ui::Label>();
        text->SetText("Play");
        label->Add<engine::ui::Image>()->color = engine::Color::Clear();
        label->Get<engine::ui::Image>()->SetEnabled(false);
        button->Add<engine::ui::Button>()->onClick.Add([this, text] {
            ++clicks;
            text->SetText("Clicked " + std::to_string(clicks));
        });
        // The driver keeps the callback, so state and expect see the count as it is when they run.
        driver.AddStateField("clicks", [this] { return JsonValue(clicks); });
        // The game's windows, as the window manager would tell them: only "Home", once 3 s have passed.
        driver.SetWindowProbe([this](std::string_view window, std::string& error) {
            // Returning true ends the wait, and the error text tells a refusal from an arrival. At
            // 60 frames a second, 180 frames are the 3 s.
            if (window != "Home") error = "no window is called so";
            return !error.empty() || driver.Frames() >= 180;
        });
    }
    void TearDown() override {
        // Destroyed first, so that its disable hooks take the canvas off the UI's list of layers.
        engine::Object::Destroy(root);
        engine::World::Reset();
        engine::ui::EventSystem::Current().Reset();
        engine::Clock::UseSystem();
    }

    // Runs `script`; answers each printed line parsed, and the exit status in `status`.
    std::vector<JsonValue> Run(const std::string& script) {
        // The end of the script is a quit to the driver, and each test accordingly calls Run once.
        std::istringstream in(script);
        std::ostringstream out;
        status = driver.Run(in, out);
        std::vector<JsonValue> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            answers.push_back(JsonValue::Parse(line));
        return answers;
    }
    static bool Ok(const JsonValue& answer) { return answer.Ref().Find("ok")->AsBool(); }
    static std::string Error(const JsonValue& answer) {
        auto error = answer.Ref().Find("error");
        return error ? error->AsString() : "";
    }

    // Declaration order matters from here on: the painter and the sound look in the folder, the
    // host takes both and the device, and the driver takes the host, so each is built after what
    // it uses and destroyed before it.
    engine::test::TempFolder folder;
    engine::Ref<engine::Object> root;
    HeadlessScreenPainter painter{engine::LocateIn(folder.Path(), {".svg"})};
    engine::audio::HeadlessAudioDevice sound{engine::audio::ClipsIn(folder.Path())};
    HeadlessScreenDevice device;
    engine::device::FrameHost host{painter, sound, device, {.draws = false}};
    Driver driver{host, {.contentDir = folder.Path()}};
    int clicks = 0;
    int status = -1;
};

TEST_F(DriverTest, TapsThroughTheHitTestAndAnswersOneLineACommand) {
    auto answers =
        Run("# the button sits in the middle\n"
            "\n"
            "tap Play\n"
            "expect clicks 1\n"
            "tap 585 1266   # by position\n"
            "see Clicked 2\n"
            "tap 100 100\n"
            "expect clicks 2\n"
            "state\n"
            "tree\n"
            "until Home\n");
    // Eleven script lines give nine answers, as the comment and the blank line give none. The tap
    // at 100 100 hits nothing, yet still answers ok and leaves the count at 2.
    ASSERT_EQ(answers.size(), 9u);
    for (auto& answer : answers)
        EXPECT_TRUE(Ok(answer)) << answer.Dump();
    auto at = answers[0].Ref().Find("at");
    ASSERT_TRUE(at);
    EXPECT_EQ(at->Dump(), "[585.0,1266.0]");
    auto state = answers[6].Ref();
    EXPECT_EQ(state.Find("clicks")->AsInteger(), 2);
    EXPECT_EQ(state.Find("errors")->AsInteger(), 0);
    EXPECT_GE(state.Find("objects")->AsInteger(), 3);
    auto tree = answers[7].Ref().Find("objects");
    ASSERT_TRUE(tree);
    bool sawButton = false;
    for (std::size_t i = 0; i < tree->Size(); ++i) {
        auto entry = (*tree)[i];
        if (entry.Find("name")->AsString() != "play") continue;
        sawButton = true;
        EXPECT_TRUE(entry.Find("tappable")->AsBool());
        // Left, bottom, width and height: 585 - 200 = 385 and 1266 - 100 = 1166.
        EXPECT_EQ(entry.Find("rect")->Dump(), "[385.0,1166.0,400.0,200.0]");
    }
    EXPECT_TRUE(sawButton);
    // The probe lets Home through at frame 180, so the total is exact however the earlier commands
    // shared out the frames before it.
    EXPECT_EQ(driver.Frames(), 180);
    EXPECT_EQ(status, 0);
}

// A popup that scales in carries its buttons away from under a finger pressed too early, and the release
// misses; the driver taps a control once it holds still, so the first tap after a popup opens lands.
TEST_F(DriverTest, ATapRightAfterAPopupOpensWaitsForItsButtonToHoldStill) {
    auto panel = engine::Object::Create("panel", root);
    panel->Rect().SetSizeDelta({1000, 1000});
    // At 0.05 the button's centre lies 20 below the panel's, and at full size 400 below. A press
    // at y 1246 would therefore be released outside the button, which ends up spanning 766 to 966.
    panel->Rect().SetLocalScale(0.05f);
    auto ok = engine::Object::Create("ok", panel);
    ok->Rect().SetSizeDelta({400, 200});
    ok->Rect().SetAnchoredPosition({0, -400});
    ok->Add<engine::ui::Image>();
    int oks = 0;
    ok->Add<engine::ui::Button>()->onClick.Add([&oks] { ++oks; });
    engine::tween::Scale(panel, 1.0f, 0.5f);

    auto answers = Run("tap ok\n");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Ok(answers[0])) << answers[0].Dump();
    EXPECT_EQ(oks, 1);
}

// A player's finger reaches only the canvas: a control slid off it (a hidden tab bar) is not tapped, even
// where it draws over one of the same name that shows.
TEST_F(DriverTest, TapsOnlyWhatAFingerOnTheCanvasCouldReach) {
    int shown = 0, hidden = 0;
    auto addButton = [this](const char* name, engine::Vec2 at, int& count) {
        auto button = engine::Object::Create(name, root);
        button->Rect().SetSizeDelta({300, 150});
        button->Rect().SetAnchoredPosition(at);
        button->Add<engine::ui::Image>();
        button->Add<engine::ui::Button>()->onClick.Add([&count] { ++count; });
    };
    addButton("tab", {0, 800}, shown);
    addButton("tab", {0, -1400}, hidden);  // its centre lies below the canvas; it draws on top
    // Centred at 585 - 700 = -115 and 300 wide, it still shows a strip up to x 35, yet the tap on
    // it is refused because its centre is off the canvas.
    addButton("gone", {-700, 0}, hidden);

    // The drag starts on the play button but ends above the canvas top at 2532. The last tap falls
    // inside the hidden tab, which spans y -209 to -59, so letting it through would raise the
    // hidden count.
    auto answers = Run("tap tab\ntap gone\ntap -100 1266\ndrag 585 1266 585 2600\ntap 585 -66\n");
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_TRUE(Ok(answers[0])) << answers[0].Dump();
    EXPECT_EQ(answers[0].Ref().Find("at")->Dump(), "[585.0,2066.0]");
    for (std::size_t i = 1; i < answers.size(); ++i)
        EXPECT_FALSE(Ok(answers[i])) << answers[i].Dump();
    EXPECT_NE(Error(answers[2]).find("off the canvas"), std::string::npos) << Error(answers[2]);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, ReportsFailuresAndCarriesOn) {
    // The value after expect is parsed as JSON, so a lone brace is an error of its own, apart from
    // a value that differs.
    auto answers =
        Run("bogus\n"
            "expect clicks 5\n"
            "expect nothing 1\n"
            "expect clicks {\n"
            "wait soon\n"
            "tap Settings\n"
            "until NoSuchWindow\n"
            "drag 1 2 3\n"
            "expect clicks 0\n");
    ASSERT_EQ(answers.size(), 9u);
    EXPECT_EQ(Error(answers[0]), "unknown command \"bogus\"");
    EXPECT_EQ(Error(answers[1]), "expect clicks: wanted 5, found 0");
    EXPECT_EQ(Error(answers[2]), "expect: state has no field \"nothing\"");
    EXPECT_NE(Error(answers[3]).find("not JSON"), std::string::npos);
    EXPECT_NE(Error(answers[4]).find("not a number"), std::string::npos);
    // A control that never appears is waited for, up to 10 s, before the tap fails.
    EXPECT_NE(Error(answers[5]).find("in 10 s"), std::string::npos);
    EXPECT_EQ(Error(answers[6]), "until NoSuchWindow: no window is called so");
    EXPECT_EQ(Error(answers[7]), "usage: drag X1 Y1 X2 Y2");
    EXPECT_TRUE(Ok(answers[8]));
    // The status remembers the earlier failures although the last command succeeded.
    EXPECT_EQ(status, 1);
}

TEST_F(DriverTest, FramesAndTheClockMoveTogetherExceptWhileMinimised) {
    auto start = engine::Clock::Now();
    auto answers =
        Run("wait 1\n"
            "clock 60\n"
            "clock -3600\n"
            "pause\n"
            "wait 2\n"
            "pause\n"
            "resume\n");
    ASSERT_EQ(answers.size(), 7u);
    // One second of waiting plus 60 of clock gives 61; the clock command shifts the time without
    // running frames, and the next one sets it back an hour.
    EXPECT_EQ(answers[1].Ref().Find("now")->AsInteger(), start + 61);
    EXPECT_EQ(answers[2].Ref().Find("now")->AsInteger(), start + 61 - 3600);
    EXPECT_EQ(Error(answers[5]), "pause: the game is already paused");
    // 60 frames, none while minimised, one on resuming; two seconds still passed on the clock.
    EXPECT_EQ(driver.Frames(), 61);
    EXPECT_EQ(engine::Clock::Now(), start + 61 - 3600 + 2);
    EXPECT_TRUE(driver.Finished());  // the end of input is a quit
    EXPECT_TRUE(engine::World::IsQuitting());
}

TEST_F(DriverTest, ShotWritesTheFrameAsAPngOfHalfTheCanvas) {
    auto file = (folder / "shot.png").string();
    auto answers = Run("shot " + file + "\nshot " + (folder / "missing/dir/x.png").string() + "\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(Ok(answers[0])) << answers[0].Dump();
    EXPECT_EQ(engine::render::PictureFileSize(file), (engine::Vec2{585, 1266}));
    EXPECT_FALSE(Ok(answers[1]));
    // The game's own capture draws the same frame.
    device.driver = &driver;
    auto capture = engine::device::Device::Current().CaptureScreen();
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->width, 585);
    // The green button fills the middle of the frame.
    auto* middle = &capture->rgba[(633u * 585 + 292) * 4];
    // The pixel at column 292, row 633 is the centre of the 585 by 1266 picture, stored as four
    // bytes in red, green, blue, alpha order. Green at 0.7 is about 178 and red at 0.2 about 51,
    // so the limits leave a margin.
    EXPECT_GT(middle[1], 150);
    EXPECT_LT(middle[0], 100);
}

TEST_F(DriverTest, ShotAtAWindowSizeLetterboxesTheCanvas) {
    auto wide = (folder / "wide shot.png").string();
    // The first path contains a space, so the size must be recognised as the last word rather than
    // the second. The 20x20 size is refused.
    auto answers = Run("shot " + wide + " 1400x1000\nshot " + (folder / "x.png").string() + " 20x20\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(Ok(answers[0])) << answers[0].Dump();
    EXPECT_EQ(answers[0].Ref().Find("file")->AsString(), wide);
    EXPECT_EQ(engine::render::PictureFileSize(wide), (engine::Vec2{1400, 1000}));
    EXPECT_FALSE(Ok(answers[1]));
    // A refused size must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
}

}  // namespace
}  // namespace Quillon::driver
