/*
 * Plays a clip on a reusable voice and ends it by its own countdown. Initialize starts the source
 * and arms the countdown for sounds that do not loop, Update runs it down by frame time, and
 * DeInit reports the end and deactivates the object.
 */
#include "framework/audio/AudioItem.h"

#include "engine/time/Time.h"
#include "framework/events/QuillEventHandler.h"

void AudioItem::Initialize(const AudioClipPtr& clip, float volume, bool canLoop,
                           Quillon::QuillAudioController::SoundType type, bool isMuted) {
    GetObject().SetActive(true);
    pAudioType = type;
    if (!pAudioSource) {
        pAudioSource = GetObject().Get<AudioSource>();
        if (!pAudioSource) pAudioSource = GetObject().Add<AudioSource>();
    } else if (pAudioSource->IsPlaying()) {
        // The clip restarts on this voice: it leaves its list, and the caller lists it again.
        Quillon::EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_SOUND_END, engine::Ref<AudioItem>(this));
    }
    pAudioSource->clip = clip;
    pAudioSource->volume = volume;
    pAudioSource->loop = canLoop;
    pAudioSource->mute = isMuted;
    pAudioSource->group = static_cast<int>(type);
    pAudioSource->Play();
    // A null clip gives 0, so a voice that does not loop ends on its next Update.
    currentDelta = clip ? static_cast<float>(clip->length) : 0.0f;
    canStartDisableCountDown = !canLoop;
}

void AudioItem::DeInit() {
    Quillon::EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_SOUND_END, engine::Ref<AudioItem>(this));
    GetObject().SetActive(false);
}

void AudioItem::Mute(bool canMute) {
    if (GetObject().ActiveInHierarchy() && Enabled() && pAudioSource) pAudioSource->SetMute(canMute);
}

void AudioItem::Update() {
    if (!canStartDisableCountDown) return;
    // The test precedes the subtraction: 0.05 seconds at 0.02 per frame goes 0.03, 0.01, -0.01,
    // and the fourth Update ends the voice.
    if (currentDelta <= 0) {
        DeInit();
        return;
    }
    currentDelta -= engine::Time::DeltaTime();
}
