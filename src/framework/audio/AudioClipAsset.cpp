/*
 * Turns sound ids into loaded clips along two paths, single requests and whole-group preloads,
 * which both end in Loaded. Each path gets its reference from references_, and requests made
 * during a load wait in waiting_ under that reference's address. The load callbacks capture raw
 * pointers to the map and the reference; this holds because destroying or replacing a reference
 * drops its operation, and with it the pending callback. Releasing an id undoes all of this: table
 * entry, voices, waiting requests and operation.
 */
#include "framework/audio/AudioClipAsset.h"

#include "engine/core/Log.h"
#include "framework/audio/QuillAudioController.h"

#include <exception>
#include <string>

namespace {

// A failure inside a load's continuation has no caller to reach; it is logged, and the other answers
// still run.
void Answer(const AudioClipAsset::ClipCallback& callback, const AudioClipPtr& clip) {
    if (!callback) return;
    try {
        callback(clip);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Unobserved sound load failure: ") + error.what());
    }
}

}  // namespace

void AudioLoadTask::Finish(int value) {
    if (done) return;
    done = true;
    result = value;
    // The list is moved out before it runs, so a continuation can call ContinueWith without
    // disturbing the loop. As done is already set, such a late addition runs at once.
    auto then = std::move(continuations);
    continuations.clear();
    for (auto& continuation : then)
        if (continuation) continuation();
}

void AudioLoadTask::ContinueWith(std::function<void()> then) {
    if (done) {
        if (then) then();
    } else {
        continuations.push_back(std::move(then));
    }
}

std::unique_ptr<AudioClipAsset> AudioClipAsset::Default() {
    auto asset = std::make_unique<AudioClipAsset>();
    // The cast relies on the ids being numbered from 0 to kQuillAudioClipCount - 1 without gaps.
    for (int index = 0; index < Quillon::kQuillAudioClipCount; ++index) {
        const auto id = static_cast<QuillAudioClip>(index);
        asset->commonAudioClips[id] = "sound/" + std::string(Quillon::QuillAudioClipName(id));
    }
    return asset;
}

AssetReferenceAudioClip* AudioClipAsset::Reference(Group& group, QuillAudioClip id) {
    const auto* address = group.Find(id);
    if (!address) return nullptr;
    // A std::map never moves its elements, so the returned pointer stays good as a key of waiting_
    // and as a capture while other references are added. The group's address is part of the key,
    // so one id in two groups has two references.
    auto [found, added] = references_.try_emplace({&group, id}, *address);
    // The editor may point the entry elsewhere; a new address is a new reference.
    if (!added && found->second.Address() != *address) {
        // The replaced reference sits at the same address as the new one. Without this erase,
        // requests made for the old address would be answered with the new address's clip.
        waiting_.erase(&found->second);
        found->second = AssetReferenceAudioClip(*address);
    }
    return &found->second;
}

void AudioClipAsset::GetAudioClip(QuillAudioClip id, ClipCallback callback) {
    if (auto clip = audioClipListDisctionary.TryGetValue(id)) {
        if (callback) callback(*clip);
        return;
    }
    for (Group* group : {&commonAudioClips, &gamePlayAudioClips, &mainMenuAudioClips, &tutorialAudioClips}) {
        if (group->ContainsKey(id)) {
            LoadAudioClip(*group, id, std::move(callback));
            return;
        }
    }
}

void AudioClipAsset::LoadAudioClip(Group& group, QuillAudioClip id, ClipCallback callback) {
    if (auto* reference = Reference(group, id)) LoadAudioAsset(id, *reference, std::move(callback));
}

void AudioClipAsset::LoadAudioAsset(QuillAudioClip id, AssetReferenceAudioClip& reference, ClipCallback callback) {
    if (const auto* operation = reference.OperationHandle()) {
        if (!operation->done) {
            // The first load still runs: this request is answered after it, in its turn, so that a stop
            // made meanwhile is not lost.
            waiting_[&reference].push_back(std::move(callback));
        } else if (auto clip = audioClipListDisctionary.TryGetValue(id)) {
            Answer(callback, *clip);
        }
        return;
    }
    // The first request goes into the same queue as those that follow, which keeps the answers in
    // order of arrival.
    waiting_[&reference].push_back(std::move(callback));
    reference.LoadAssetAsync(
        [this, id, &reference](const AudioClipOperation& operation) { Loaded(id, reference, operation); });
}

