#include "engine/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/WavFile.h"
#include "engine/storage/TempFolder.h"

namespace engine::sdl {
namespace {

// On SDL's dummy sound driver, which mixes in real time into nothing; nothing here waits for it.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::ofstream(folder / "long.wav", std::ios::binary) << audio::sample::Wav(30);
        std::ofstream(folder / "short.wav", std::ios::binary) << audio::sample::Wav(0.25);
        std::ofstream(folder / "bad.wav", std::ios::binary) << "not a sound";
        device = SdlAudioDevice::Open(audio::ClipsIn(folder.Path()));
        ASSERT_TRUE(device);
    }

    test::TempFolder folder;
    std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, LoadsClipsOnceWithTheirLength) {
    auto clip = device->Load("long");
    ASSERT_NE(clip, 0u);
    EXPECT_EQ(device->Load("long.wav"), device->Load("long.wav"));
    EXPECT_EQ(device->Load("long"), clip);
    EXPECT_NEAR(device->Length(clip), 30, 0.01);
    EXPECT_NEAR(device->Length(device->Load("short")), 0.25, 0.01);
    EXPECT_EQ(device->Load("bad"), 0u);
    EXPECT_EQ(device->Load("missing"), 0u);
    EXPECT_EQ(device->Play(0, {}), 0u);
}

TEST_F(SdlAudioDeviceTest, VoicesStopAloneAndStaleIdsStayStopped) {
    auto clip = device->Load("long");
    std::vector<audio::VoiceId> voices;
    for (int i = 0; i < 40; ++i)  // more than the mixer's first channels
        voices.push_back(device->Play(clip, {.group = i % 2}));
    for (auto voice : voices)
        EXPECT_TRUE(device->IsPlaying(voice));
    device->Stop(voices[3]);
    EXPECT_FALSE(device->IsPlaying(voices[3]));
    EXPECT_TRUE(device->IsPlaying(voices[4]));
    // The freed channel's next voice is a new id; the old one stays stopped.
    auto next = device->Play(clip, {});
    EXPECT_NE(next, voices[3]);
    EXPECT_FALSE(device->IsPlaying(voices[3]));
    EXPECT_TRUE(device->IsPlaying(next));

    device->SetGroupMuted(1, true);  // muting silences, it does not stop
    device->PauseAll();
    EXPECT_TRUE(device->IsPaused());
    EXPECT_TRUE(device->IsPlaying(voices[1]));
    device->ResumeAll();
    device->StopAll();
    for (auto voice : voices)
        EXPECT_FALSE(device->IsPlaying(voice));
}

}  // namespace
}  // namespace engine::sdl
