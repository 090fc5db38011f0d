/*
 * Plays real levels and works the debug options and the stopwatch by key, button, slider and
 * toggle. The fixture registers the development tools before a level is played, and the tests read
 * the results back from labels, stored preferences, the clipboard and the statics of
 * GlobalVariables. The options write their overrides into those statics, so the teardown puts them
 * back. ShowOptions and ClearBoard act on the level being played, so Play has to come first.
 */
#include <gtest/gtest.h>

#include "board/level/LevelFixture.h"
#include "devtools/DebugOptions.h"
#include "devtools/DevTools.h"
#include "devtools/ManualStopwatch.h"
#include "engine/device/Device.h"

namespace Quillon::testing {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// The gameplay window of the development build, with its in-level debug options.
class InLevelToolsTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Registration must precede Play, because the gameplay window gets its options, or none,
        // according to it; the test of the player's window turns it off before playing for that
        // reason.
        DevTools::RegisterDevTools(true);
    }
    void TearDown() override {
        DevTools::RegisterDevTools(false);
        // These statics outlive the fixture, so an override left switched on would reach the
        // boards of the next test in the same process.
        GlobalVariables::canSliderDebugShuffleDiff = GlobalVariables::canSliderDebugTileDiff = false;
        GlobalVariables::shuffleDifficulty_Debug = 1;
        GlobalVariables::tileDifficulty_Debug = 3;
        GlobalVariables::shuffleDiffSplitValue = 0;
        DebugOptions::Instance.Reset();
        LevelFixture::TearDown();
    }
    // Shows the options and lets two frames pass before handing back their component. A level must
    // be playing, as the window is reached through GamePlayScreen::Instance.
    engine::Ref<DebugOptions> ShowOptions() {
        GamePlayScreen::Instance->ToggleDebugOptions(true);
        Frames(2);
        return GamePlayScreen::Instance->debugOptions->Get<DebugOptions>();
    }
    static void Key(const char* name) { engine::ui::EventSystem::Current().Key({name}); }
    // Takes tiles in picture order until the board is empty.
    void ClearBoard() {
        // The guard ends the loop if a board never empties; the largest board here has 9 tiles,
        // far below its 40 taps.
        for (int guard = 0; guard < 40 && !PlayTiles().empty(); ++guard) {
            std::string want;
            if (!flow->bottomCollection.empty()) want = flow->bottomCollection.back();
            // Going for the picture last collected gathers equal tiles together instead of
            // scattering the collection over many pictures; when none of them is free, the first
            // free tile is taken.
            auto tile = want.empty() ? engine::Ref<TileEntity>() : FreeTileShowing(want);
            if (!tile && !FreeTiles().empty()) tile = FreeTiles().front();
            // A failed ASSERT leaves only this helper, so the calling test goes on to its own
            // checks.
            ASSERT_TRUE(tile);
            TapTile(tile);
            Seconds(0.8);
        }
        Seconds(1.5);
    }
};

TEST_F(InLevelToolsTest, TheOptionsStayHiddenUntilShownAndStepThroughBoardsRoundTheEnds) {
    AddFlatLayout("12_0", 6);
    Play(12);
    auto place = GamePlayScreen::Instance->debugOptions;
    ASSERT_TRUE(place->Get<DebugOptions>());
    EXPECT_FALSE(place->ActiveSelf());
    auto options = ShowOptions();
    EXPECT_EQ(DebugOptions::Instance, options);
    EXPECT_EQ(options->currentLevelKey->Text(), "12_0");
    EXPECT_EQ(options->PlayerSegmentationText->Text(), "Android Payer");
    EXPECT_FALSE(options->shuffleDifficulty_Slider->Interactable());

    // A level counts as two boards here, so Right goes 12_0, 12_1, 13_0, and three steps Left from
    // there go 12_1, 12_0, 11_1.
    Key("Right");
    EXPECT_EQ(options->currentLevelKey->Text(), "12_1");
    Key("Right");
    EXPECT_EQ(options->currentLevelKey->Text(), "13_0");
    Key("Left");
    Key("Left");
    Key("Left");
    EXPECT_EQ(options->currentLevelKey->Text(), "11_1");

    struct Case {
        int level, subLevel;
        bool next;
        const char* shown;
    };
    // Past 5000_1 comes 1_0 and before 1_0 comes 5000_1, while 4999_1 still steps plainly to
    // 5000_0. The fields are set directly to avoid thousands of steps.
    for (const Case& c : {Case{5000, 1, true, "1_0"}, Case{1, 0, false, "5000_1"}, Case{4999, 1, true, "5000_0"}}) {
        options->level = c.level;
        options->subLevel = c.subLevel;
        c.next ? options->OnClickNext() : options->OnClickPrevious();
        EXPECT_EQ(options->currentLevelKey->Text(), c.shown);
    }
}

TEST_F(InLevelToolsTest, APlayersGameplayWindowHasNoOptionsToShow) {
    DevTools::RegisterDevTools(false);
    AddFlatLayout("12_0", 6);
    Play(12);
    auto place = GamePlayScreen::Instance->debugOptions;
    GamePlayScreen::Instance->ToggleDebugOptions(true);
    Frames(2);
    EXPECT_FALSE(place->Get<DebugOptions>());
    EXPECT_EQ(place->ChildCount(), 0);
    EXPECT_FALSE(DebugOptions::Instance);
}