void AudioClipAsset::Loaded(QuillAudioClip id, AssetReferenceAudioClip& reference,
                            const AudioClipOperation& operation) {
    // The waiting requests are taken out of the map before any callback runs, so a callback may
    // request or release sounds without changing the list being walked. On failure they are
    // dropped here with the node.
    auto node = waiting_.extract(&reference);
    if (!operation.succeeded) return;  // a failed clip answers nothing until it is released
    audioClipListDisctionary.TryAdd(id, operation.clip);
    if (node.empty()) return;
    // TryAdd keeps a clip that is already stored. If an id sits in two groups and both load it,
    // the second load answers with the first one's clip, so callers share one clip per id.
    const auto stored = audioClipListDisctionary.TryGetValue(id).value_or(operation.clip);
    for (const auto& callback : node.mapped())
        Answer(callback, stored);
}

AudioLoadTaskPtr AudioClipAsset::LoadAudioAsset(Group& group, const Entry& entry) {
    auto task = std::make_shared<AudioLoadTask>();
    auto* reference = Reference(group, entry.first);
    // A reference whose load was started earlier counts as finished here, even if that load is
    // still running, so a group's completion does not wait for it.
    if (!reference || reference->IsValid()) {
        task->Finish(0);
        return task;
    }
    const auto id = entry.first;
    reference->LoadAssetAsync([this, id, reference, task](const AudioClipOperation& operation) {
        Loaded(id, *reference, operation);
        task->Finish(0);
    });
    return task;
}

std::vector<AudioLoadTaskPtr> AudioClipAsset::GetAllAssetRefTaskList(Group& group) {
    std::vector<AudioLoadTaskPtr> tasks;
    for (const auto& entry : group)
        tasks.push_back(LoadAudioAsset(group, entry));
    return tasks;
}

void AudioClipAsset::LoadGroup(Group& group, std::function<void()> completion) {
    auto tasks = GetAllAssetRefTaskList(group);
    // The counter starts at the full number of tasks because ContinueWith runs at once for
    // finished ones. With three tasks of which two are finished, it goes from 3 to 1 inside the
    // loop, and the last load brings it to 0 and calls the completion. If all are finished, the
    // completion runs before LoadGroup returns.
    auto left = std::make_shared<std::size_t>(tasks.size());
    auto finish = std::make_shared<std::function<void()>>(std::move(completion));
    if (tasks.empty()) {
        if (*finish) (*finish)();
        return;
    }
    for (auto& task : tasks) {
        task->ContinueWith([left, finish] {
            if (--*left == 0 && *finish) (*finish)();
        });
    }
}

void AudioClipAsset::LoadMainMenuDependency(std::function<void()> completion) {
    LoadGroup(mainMenuAudioClips, std::move(completion));
}
void AudioClipAsset::LoadCommonDependency(std::function<void()> completion) {
    LoadGroup(commonAudioClips, std::move(completion));
}
void AudioClipAsset::LoadGameDependency(std::function<void()> completion) {
    LoadGroup(gamePlayAudioClips, std::move(completion));
}

void AudioClipAsset::ReleaseGroup(Group& group) {
    for (const auto& entry : group)
        ReleaseAsset(group, entry);
}

void AudioClipAsset::ReleaseMainMenuDependency() {
    ReleaseGroup(mainMenuAudioClips);
}
void AudioClipAsset::ReleaseCommonDependency() {
    ReleaseGroup(commonAudioClips);
}
void AudioClipAsset::ReleaseGameDependency() {
    ReleaseGroup(gamePlayAudioClips);
}

void AudioClipAsset::ReleaseAsset(Group& group, const Entry& entry) {
    ReleaseAsset(entry.first, Reference(group, entry.first));
}

void AudioClipAsset::ReleaseAsset(QuillAudioClip id, AssetReferenceAudioClip* reference) {
    // The clip leaves the table first, yet the local pointer keeps it alive, because its name is
    // needed to stop the voices. While a load is still running there is usually no clip, and only
    // the waiting requests and the operation are dropped.
    auto clip = audioClipListDisctionary.TryRemove(id);
    if (!reference || !reference->IsValid()) return;
    auto controller = Quillon::QuillAudioController::pInstance;
    if (clip && *clip && controller) {
        controller->StopMusic((*clip)->name);
        controller->StopSFX((*clip)->name);
    }
    waiting_.erase(reference);
    reference->ReleaseAsset();
}
