#pragma once

// An audio device with no sound card: voices make no sound but keep time. Each voice ends once the frame
// clock has advanced past its clip's length, unless it loops, so the game waits for sounds exactly as
// long as it would with a mixer. Clip lengths come from the files' headers (WAV). Paused voices hold
// their place until resumed.

#include "engine/audio/AudioDevice.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::audio {

class HeadlessAudioDevice final : public AudioDevice {
public:
    explicit HeadlessAudioDevice(ClipLocator locate) : locate_(std::move(locate)) {}

    ClipId Load(std::string_view address) override;
    double Length(ClipId clip) const override;

    VoiceId Play(ClipId clip, const PlayOptions& options) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void StopAll() override { voices_.clear(); }
    bool IsPlaying(VoiceId voice) const override { return voices_.contains(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    void SetMuted(VoiceId voice, bool muted) override;

    void SetGroupMuted(int group, bool muted) override;
    bool IsGroupMuted(int group) const override { return mutedGroups_.contains(group); }

    void PauseAll() override { paused_ = true; }
    void ResumeAll() override { paused_ = false; }
    bool IsPaused() const override { return paused_; }

    void Advance(double seconds) override;

    // What a test listens for instead of sound: whether the voice would be heard now, and its volume.
    bool IsAudible(VoiceId voice) const;
    float Volume(VoiceId voice) const;
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        ClipId clip = 0;
        double left = 0;  // seconds until the clip is over
        PlayOptions options;
    };

    ClipLocator locate_;
    std::map<std::string, ClipId, std::less<>> byAddress_;
    std::vector<double> lengths_;  // by clip id - 1
    std::map<VoiceId, Voice> voices_;
    std::set<int> mutedGroups_;
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace engine::audio
