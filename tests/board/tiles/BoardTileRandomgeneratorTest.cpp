/*
 * Builds boards from flat layouts and checks how pictures are dealt, shuffled and re-dealt, and
 * how many different pictures a deal may use. The results are read from the generator's static
 * picture map, from a counted draw source and from the recorded sounds. A layout is added before
 * the board is opened, and curve values are changed before the build or re-deal that should use
 * them.
 */
#include "board/tiles/BoardTileRandomgenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/BoardFixture.h"

namespace Quillon {
namespace {

class BoardTileRandomgeneratorTest : public testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        BoardServices::Hooks hooks;
        hooks.sound = [this](QuillAudioClip clip, float) { sounds.push_back(clip); };
        BoardServices::SetHooks(hooks);
    }
    // Draws answer `answer` and are counted.
    void CountDraws(int answer) {
        // The source has two parts: the first makes the draw function and the second plays the
        // arrange sound, which the hook in SetUp records. The draw function ignores the bound it
        // is given, so a test can make it answer out of range on purpose.
        BoardTileRandomgenerator::SetShuffleSource(
            {[this, answer] {
                 return DrawBelow([this, answer](int) {
                     ++draws;
                     return answer;
                 });
             },
             [] { BoardServices::PlaySFX(QuillAudioClip::AUDIO_CLIP_TILES_ARRANGE_OR_RESET_SFX); }});
    }
    void SetShuffle(std::uint8_t s) {
        // All main level entries get the same value, so the test does not depend on which entry
        // the layout's level picks.
        for (auto& entry : curves->curves->difficultyCurveForMainLevels.data)
            entry.S = s;
    }
    int draws = 0;
    std::vector<QuillAudioClip> sounds;
};

TEST_F(BoardTileRandomgeneratorTest, AShuffleValueAboveTenCountsAsTen) {
    AddFlatLayout("3_0", 30);
    Open();
    CountDraws(0);
    for (const std::uint8_t s : {10, 15, 255}) {
        SetShuffle(s);
        // The build itself shuffles, so the counter is cleared just before it. Thirty tiles at S
        // 10 give 30 draws, and 15 and 255 must give the same number.
        draws = 0;
        ASSERT_TRUE(Build("3_0")) << board->lastBuildError;
        EXPECT_EQ(draws, 30) << "S " << int(s) << ": every position once, no further";
    }
    SetShuffle(0);
    sounds.clear();
    ASSERT_TRUE(Build("3_0"));
    EXPECT_TRUE(sounds.empty()) << "S 0 leaves the deal as dealt, silently";
    GlobalVariables::canSliderDebugShuffleDiff = true;
    GlobalVariables::shuffleDifficulty_Debug = 4;
    // The split makes two passes over 15 tiles each. With S 4 out of 10, a pass draws 15 * 4 / 10
    // = 6 times, which gives 12 draws and two sounds.
    GlobalVariables::shuffleDiffSplitValue = 1;
    draws = 0;
    ASSERT_TRUE(Build("3_0"));
    EXPECT_EQ(draws, 6 + 6) << "the developer's S, on each half of 15";
    EXPECT_EQ(sounds.size(), 2u) << "one arrange sound per pass";
}

TEST_F(BoardTileRandomgeneratorTest, FewerThanTwoPicturesSwapNothing) {
    AddFlatLayout("3_0", 6);
    Open();
    ASSERT_TRUE(Build("3_0"));
    const auto dealt = BoardTileRandomgenerator::tileImageIdDictionAry;
    // A source that answers out of range shows that nothing is exchanged with a missing partner.
    CountDraws(7);
    for (auto& entry : curves->curves->difficultyCurveForMainLevels.data)
        entry.S = 10;
    // The curve entries were changed after the build, so the gears are set again before the
    // re-deal.
    curves->SetGearsUsingLevelNumberBeforeGeneratingTiles("3_0");
    BoardTileRandomgenerator::ShuffleBoardAgain({"0_0_0"});
    BoardTileRandomgenerator::ShuffleBoardAgain({});
    EXPECT_EQ(BoardTileRandomgenerator::tileImageIdDictionAry, dealt);
    BoardTileRandomgenerator::ShuffleBoardAgain({"0_0_0", "0_0_2", "0_0_4", "0_0_6", "0_0_8", "0_0_10"});
    // A multiset ignores which tile holds a picture but still counts copies, so losing one picture
    // of a triple would show.
    std::multiset<std::string> before, after;
    for (const auto& [id, picture] : dealt)
        before.insert(picture);
    for (const auto& [id, picture] : BoardTileRandomgenerator::tileImageIdDictionAry)
        after.insert(picture);
    EXPECT_EQ(before, after) << "a re-deal keeps every picture";
}

TEST_F(BoardTileRandomgeneratorTest, AFailedReDealKeepsThePictures) {
    AddFlatLayout("3_0", 6);
    Open();
    ASSERT_TRUE(Build("3_0"));
    const auto dealt = BoardTileRandomgenerator::tileImageIdDictionAry;
    // The unknown id stands between two known ones. The whole re-deal must be dropped, not just
    // that id, or the two known tiles could end up with changed pictures.
    BoardTileRandomgenerator::ShuffleBoardAgain({"0_0_0", "9_9_9", "0_0_2"});
    EXPECT_EQ(BoardTileRandomgenerator::tileImageIdDictionAry, dealt);
    EXPECT_EQ(flow->mixers, 1) << "the mixer still counts";
}

TEST_F(BoardTileRandomgeneratorTest, ThePictureRangeGrowsWithProgressAndTheCollection) {
    AddFlatLayout("3_0", 36);
    // The 20 lies above each range expected below, so this curve value does not set the limit in
    // this test.
    for (auto& entry : data->curves.difficultyCurveForMainLevels.data)
        entry = {20, 0};
    Open();
    ASSERT_TRUE(Build("3_0"));
    EXPECT_EQ(BoardTileRandomgenerator::GetNumberOfVariation(), 9);
    GlobalVariables::HighestUnlockedLevel = 6;
    ASSERT_TRUE(Build("3_0"));
    EXPECT_EQ(GlobalVariables::TotalTilesUnlocked, 11);
    EXPECT_EQ(BoardTileRandomgenerator::GetNumberOfVariation(), 11);
    for (int i = 0; i < 15; ++i)
        GlobalVariables::unlockedTileHolder["tile" + std::to_string(i)] = "art/tiles/Apple";
    ASSERT_TRUE(Build("3_0"));
    EXPECT_EQ(GlobalVariables::TotalTilesUnlocked, 14);
    // The total of 14 would allow more, but 36 tiles make 12 triples, and 12 + 1 = 13 is the
    // smaller limit.
    EXPECT_EQ(BoardTileRandomgenerator::GetNumberOfVariation(), 13) << "(36 - 0) / 3 + 1, below 14 and T";
}

}  // namespace
}  // namespace Quillon
