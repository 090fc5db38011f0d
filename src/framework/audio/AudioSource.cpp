/*
 * Drives at most one device voice, with voice_ at 0 meaning none, so stopping twice is harmless.
 */
#include "framework/audio/AudioSource.h"

namespace {
engine::audio::AudioDevice& Device() {
    return engine::audio::AudioDevice::Current();
}
}  // namespace

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice_ = Device().Play(clip->id, {.volume = volume, .loop = loop, .group = group, .muted = mute});
}

void AudioSource::Stop() {
    if (voice_ != 0) Device().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && Device().IsPlaying(voice_);
}

void AudioSource::SetMute(bool muted) {
    // Stored even without a voice, so that the next Play starts with this setting.
    mute = muted;
    if (voice_ != 0) Device().SetMuted(voice_, muted);
}