TEST_F(InLevelToolsTest, StartingATypedKeyClearsTheLevelsGoldenTilesAndABadKeyClearsNothing) {
    AddFlatLayout("12_0", 6);
    AddFlatLayout("20_1", 9);
    Play(12);
    auto options = ShowOptions();
    flow->collectedGoldenTileCount = 4;
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 4);

    // Each key breaks the level_board form: a missing or empty half, a third part, letters, a
    // minus sign. Board 20_1 does exist with 9 tiles, so reading 20_1_0 leniently would show as 9
    // tiles instead of 6.
    for (const char* bad : {"20", "20_", "_1", "20_1_0", "a_b", "20_-1"}) {
        options->currentLevelKey->SetText(bad);
        Key("Return");
        Frames(2);
        EXPECT_EQ(flow->collectedGoldenTileCount, 4) << bad;
        EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, 0), 4) << bad;
        EXPECT_EQ(static_cast<int>(PlayTiles().size()), 6) << bad;
    }

    options->currentLevelKey->SetText("20_1");
    options->OnClickStartLevel();
    Seconds(2);
    EXPECT_EQ(flow->collectedGoldenTileCount, 0);
    // The fallback of -1 tells a stored 0 from an entry that is missing.
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::collected_goldentiles_inlevel, -1), 0);
    EXPECT_EQ(GlobalVariables::CurrentSelectedLevelKey, "20_1");
    EXPECT_EQ(static_cast<int>(PlayTiles().size()), 9);
    EXPECT_EQ(options->level, 20);
    EXPECT_EQ(options->subLevel, 1);
}

TEST_F(InLevelToolsTest, TheSwitchesHandTheOverridesToTheBoardGenerator) {
    AddFlatLayout("12_0", 6);
    Play(12);
    auto options = ShowOptions();
    options->shuffleDifficulty_Slider->SetValue(4);
    EXPECT_FALSE(GlobalVariables::canSliderDebugShuffleDiff);
    options->shuffleSliderToggle->SetIsOn(true);
    EXPECT_TRUE(GlobalVariables::canSliderDebugShuffleDiff);
    EXPECT_EQ(GlobalVariables::shuffleDifficulty_Debug, 4);
    EXPECT_TRUE(options->shuffleDifficulty_Slider->Interactable());
    // With the switch on a move counts at once, and 2.6 is rounded to 3 where cutting it off would
    // give 2.
    options->shuffleDifficulty_Slider->SetValue(2.6f);
    EXPECT_EQ(GlobalVariables::shuffleDifficulty_Debug, 3) << "a whole number";
    options->shuffleSliderToggle->SetIsOn(false);
    EXPECT_FALSE(GlobalVariables::canSliderDebugShuffleDiff);
    EXPECT_FALSE(options->shuffleDifficulty_Slider->Interactable());

    options->tileDifficulty_Slider->SetValue(7);
    options->tileSliderToggle->SetIsOn(true);
    EXPECT_TRUE(GlobalVariables::canSliderDebugTileDiff);
    EXPECT_EQ(GlobalVariables::tileDifficulty_Debug, 7);
    options->shuffleDiffSplitToggle->SetIsOn(true);
    EXPECT_EQ(GlobalVariables::shuffleDiffSplitValue, 1);
    options->shuffleDiffSplitToggle->SetIsOn(false);
    EXPECT_EQ(GlobalVariables::shuffleDiffSplitValue, 0);
}

TEST_F(InLevelToolsTest, TheStopwatchCopiesEachBoardsTimeAsItEnds) {
    AddFlatLayout("12_0", 6);
    AddFlatLayout("12_1", 9);
    auto stopwatch = DevTools::CreateStopwatch(canvas)->Get<ManualStopwatch>();
    auto& clipboard = engine::device::Device::Current();
    clipboard.SetClipboardText("");
    Play(12);
    ASSERT_TRUE(stopwatch->startStopWatch) << "the level's start set it going";
    const float atStart = stopwatch->currentTime;
    EXPECT_GT(atStart, 0.5f);

    ClearBoard();
    const std::string firstBoard = clipboard.ClipboardText();
    ASSERT_FALSE(firstBoard.empty());
    EXPECT_GT(std::stof(firstBoard), atStart);
    EXPECT_TRUE(stopwatch->startStopWatch);
    EXPECT_LT(stopwatch->currentTime, std::stof(firstBoard)) << "running again from zero";

    // 12_1 is the level's last board, so this time the watch stops instead of restarting, and the
    // label, the clipboard and the formatted time can be compared exactly.
    ClearBoard();
    ASSERT_EQ(manager->GetCurrentScreen(), Window::GameOverScreen);
    EXPECT_FALSE(stopwatch->startStopWatch);
    const std::string secondBoard = clipboard.ClipboardText();
    EXPECT_NE(secondBoard, firstBoard);
    EXPECT_EQ(secondBoard, stopwatch->stopWatchText->Text());
    EXPECT_EQ(secondBoard, ManualStopwatch::Format(stopwatch->currentTime));

    // Space stops it, C copies, the buttons start from zero.
    stopwatch->StartManualStopWatch();
    Seconds(1);
    Key("Space");
    const std::string stopped = stopwatch->stopWatchText->Text();
    Seconds(1);
    EXPECT_EQ(stopwatch->stopWatchText->Text(), stopped);
    Key("C");
    EXPECT_EQ(clipboard.ClipboardText(), stopped);
    EXPECT_EQ(ManualStopwatch::Format(0), "0.00");
    // Two decimals, rounded, and no split into minutes: 61.237 s reads 61.24.
    EXPECT_EQ(ManualStopwatch::Format(61.237f), "61.24");
}

}  // namespace
}  // namespace Quillon::testing
