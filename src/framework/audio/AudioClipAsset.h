#pragma once

// The sound map: the editor's table from sound id to clip, in four groups searched in the order common,
// gameplay, main menu, tutorial; the first group holding an id wins. It answers a request for an id's
// clip through a callback, at once from its table of loaded clips or after loading the clip on its first
// request. A clip is loaded at most once per run and stays loaded until its group is released.
//
// Requests that arrive while an id's first load runs wait for it and are answered in order when it
// ends, so a stop made while the clip loads still stops what the play before it started. A failed load
// stores nothing and answers nothing until it is released.

#include "framework/audio/AssetReferenceAudioClip.h"
#include "framework/audio/QuillAudioClip.h"
#include "framework/content/ConcurrentDictionary.h"
#include "framework/utils/SerializableDictionary.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// One group-member load; it always ends with 0.
struct AudioLoadTask {
    bool done = false;
    int result = 0;
    std::vector<std::function<void()>> continuations;

    void Finish(int value);
    // Runs `then` when the task is done (at once when it is).
    void ContinueWith(std::function<void()> then);
};
using AudioLoadTaskPtr = std::shared_ptr<AudioLoadTask>;

class AudioClipAsset {
public:
    using ClipCallback = std::function<void(const AudioClipPtr&)>;
    using Group = Quillon::P2::AudioClipDictionary;
    using Entry = Group::Pair;

    Group commonAudioClips;
    Group gamePlayAudioClips;
    Group mainMenuAudioClips;
    AssetReferenceAudioClip tutorialMusic;  // nothing reads it
    Group tutorialAudioClips;
    Quillon::Addressable::ConcurrentDictionary<QuillAudioClip, AudioClipPtr> audioClipListDisctionary;

    // The map whose groups name every clip by its id's row name, all in the common group: the game's
    // own sound map (content/sound/<row name>.wav).
    static std::unique_ptr<AudioClipAsset> Default();

    // Answers the id's clip through `callback`: before returning when it is loaded, else when its load
    // ends. An id no group holds, or one whose load failed, is answered never and without a log.
    void GetAudioClip(QuillAudioClip id, ClipCallback callback);
    // The on-demand load with the group's reference for the id; nothing when the group lacks the id.
    void LoadAudioClip(Group& group, QuillAudioClip id, ClipCallback callback);
    void LoadAudioAsset(QuillAudioClip id, AssetReferenceAudioClip& reference, ClipCallback callback);
    // The group-member load of one entry of `group`.
    AudioLoadTaskPtr LoadAudioAsset(Group& group, const Entry& entry);
    std::vector<AudioLoadTaskPtr> GetAllAssetRefTaskList(Group& group);

    void LoadMainMenuDependency(std::function<void()> completion = {});
    void LoadCommonDependency(std::function<void()> completion = {});
    void LoadGameDependency(std::function<void()> completion = {});
    void ReleaseMainMenuDependency();
    void ReleaseCommonDependency();
    void ReleaseGameDependency();

    void ReleaseAsset(Group& group, const Entry& entry);
    // Frees the id: drops its clip from the table, stops the voices playing it, releases the load.
    void ReleaseAsset(QuillAudioClip id, AssetReferenceAudioClip* reference);

    // The group's reference for the id, made on first use; nullptr when the group lacks the id.
    AssetReferenceAudioClip* Reference(Group& group, QuillAudioClip id);

private:
    void LoadGroup(Group& group, std::function<void()> completion);
    void ReleaseGroup(Group& group);
    // Stores a loaded clip (keeping one stored already) and answers the requests that waited for it.
    void Loaded(QuillAudioClip id, AssetReferenceAudioClip& reference, const AudioClipOperation& operation);

    std::map<std::pair<const Group*, QuillAudioClip>, AssetReferenceAudioClip> references_;
    // Requests waiting for the first load of their id, in arrival order.
    std::map<const AssetReferenceAudioClip*, std::vector<ClipCallback>> waiting_;
};
