/*
 * Follows sounds from a request at the container, through the controller's lists of effects and
 * music, to voices on a headless device. A clip's first play waits for a load, so the tests run a
 * frame before they look for its voice, while a replay acts within the call. The controller counts
 * each sound down in world time and the device plays it in its own time; Frames moves both
 * together, and moving only one lets a test pull them apart. The mute switches are also checked
 * through the store across restarts.
 */
#include <gmock/gmock.h>

#include "board/bridge/BoardServices.h"
#include "board/level/LevelServices.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioFixture.h"
#include "framework/audio/QuillSoundButton.h"

namespace Quillon::testing {
namespace {

using Clip = QuillAudioClip;
constexpr Clip kPop = Clip::AUDIO_CLIP_TILES_POP_SFX;
constexpr Clip kHome = Clip::AUDIO_CLIP_HOME_SCREEN_MUSIC;

class SoundPlaybackTest : public AudioFixture {};

TEST_F(SoundPlaybackTest, AnEffectPlaysWhenItsClipHasLoadedAndEndsOnTimeWithoutASoundCard) {
    StartAudio();
    Container().PlaySFX(kPop, 0.7f, false);
    EXPECT_TRUE(Controller().sfxItems.empty());  // the clip loads first
    Frames(1);
    ASSERT_EQ(Controller().sfxItems.size(), 1u);
    auto voice = Controller().sfxItems.front();
    EXPECT_EQ(voice->GetObject().Name(), ClipName(kPop));
    EXPECT_TRUE(Audible(voice));
    EXPECT_FLOAT_EQ(Device().Volume(voice->pAudioSource->Voice()), 0.7f);

    // 0.5 s: still listed after 29 frames, gone on the first frame after its length.
    Frames(29);
    EXPECT_EQ(Controller().sfxItems.size(), 1u);
    // 29 frames of 1/60 s are 0.483 s, just under the clip's 0.5 s. Three more make 0.533 s, which
    // is past its end with a little room for rounding.
    Frames(3);
    EXPECT_TRUE(Controller().sfxItems.empty());
    EXPECT_FALSE(voice->GetObject().ActiveSelf());  // back in its pool
    EXPECT_EQ(Device().VoiceCount(), 0);

    // Music that loops plays on until stopped.
    Container().PlayMusic(kHome, 0.9f, true);
    // 200 frames are about 3.3 s, more than six times the clip's length, so a voice that did not
    // loop would be gone.
    Frames(200);
    ASSERT_EQ(Controller().musicItems.size(), 1u);
    Container().StopMusic(kHome);
    EXPECT_TRUE(Controller().musicItems.empty());
    EXPECT_EQ(Device().VoiceCount(), 0);
}

TEST_F(SoundPlaybackTest, AStopMadeWhileTheClipLoadsStopsWhatThePlayStarted) {
    StartAudio();
    Container().PlayMusic(kHome, 0.9f, true);
    Container().StopMusic(kHome);
    // The load ends in this frame. The stop was asked for before any voice existed, so it has to
    // hold for the pending play too.
    Frames(1);
    EXPECT_TRUE(Controller().musicItems.empty());
    EXPECT_EQ(Device().VoiceCount(), 0);

    // Two plays during the load give one voice.
    Container().PlaySFX(Clip::AUDIO_CLIP_DOOR_OPEN, 1, false);
    Container().PlaySFX(Clip::AUDIO_CLIP_DOOR_OPEN, 1, false);
    Frames(1);
    EXPECT_EQ(Controller().sfxItems.size(), 1u);
    EXPECT_EQ(Device().VoiceCount(), 1);
}

TEST_F(SoundPlaybackTest, AReplayedClipRestartsOnItsOwnVoiceListedOnce) {
    StartAudio();
    Container().PlaySFX(kPop, 1, false);
    Frames(20);
    auto voice = Controller().sfxItems.at(0);
    // currentDelta is the time left: it starts at the clip's 0.5 s and has been falling for about
    // 19 frames. The replay below sets it back to 0.5.
    EXPECT_LT(voice->currentDelta, 0.5f);
    Container().PlaySFX(kPop, 0.4f, false);
    // No frame is run first, because the clip is already loaded and the replay takes effect inside
    // the call.
    ASSERT_EQ(Controller().sfxItems.size(), 1u);
    EXPECT_EQ(Controller().sfxItems[0], voice);
    EXPECT_FLOAT_EQ(voice->currentDelta, 0.5f);
    EXPECT_EQ(Device().VoiceCount(), 1);

    // Its sound ended on the device before its countdown did: still one listing when replayed.
    Device().Advance(5);
    EXPECT_FALSE(voice->pAudioSource->IsPlaying());
    Container().PlaySFX(kPop, 1, false);
    EXPECT_EQ(Controller().sfxItems.size(), 1u);

    // Its pool put it away without an end: replaying it lists it once.
    PoolHandler::pInstance->DeSpawnPool("SFX");
    Container().PlaySFX(kPop, 1, false);
    EXPECT_EQ(Controller().sfxItems.size(), 1u);
    Controller().StopSFX(ClipName(kPop));
    EXPECT_TRUE(Controller().sfxItems.empty());

    // One clip as effect and as music: a voice in each pool.
    Container().PlaySFX(kHome, 1, false);
    Container().PlayMusic(kHome, 1, true);
    // This is the first use of the home clip in this test, so both requests need a frame for the
    // load.
    Frames(1);
    EXPECT_EQ(Controller().sfxItems.size(), 1u);
    EXPECT_EQ(Controller().musicItems.size(), 1u);
    EXPECT_NE(Controller().sfxItems[0], Controller().musicItems[0]);
    Controller().StopAll();
    EXPECT_TRUE(Controller().sfxItems.empty());
    EXPECT_TRUE(Controller().musicItems.empty());
    EXPECT_EQ(Device().VoiceCount(), 0);
}

TEST_F(SoundPlaybackTest, MuteSwitchesSilenceVoicesThatStillEndOnTime) {
    StartAudio();
    Container().PlaySFX(kPop, 1, false);
    Container().PlayMusic(kHome, 1, true);
    Frames(1);
    // The first argument is the new state, the second picks effects (true) or music (false), and
    // the third is the key the state is stored under.
    Controller().ToggleVolume(false, true, "SoundStatus");
    auto effect = Controller().sfxItems.at(0);
    auto music = Controller().musicItems.at(0);
    EXPECT_FALSE(Audible(effect));
    EXPECT_TRUE(Audible(music));
    EXPECT_EQ(Store().GetInt("SoundStatus", -1), 0);

    // A restart of the muted effect keeps the switch in force now.
    Container().PlaySFX(kPop, 1, false);
    EXPECT_FALSE(Audible(effect));
    // 32 frames are 0.533 s. Muting must not pause the countdown, or the silent effect would stay
    // listed.
    Frames(32);
    EXPECT_TRUE(Controller().sfxItems.empty());

    Controller().ToggleVolume(true, true, "SoundStatus");
    Container().PlaySFX(kPop, 1, false);
    EXPECT_TRUE(Audible(Controller().sfxItems.at(0)));
    EXPECT_EQ(Store().GetInt("SoundStatus", -1), 1);
}

TEST_F(SoundPlaybackTest, TheSwitchesAreStoredOnFirstStartAndSurviveARestart) {
    StartAudio();
    EXPECT_EQ(Store().GetInt("SoundStatus", -1), 1);
    EXPECT_EQ(Store().GetInt("MusicStatus", -1), 1);
    EXPECT_FALSE(Controller().muteMusic);
    Controller().ToggleVolume(false, false, "MusicStatus");

    // Restart only clears the world and reopens the preferences. The new controller made by
    // StartAudio has to read its switches from the store.
    Restart();
    StartAudio();
    EXPECT_TRUE(Controller().muteMusic);
    EXPECT_FALSE(Controller().muteSFX);
    Container().PlayMusic(kHome, 0.9f, true);
    Frames(1);
    EXPECT_FALSE(Audible(Controller().musicItems.at(0)));

    // Anything but 1 is off.
    Store().SetInt("SoundStatus", 7);
    // Saved before the restart, so that the reopened preferences hold the 7.
    Store().Save();
    Restart();
    StartAudio();
    EXPECT_TRUE(Controller().muteSFX);
}

// A listener that fails on every sound end, so that restarting a playing clip fails inside the request.
struct FailingListener {
    void OnSoundEnd(const EventSystem::Payload&) { throw std::runtime_error("listener broke"); }
};

TEST_F(SoundPlaybackTest, WithoutAControllerRequestsAreDroppedAndAFailedRequestIsLogged) {
    engine::Object::Create("QuillAudioContainer")->Add<QuillAudioContainer>();
    // Only the container exists at this point. The request has to be dropped without harm, and two
    // frames give a wrongly kept one time to sound.
    Container().PlaySFX(kPop, 1, false);
    Frames(2);
    EXPECT_EQ(Device().VoiceCount(), 0);

    StartAudio();
    Container().PlaySFX(kPop, 1, false);
    Frames(1);
    ASSERT_EQ(Controller().sfxItems.size(), 1u);
    FailingListener listener;
    EventSystem::QuillEventHandler::AddListener(EventID::EVENT_SOUND_END,
                                                EventSystem::Callback(&listener, &FailingListener::OnSoundEnd), 9);
    ::testing::internal::CaptureStderr();
    engine::Log::SetEnabled(true);
    // The clip is playing, so this replay ends it first and the listener throws. The exception
    // must be caught inside PlaySFX and not reach the caller.
    EXPECT_NO_THROW(Container().PlaySFX(kPop, 1, false));
    engine::Log::SetEnabled(false);
    // The log prefix ends in "e" and the exception's text follows directly, which is why the two
    // words run together.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("PlaySFX exception elistener broke"), std::string::npos);
    // The table holds the address of a local object and TearDown clears it only after this body
    // has returned, so the listener is taken out here.
    EventSystem::QuillEventHandler::RemoveListener(EventID::EVENT_SOUND_END,
                                                   EventSystem::Callback(&listener, &FailingListener::OnSoundEnd));
}

TEST_F(SoundPlaybackTest, ASoundButtonClicksOnEveryPressAndAToggleOnlyFromItsSecondChange) {
    StartAudio();
    auto buttonObject = engine::Object::Create("Play");
    auto button = buttonObject->Add<engine::ui::Button>();
    // No clip is set on this one, so a press plays the default button click.
    buttonObject->Add<QuillSoundButton>();
    auto toggleObject = engine::Object::Create("Switch");
    auto toggle = toggleObject->Add<engine::ui::Toggle>();
    toggleObject->Add<QuillSoundButton>()->audioClipToPlay = kPop;
    Frames(1);

    button->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Listed(Controller().sfxItems, Clip::AUDIO_CLIP_BUTTON_CLICK).size(), 1u);

