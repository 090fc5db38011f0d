#pragma once

// The audio device on SDL_mixer: a clip is a decoded chunk, a voice is a mixer channel for as long as
// its clip plays. Channels are added as more voices play at once. Muting sets a channel's volume to
// 0, so a muted voice runs on and ends on time. Open() answers nothing when there is no sound device;
// the program then plays through a HeadlessAudioDevice instead.

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudioDevice final : public audio::AudioDevice {
public:
    // Opens the default sound device, or answers nothing (and says why in the log).
    static std::unique_ptr<SdlAudioDevice> Open(audio::ClipLocator locate);
    ~SdlAudioDevice() override;

    audio::ClipId Load(std::string_view address) override;
    double Length(audio::ClipId clip) const override;

    audio::VoiceId Play(audio::ClipId clip, const audio::PlayOptions& options) override;
    void Stop(audio::VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(audio::VoiceId voice) const override;
    void SetVolume(audio::VoiceId voice, float volume) override;
    void SetMuted(audio::VoiceId voice, bool muted) override;

    void SetGroupMuted(int group, bool muted) override;
    bool IsGroupMuted(int group) const override { return mutedGroups_.contains(group); }

    void PauseAll() override;
    void ResumeAll() override;
    bool IsPaused() const override { return paused_; }

    void Advance(double) override {}  // the mixer keeps its own time

private:
    struct Channel {
        audio::VoiceId voice = 0;  // the voice it plays, 0 when free
        audio::PlayOptions options;
    };

    SdlAudioDevice(audio::ClipLocator locate, int frequency, int bytesPerSecond);
    int ChannelOf(audio::VoiceId voice) const;
    void ApplyVolume(int channel);

    audio::ClipLocator locate_;
    int bytesPerSecond_;
    std::map<std::string, audio::ClipId, std::less<>> byAddress_;
    std::vector<Mix_Chunk*> chunks_;  // by clip id - 1
    std::vector<Channel> channels_;
    std::map<audio::VoiceId, int> voiceChannel_;
    std::set<int> mutedGroups_;
    audio::VoiceId nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace engine::sdl
