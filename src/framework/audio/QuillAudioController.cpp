/*
 * Plays clips on pooled voices and keeps them in two lists, one for effects and one for music.
 * Play spawns a voice, initializes its AudioItem and appends it to its list; when the sound ends,
 * EVENT_SOUND_END reaches HandleSoundEnd, which takes it out again. Stopping goes the same way
 * through DeInit, so code that loops over a list must expect it to shrink. The mute flags are
 * applied to listed voices at once and passed to each new one.
 */
#include "framework/audio/QuillAudioController.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/audio/AudioItem.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/pool/PoolHandler.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Quillon {

namespace {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;

constexpr const char* kTemplateName = "TemplateAudioSource";

// Builds a voice and leaves it inactive. Awake uses it for the template object, and Play hands it
// to CreatePool as the factory for pool voices.
engine::Ref<engine::Object> MakeVoice(engine::Ref<engine::Object> parent) {
    auto voice = engine::Object::Create(kTemplateName, parent);
    voice->Add<AudioSource>();
    voice->Add<AudioItem>();
    voice->SetActive(false);
    return voice;
}

// Writes the setting and commits it at once; a failed commit stays pending for the next save.
void StoreSetting(std::string_view key, bool on) {
    // Without a shared store the setting lives in the mute flags alone.
    if (!engine::PreferenceStore::HasShared()) return;
    auto& store = engine::PreferenceStore::Shared();
    store.SetInt(key, on ? 1 : 0);
    try {
        store.Save();
    } catch (const std::exception& error) {
        engine::Log::Report(error.what());
    }
}

}  // namespace

void QuillAudioController::Awake() {
    templateAudioObject = MakeVoice(GetObjectRef());
    sfxItems.clear();
    musicItems.clear();
    // Registered before pInstance is set, so whoever finds the controller can already rely on
    // ended voices leaving their lists.
    QuillEventHandler::AddListener(EventID::EVENT_SOUND_END, Callback(this, &QuillAudioController::HandleSoundEnd), 5);
    pInstance = this;
}

void QuillAudioController::OnDestroy() {
    QuillEventHandler::RemoveListener(EventID::EVENT_SOUND_END, Callback(this, &QuillAudioController::HandleSoundEnd));
    // Cleared only by its owner, so a controller that has replaced this one stays published.
    if (pInstance.Get() == this) pInstance.Reset();
}

// Handles the sound key, then the music key. A saved 1 unmutes; another number, say 2, mutes, and
// ToggleVolume writes it back as 0. With no key or no store the kind is unmuted, and StoreSetting
// records 1 where it can.
void QuillAudioController::UpdateSettingOnGameStart() {
    const bool haveStore = engine::PreferenceStore::HasShared();
    for (const auto& [key, isSFX] : {std::pair{kSoundKey, true}, std::pair{kMusicKey, false}}) {
        if (haveStore && engine::PreferenceStore::Shared().HasKey(key)) {
            ToggleVolume(engine::PreferenceStore::Shared().GetInt(key) == 1, isSFX, key);
        } else {
            isSFX ? MuteSFX(false) : MuteMusic(false);
            StoreSetting(key, true);
        }
    }
}

void QuillAudioController::PlaySFX(const AudioClipPtr& clip, float volume, bool canLoop) {
    Play(SFX_POOL, sfxItems, SoundType::SFX, muteSFX, clip, volume, canLoop);
}

void QuillAudioController::PlayMusic(const AudioClipPtr& clip, float volume, bool canLoop) {
    Play(MUSIC_POOL, musicItems, SoundType::MUSIC, muteMusic, clip, volume, canLoop);
}

// Shared by both kinds; the caller picks pool, list and mute flag. A null clip, a missing pool
// handler, or a spawn without a voice or AudioItem ends the call with nothing listed. A muted kind
// still gets its voice started and listed, so unmuting later can reach it.
void QuillAudioController::Play(std::string_view poolName, std::vector<engine::Ref<AudioItem>>& items, SoundType type,
                                bool muted, const AudioClipPtr& clip, float volume, bool canLoop) {
    if (!clip) return;
    auto pool = PoolHandler::pInstance;
    if (!pool) {
        engine::Log::Error("QuillAudioController: no object pool for voices");
        return;
    }
    const std::string name(poolName);
    if (!pool->PoolExists(name)) pool->CreatePool(name, 1, MakeVoice);
    // The voice is requested under the clip's name, which ties a repeated clip to the voice it
    // already has.
    auto voice = pool->SpawnElementFromPool(name, clip->name, true);
    if (!voice) return;
    auto item = voice->Get<AudioItem>();
    if (!item) return;
    item->Initialize(clip, volume, canLoop, type, muted);
    // A voice that was still listed (its sound had ended on the device before its countdown, or its pool
    // put it away) is listed once, at the end, as a voice just started.
    std::erase(items, item);
    items.push_back(item);
}

void QuillAudioController::Stop(std::vector<engine::Ref<AudioItem>>& items, std::string_view clipName) {
    for (const auto& item : items) {
        // A listed voice can be gone or have no source or clip, so each link is tested before the
        // name is compared.
        if (item && item->pAudioSource && item->pAudioSource->clip && item->pAudioSource->clip->name == clipName) {
            auto ending = item;  // DeInit removes it from the list under us
            ending->DeInit();
            // Erasing from the vector invalidates the loop's iterators, so the search has to end
            // here.
            return;
        }
    }
}

void QuillAudioController::StopSFX(std::string_view clipName) {
    Stop(sfxItems, clipName);
}

void QuillAudioController::StopMusic(std::string_view clipName) {
    Stop(musicItems, clipName);
}

// Empties both lists from the front. Each pass removes the first entry, either through DeInit and
// HandleSoundEnd or through the check after it, so the loop cannot stall on one voice.
void QuillAudioController::StopAll() {
    for (auto* items : {&sfxItems, &musicItems}) {
        while (!items->empty()) {
            auto first = items->front();
            if (first) {
                first->DeInit();
            }
            // A voice destroyed from outside cannot report its end; it goes here.
            if (!items->empty() && items->front() == first) items->erase(items->begin());
        }
    }
}

void QuillAudioController::MuteSFX(bool mute) {
    // The flag is stored as well as applied, because Play passes it to voices that start later.
    muteSFX = mute;
    for (const auto& item : sfxItems)
        if (item) item->Mute(mute);
}

void QuillAudioController::MuteMusic(bool mute) {
    muteMusic = mute;
    for (const auto& item : musicItems)
        if (item) item->Mute(mute);
}

void QuillAudioController::ToggleVolume(bool isOn, bool isSFX, std::string_view key) {
    // The setting says on and the voices say mute, so the value is inverted: isOn false mutes.
    isSFX ? MuteSFX(!isOn) : MuteMusic(!isOn);
    StoreSetting(key, isOn);
}

void QuillAudioController::HandleSoundEnd(const EventSystem::Payload& arg) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // and such an event is ignored.
    const auto* item = std::any_cast<engine::Ref<AudioItem>>(&arg);
    if (!item || !*item) return;
    // The kind on the item picks the list, so it must still hold the value given to Initialize
    // when the event arrives.
    auto& items = (*item)->pAudioType == SoundType::MUSIC ? musicItems : sfxItems;
    if (auto found = std::find(items.begin(), items.end(), *item); found != items.end()) items.erase(found);
}

}  // namespace Quillon
