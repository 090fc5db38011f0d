#pragma once

// The sound-playing part of a scene object: one voice on the current audio device at a time, with the
// clip, volume, loop and mute it was given. Deactivating or destroying the object silences it.

#include "framework/audio/AudioClip.h"

#include "engine/scene/Object.h"

class AudioSource : public engine::Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    int group = 0;  // the device's mute group

    // Starts the clip from its beginning, ending what this source played before.
    void Play();
    void Stop();
    // True until the clip is over (never, when looping) or the source is stopped.
    bool IsPlaying() const;
    void SetMute(bool muted);
    engine::audio::VoiceId Voice() const { return voice_; }

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    engine::audio::VoiceId voice_ = 0;
};
