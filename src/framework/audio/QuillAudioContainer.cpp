/*
 * Turns play and stop requests made by sound id into calls on the audio controller. Each request
 * goes through GetAudioClip, whose callback receives the clip and looks up the controller at that
 * moment, and it runs inside Guarded, which turns an exception into a log line.
 */
#include "framework/audio/QuillAudioContainer.h"

#include "engine/core/Log.h"
#include "framework/audio/QuillAudioController.h"

#include <exception>
#include <string>

namespace {

using Quillon::QuillAudioController;

// Runs a request; a failure is logged after `what` and the request dropped.
template <class F>
void Guarded(std::string_view what, F&& request) {
    // Covers what is thrown before request returns; a callback that is stored and run later is
    // outside this try.
    try {
        request();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(what) + error.what());
    } catch (...) {
        engine::Log::Error(std::string(what) + "unknown failure");
    }
}

}  // namespace

void QuillAudioContainer::Awake() {
    Instance = this;
    if (!ClipAsset) ClipAsset = AudioClipAsset::Default();
}

void QuillAudioContainer::OnDestroy() {
    // A newer container may have taken Instance over, and destroying the old one must not clear
    // it.
    if (Instance.Get() == this) Instance.Reset();
}

void QuillAudioContainer::GetAudioClip(QuillAudioClip id, AudioClipAsset::ClipCallback callback) {
    // Without a sound map the callback is not called at all, so the request ends silently.
    if (ClipAsset) ClipAsset->GetAudioClip(id, std::move(callback));
}

void QuillAudioContainer::PlaySFX(QuillAudioClip id, float volume, bool canLoop) {
    Guarded("PlaySFX exception e", [&] {
        // Volume and loop flag are captured by value, so the callback stays usable after this call
        // has returned.
        GetAudioClip(id, [volume, canLoop](const AudioClipPtr& clip) {
            if (auto controller = QuillAudioController::pInstance) controller->PlaySFX(clip, volume, canLoop);
        });
    });
}

void QuillAudioContainer::PlayMusic(QuillAudioClip id, float volume, bool canLoop) {
    Guarded("PlayMusic exception", [&] {
        GetAudioClip(id, [volume, canLoop](const AudioClipPtr& clip) {
            if (auto controller = QuillAudioController::pInstance) controller->PlayMusic(clip, volume, canLoop);
        });
    });
}

void QuillAudioContainer::StopMusic(QuillAudioClip id) {
    Guarded("StopMusic exception", [&] {
        GetAudioClip(id, [](const AudioClipPtr& clip) {
            // The controller finds voices by clip name, so the id is resolved first. A null clip
            // is skipped here because its name is read; the play calls pass it on, and the
            // controller ignores it.
            if (auto controller = QuillAudioController::pInstance; controller && clip)
                controller->StopMusic(clip->name);
        });
    });
}

void QuillAudioContainer::StopSFX(QuillAudioClip id) {
    Guarded("StopSFX exception", [&] {
        GetAudioClip(id, [](const AudioClipPtr& clip) {
            if (auto controller = QuillAudioController::pInstance; controller && clip) controller->StopSFX(clip->name);
        });
    });
}

engine::Routine QuillAudioContainer::PlayMusicWithDelay(QuillAudioClip id, float volume, bool canLoop) {
    // The wait comes before the request, so clip and controller are looked up after the delay, not
    // when the routine was started.
    co_await engine::WaitForSeconds{0.1f};
    Guarded("PlayMusicWithDelay exception", [&] {
        GetAudioClip(id, [volume, canLoop](const AudioClipPtr& clip) {
            if (auto controller = QuillAudioController::pInstance) controller->PlayMusic(clip, volume, canLoop);
        });
    });
}