    // Setting the opposite of the current state makes this a real change whichever way the toggle
    // starts.
    toggle->SetIsOn(!toggle->IsOn());
    Frames(1);
    EXPECT_TRUE(Listed(Controller().sfxItems, kPop).empty());
    toggle->SetIsOn(!toggle->IsOn());
    Frames(1);
    EXPECT_EQ(Listed(Controller().sfxItems, kPop).size(), 1u);
}

TEST_F(SoundPlaybackTest, TheBoardAndTheLevelLoopPlayTheirEffectsThroughTheEntryPoint) {
    StartAudio();
    const Clip cases[] = {Clip::AUDIO_CLIP_TILES_POP_SFX, Clip::AUDIO_CLIP_LEVELCOMPLETE_SFX,
                          Clip::AUDIO_CLIP_OUT_OF_TIME_SFX, Clip::AUDIO_CLIP_TILES_ARRANGE_OR_RESET_SFX};
    for (Clip clip : cases) {
        LevelServices::PlaySFX(clip, 0.6f);
        Frames(1);
        // Each pass runs one frame, so effects from earlier passes are still playing. Filtering by
        // clip keeps them out of the count.
        auto voices = Listed(Controller().sfxItems, clip);
        ASSERT_EQ(voices.size(), 1u) << QuillAudioClipName(clip);
        EXPECT_FLOAT_EQ(Device().Volume(voices[0]->pAudioSource->Voice()), 0.6f);
    }
    BoardServices::PlaySFX(Clip::AUDIO_CLIP_GOLDENTILE_BREAK_SFX);
    Frames(1);
    EXPECT_EQ(Listed(Controller().sfxItems, Clip::AUDIO_CLIP_GOLDENTILE_BREAK_SFX).size(), 1u);
}

}  // namespace
}  // namespace Quillon::testing
