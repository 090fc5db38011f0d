#pragma once

// What the game's sound manager needs of whatever makes sound: clips loaded once by content address,
// voices that play a clip at a volume, once or looping, and that can be stopped, muted alone or by group,
// and paused all together while the game is minimised. Voice ids are never reused, so a stale id is
// harmless: it is simply no longer playing.
//
// The SDL back end implements it with a mixer. HeadlessAudioDevice implements it without a sound device
// (the test driver, a machine without audio): nothing is heard, but every voice still ends when its clip
// is over, by the frame clock, so the game behaves as it would with sound.

#include "engine/core/ContentFiles.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine::audio {

using ClipId = std::uint32_t;   // 0: no clip
using VoiceId = std::uint64_t;  // 0: no voice

// Where a clip's file lies, or nothing when the content has no such file.
using ClipLocator = FileLocator;

// Clips below `folder`; an address without an extension may be a .wav or an .ogg file.
inline ClipLocator ClipsIn(std::filesystem::path folder) {
    return LocateIn(std::move(folder), {".wav", ".ogg"});
}

struct PlayOptions {
    float volume = 1;  // 0 to 1
    bool loop = false;
    int group = 0;  // mute group, such as effects or music
    bool muted = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Loads the clip at `address`, once: a second load of the same address answers the same clip.
    // 0 when there is no such file or it cannot be read as sound.
    virtual ClipId Load(std::string_view address) = 0;
    // The clip's length in seconds; 0 for an unknown clip.
    virtual double Length(ClipId clip) const = 0;

    // Starts the clip on a new voice; 0 for an unknown clip.
    virtual VoiceId Play(ClipId clip, const PlayOptions& options) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    // True from Play until the clip is over (never, when looping) or the voice is stopped. A paused
    // voice is still playing.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMuted(VoiceId voice, bool muted) = 0;

    // A muted group silences its voices, which still run on and end on time.
    virtual void SetGroupMuted(int group, bool muted) = 0;
    virtual bool IsGroupMuted(int group) const = 0;

    // Holds every voice where it is (the game is minimised) and lets them go on.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual bool IsPaused() const = 0;

    // The frame loop calls this every frame with the unscaled seconds that passed.
    virtual void Advance(double seconds) = 0;

    // The device the game plays through. Never null: until a back end installs one it is a process-wide
    // HeadlessAudioDevice that finds no clips.
    static AudioDevice& Current();
    // Installs `device` (not owned; nullptr restores the fallback).
    static void SetCurrent(AudioDevice* device);
};

}  // namespace engine::audio
