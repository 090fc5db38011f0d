/*
 * Loads a clip through the audio device one step later and publishes the result in a shared
 * operation. The pending callback holds that operation only weakly, so releasing or destroying the
 * reference is enough to cancel it.
 */
#include "framework/audio/AssetReferenceAudioClip.h"

#include "engine/time/Time.h"

void AssetReferenceAudioClip::LoadAssetAsync(std::function<void(const AudioClipOperation&)> done) {
    if (operation_) return;
    operation_ = std::make_shared<AudioClipOperation>();
    std::weak_ptr<AudioClipOperation> kept = operation_;
    // Like every content load, it is answered in a later frame, on the main thread.
    engine::Delay(
        {}, 0,
        [kept, address = Address(), done = std::move(done)] {
            auto operation = kept.lock();
            if (!operation) return;  // released meanwhile
            auto& device = engine::audio::AudioDevice::Current();
            // An empty address gets id 0 without asking the device, and id 0 counts as failure.
            const auto id = address.empty() ? engine::audio::ClipId{0} : device.Load(address);
            operation->done = true;
            operation->succeeded = id != 0;
            if (operation->succeeded)
                operation->clip = std::make_shared<const AudioClip>(AudioClip{address, id, device.Length(id)});
            if (done) done(*operation);
        },
        true);
}

void AssetReferenceAudioClip::ReleaseAsset() {
    operation_.reset();
}
