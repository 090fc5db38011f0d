/*
 * Checks the map from clip ids to sound files: a first request starts a load that ends in a later
 * frame, callers wait for it in order, and later requests are answered at once from the stored
 * clip. Groups are searched in a fixed order, and releasing a group forgets its clips and stops
 * their voices. Most tests fill the groups of their own map by hand and run frames to let loads
 * end.
 */
#include "framework/audio/AudioClipAsset.h"

#include <gmock/gmock.h>

#include "framework/audio/AudioFixture.h"

namespace Quillon::testing {
namespace {

using ::testing::ElementsAre;
using Clip = QuillAudioClip;

constexpr Clip kPop = Clip::AUDIO_CLIP_TILES_POP_SFX;
constexpr Clip kClick = Clip::AUDIO_CLIP_BUTTON_CLICK;
constexpr Clip kCoin = Clip::AUDIO_CLIP_IN_HOME_SCREEN_COINREWARD;

class AudioClipAssetTest : public AudioFixture {
protected:
    // Records every answer the map gives, by clip name.
    AudioClipAsset::ClipCallback Record() {
        // Keeps names in the order of the answers, and writes "null" for an empty clip so that
        // such an answer would show up and not pass for silence.
        return [this](const AudioClipPtr& clip) { answers.push_back(clip ? clip->name : "null"); };
    }
    std::vector<std::string> answers;
    AudioClipAsset asset;
};

TEST_F(AudioClipAssetTest, AClipIsLoadedOnItsFirstRequestAndAnsweredAtOnceAfterwards) {
    asset.commonAudioClips[kPop] = "sound/AUDIO_CLIP_TILES_POP_SFX";

    asset.GetAudioClip(kPop, Record());
    EXPECT_TRUE(answers.empty());  // the load ends in a later frame
    Frames(1);
    EXPECT_THAT(answers, ElementsAre("sound/AUDIO_CLIP_TILES_POP_SFX"));
    auto stored = asset.audioClipListDisctionary.TryGetValue(kPop);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ((*stored)->length, 0.5);

    // Loaded: answered before the call returns, with the same clip.
    asset.GetAudioClip(kPop, Record());
    EXPECT_EQ(answers.size(), 2u);
    // Comparing addresses shows that it is the stored clip and not a second load of the same file.
    EXPECT_EQ(asset.audioClipListDisctionary.TryGetValue(kPop)->get(), stored->get());
}

TEST_F(AudioClipAssetTest, RequestsDuringTheFirstLoadWaitForItAndAreAnsweredInOrder) {
    asset.commonAudioClips[kPop] = "sound/AUDIO_CLIP_TILES_POP_SFX";
    std::vector<std::string> order;
    asset.GetAudioClip(kPop, [&](const AudioClipPtr&) { order.push_back("play"); });
    // This request comes while the first load is still running; it must wait for that load and be
    // answered after the first caller.
    asset.GetAudioClip(kPop, [&](const AudioClipPtr&) { order.push_back("stop"); });
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_THAT(order, ElementsAre("play", "stop"));
    Frames(3);  // each is answered once
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(AudioClipAssetTest, GroupsAreSearchedCommonGameplayMainMenuTutorial) {
    // The same id in two groups, pointing at different files: the common group wins every time.
    asset.gamePlayAudioClips[kPop] = "sound/AUDIO_CLIP_IN_HOME_SCREEN_COINREWARD";
    asset.commonAudioClips[kPop] = "sound/AUDIO_CLIP_TILES_POP_SFX";
    asset.mainMenuAudioClips[kClick] = "sound/AUDIO_CLIP_BUTTON_CLICK";
    asset.tutorialAudioClips[kCoin] = "sound/AUDIO_CLIP_IN_HOME_SCREEN_COINREWARD";
    // One request for each id. Only kPop is in two groups, and its answer must name the common
    // group's file, although the gameplay entry was added first.
    for (Clip id : {kPop, kClick, kCoin})
        asset.GetAudioClip(id, Record());
    Frames(1);
    EXPECT_THAT(answers, ElementsAre("sound/AUDIO_CLIP_TILES_POP_SFX", "sound/AUDIO_CLIP_BUTTON_CLICK",
                                     "sound/AUDIO_CLIP_IN_HOME_SCREEN_COINREWARD"));
}

TEST_F(AudioClipAssetTest, UnknownIdsAndFailedLoadsAnswerNothing) {
    asset.commonAudioClips[kPop] = "sound/missing";
    asset.GetAudioClip(kPop, Record());
    asset.GetAudioClip(kClick, Record());  // in no group
    Frames(2);
    // A failed load is remembered, so asking again brings no answer either.
    asset.GetAudioClip(kPop, Record());  // failed: nothing until released
    Frames(2);
    EXPECT_TRUE(answers.empty());
    // Neither the failed clip nor the unknown id may leave an entry behind.
    EXPECT_EQ(asset.audioClipListDisctionary.Count(), 0);
}

TEST_F(AudioClipAssetTest, ReleasedClipsLoadAgainAndAGroupLoadOfLoadedClipsOnlyCompletes) {
    asset.gamePlayAudioClips[kPop] = "sound/AUDIO_CLIP_TILES_POP_SFX";
    asset.gamePlayAudioClips[kCoin] = "sound/AUDIO_CLIP_IN_HOME_SCREEN_COINREWARD";
    int completed = 0;
    asset.LoadGameDependency([&] { ++completed; });
    // The group counts as complete only when its loads have ended, which takes a frame.
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(asset.audioClipListDisctionary.Count(), 2);

    // Keeps its own copy of the clip pointer, to show below that the second group load did not
    // replace the clip.
    const auto before = *asset.audioClipListDisctionary.TryGetValue(kPop);
    asset.LoadGameDependency([&] { ++completed; });
    EXPECT_EQ(completed, 2);  // nothing to load: at once
    EXPECT_EQ(asset.audioClipListDisctionary.TryGetValue(kPop)->get(), before.get());

    asset.ReleaseGameDependency();
    EXPECT_EQ(asset.audioClipListDisctionary.Count(), 0);
    asset.GetAudioClip(kPop, Record());
    // After the release the clip is unknown again, so the answer has to wait for a new load.
    EXPECT_TRUE(answers.empty());
    Frames(1);
    EXPECT_THAT(answers, ElementsAre("sound/AUDIO_CLIP_TILES_POP_SFX"));
}

TEST_F(AudioClipAssetTest, ReleasingAClipStopsItsVoices) {
    StartAudio();
    // The container's own map is used here, since its clips are the ones being played.
    auto& map = *Container().ClipAsset;
    Container().PlayMusic(kPop, 1, true);
    Container().PlaySFX(kPop, 1, false);
    // Both players need the clip, so a frame runs to let its load end before the voices are
    // counted.
    Frames(1);
    ASSERT_EQ(Controller().musicItems.size(), 1u);
    ASSERT_EQ(Controller().sfxItems.size(), 1u);
    map.ReleaseCommonDependency();
    EXPECT_TRUE(Controller().musicItems.empty());
    EXPECT_TRUE(Controller().sfxItems.empty());
    // The device is asked too, because empty lists alone would not show that the sound itself has
    // stopped.
    EXPECT_EQ(Device().VoiceCount(), 0);
}

}  // namespace
}  // namespace Quillon::testing
