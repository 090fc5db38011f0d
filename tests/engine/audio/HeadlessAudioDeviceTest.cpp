/*
 * Checks the audio device that keeps time without a sound card: clip lengths come from WAV files
 * in a temporary folder, and voices move on only when Advance is called, so no test waits in real
 * time. Load turns an address into a clip and Play turns a clip into a voice, with 0 for failure
 * in both. Playing and audible are separate states: a paused or muted voice is silent but still
 * playing.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/WavFile.h"
#include "engine/audio/WavInfo.h"
#include "engine/storage/TempFolder.h"

namespace engine::audio {
namespace {

class HeadlessAudioDeviceTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    // Must stay above the device, whose initialiser reads the folder's path; members are built in
    // the order they are declared.
    test::TempFolder folder;
    HeadlessAudioDevice device{ClipsIn(folder.Path())};
};

TEST_F(HeadlessAudioDeviceTest, ReadsWavLengthsAndRejectsWhatIsNotOne) {
    Write("a.wav", sample::Wav(0.5));
    Write("b.wav", sample::Wav(1.25, true));
    Write("bad.wav", "RIFF\x10\0\0\0WAVEdata");
    // Keeps the 44-byte header, which still promises one second, and 4000 bytes of samples. At
    // 16000 bytes a second that is 0.25 s.
    Write("cut.wav", sample::Wav(1).substr(0, 44 + 4000));
    EXPECT_DOUBLE_EQ(*WavLength(folder / "a.wav"), 0.5);
    EXPECT_DOUBLE_EQ(*WavLength(folder / "b.wav"), 1.25);
    EXPECT_FALSE(WavLength(folder / "bad.wav"));
    EXPECT_FALSE(WavLength(folder / "missing.wav"));
    EXPECT_DOUBLE_EQ(*WavLength(folder / "cut.wav"), 0.25);  // a truncated file plays what it holds
}

TEST_F(HeadlessAudioDeviceTest, LoadsEachAddressOnceAndFindsNothingOutsideTheContent) {
    Write("sound/click.wav", sample::Wav(0.1));
    auto clip = device.Load("sound/click");
    ASSERT_NE(clip, 0u);
    EXPECT_EQ(device.Load("sound/click"), clip);
    EXPECT_EQ(device.Load("sound/click.wav"), device.Load("sound/click.wav"));
    EXPECT_DOUBLE_EQ(device.Length(clip), 0.1);
    EXPECT_EQ(device.Load("sound/none"), 0u);
    EXPECT_EQ(device.Load("../outside.wav"), 0u);
    // This file exists, but an absolute path is refused even when it points into the content
    // folder.
    EXPECT_EQ(device.Load((folder / "sound/click.wav").string()), 0u);
    EXPECT_EQ(device.Play(0, {}), 0u);
    EXPECT_EQ(device.Length(99), 0);
}

TEST_F(HeadlessAudioDeviceTest, VoicesEndWhenTheirClipIsOverByTheFrameClock) {
    Write("one.wav", sample::Wav(0.5));
    auto clip = device.Load("one.wav");
    auto once = device.Play(clip, {});
    auto looping = device.Play(clip, {.loop = true});
    for (int frame = 0; frame < 29; ++frame)
        device.Advance(1.0 / 60);
    EXPECT_TRUE(device.IsPlaying(once));  // 29 frames are less than half a second
    // Thirty steps of 1/60 add up to 0.5 only roughly in floating point, so a second step, to
    // about 0.517 s, makes the end certain.
    device.Advance(1.0 / 60);
    device.Advance(1.0 / 60);
    EXPECT_FALSE(device.IsPlaying(once));
    device.Advance(100);
    EXPECT_TRUE(device.IsPlaying(looping));
    device.Stop(looping);
    EXPECT_FALSE(device.IsPlaying(looping));
    EXPECT_NE(device.Play(clip, {}), once);  // ids are never reused
}

TEST_F(HeadlessAudioDeviceTest, PausedVoicesHoldTheirPlace) {
    Write("one.wav", sample::Wav(1));
    auto voice = device.Play(device.Load("one.wav"), {});
    device.Advance(0.6);
    device.PauseAll();
    // Would end the one-second clip if paused time counted. As it does not, the clip stands at 0.6
    // s and the last step takes it to 1.1 s.
    device.Advance(5);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_FALSE(device.IsAudible(voice));
    device.ResumeAll();
    EXPECT_TRUE(device.IsAudible(voice));
    device.Advance(0.5);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(HeadlessAudioDeviceTest, MutedGroupsAndVoicesAreSilentButKeepTime) {
    Write("one.wav", sample::Wav(1));
    auto clip = device.Load("one.wav");
    auto music = device.Play(clip, {.volume = 0.9f, .loop = true, .group = 1});
    auto effect = device.Play(clip, {.group = 0});
    auto mutedEffect = device.Play(clip, {.group = 0, .muted = true});
    device.SetGroupMuted(1, true);
    EXPECT_TRUE(device.IsGroupMuted(1));
    EXPECT_FALSE(device.IsAudible(music));
    EXPECT_TRUE(device.IsAudible(effect));
    EXPECT_FALSE(device.IsAudible(mutedEffect));
    // Muting leaves the voice's volume as it was, so nothing has to be restored afterwards.
    EXPECT_FLOAT_EQ(device.Volume(music), 0.9f);
    device.SetMuted(mutedEffect, false);
    EXPECT_TRUE(device.IsAudible(mutedEffect));
    device.SetGroupMuted(1, false);
    EXPECT_TRUE(device.IsAudible(music));
    device.Advance(1);
    EXPECT_FALSE(device.IsPlaying(effect));
    EXPECT_TRUE(device.IsPlaying(music));
    // Ends looping voices too, which would never run out by themselves.
    device.StopAll();
    EXPECT_EQ(device.VoiceCount(), 0);
}

}  // namespace
}  // namespace engine::audio
