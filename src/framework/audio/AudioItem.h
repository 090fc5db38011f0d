#pragma once

// One pooled voice: an audio source with a countdown that ends a sound that does not loop once its
// clip is over, whether the device still plays it or not, and reports the end on the event bus. Its
// object is named after the clip it plays; deactivating it returns it to its pool.

#include "framework/audio/AudioSource.h"
#include "framework/audio/QuillAudioController.h"

class AudioItem : public engine::Component {
public:
    bool canStartDisableCountDown = false;
    float currentDelta = 0;  // seconds left of the countdown
    Quillon::QuillAudioController::SoundType pAudioType = Quillon::QuillAudioController::SoundType::SFX;
    engine::Ref<AudioSource> pAudioSource;

    void Initialize(const AudioClipPtr& clip, float volume, bool canLoop, Quillon::QuillAudioController::SoundType type,
                    bool isMuted);
    // Reports the end, then deactivates the voice.
    void DeInit();
    // Mutes the source while the voice is active and this component enabled.
    void Mute(bool canMute);

    void Update() override;
};
