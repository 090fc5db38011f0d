#pragma once

// The sound entry point every feature calls with sound ids. It resolves an id through the sound map and
// hands the clip to the audio controller; without a controller the request is dropped. A failure while a
// request runs is logged and the request dropped.

#include "framework/audio/AudioClipAsset.h"

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <memory>

class QuillAudioContainer : public engine::Component {
public:
    static inline engine::Ref<QuillAudioContainer> Instance;

    std::shared_ptr<AudioClipAsset> ClipAsset;

    void PlaySFX(QuillAudioClip id, float volume = 1, bool canLoop = false);
    void PlayMusic(QuillAudioClip id, float volume = 1, bool canLoop = true);
    void StopMusic(QuillAudioClip id);
    void StopSFX(QuillAudioClip id);
    // A routine for the caller to start: waits 0.1 s, then plays as PlayMusic does.
    engine::Routine PlayMusicWithDelay(QuillAudioClip id, float volume, bool canLoop);
    void GetAudioClip(QuillAudioClip id, AudioClipAsset::ClipCallback callback);

protected:
    void Awake() override;
    void OnDestroy() override;
};
