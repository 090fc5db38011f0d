#pragma once

// A content reference restricted to sound clips, built from the content's address. It runs at most one
// load of its clip at a time and keeps that load's operation from its start until it is released: done
// or not, succeeded or failed, holding the clip. A load succeeds when the content knows the address and
// the audio device can read it as sound.

#include "framework/audio/AudioClip.h"
#include "framework/content/AssetReference.h"

#include <functional>
#include <memory>
#include <string>

struct AudioClipOperation {
    bool done = false;
    bool succeeded = false;
    AudioClipPtr clip;  // set once it succeeded
};

class AssetReferenceAudioClip {
public:
    AssetReferenceAudioClip() = default;
    explicit AssetReferenceAudioClip(std::string guid) : reference_(std::move(guid)) {}

    const std::string& Address() const { return reference_.address; }

    // Starts the load unless one is kept, and calls `done` with its operation on the main thread in a
    // later frame. Nothing is called when the load is released before it ends.
    void LoadAssetAsync(std::function<void(const AudioClipOperation&)> done);
    // The kept load, or nullptr when none was started or it was released.
    const AudioClipOperation* OperationHandle() const { return operation_.get(); }
    bool IsValid() const { return operation_ != nullptr; }
    void ReleaseAsset();

private:
    Quillon::Addressable::AssetReference reference_;
    std::shared_ptr<AudioClipOperation> operation_;
};
