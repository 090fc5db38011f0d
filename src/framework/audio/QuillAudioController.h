#pragma once

// The game's player of sounds. Each clip that plays has one pooled voice per kind, effect or music, kept
// in that kind's list in start order; a clip asked for again while it plays restarts on its own voice.
// It holds the two mute switches and restores them from the saved "SoundStatus" and "MusicStatus"
// (1 on, anything else off; 1 is stored when missing) on its first frame.

#include "framework/events/Callback.h"

#include "engine/scene/Object.h"

#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/AudioClip.h"

class AudioItem;

namespace Quillon {

class QuillAudioController : public engine::Component {
public:
    enum class SoundType : int { SFX = 0, MUSIC = 1 };

    static constexpr std::string_view SFX_POOL = "SFX";
    static constexpr std::string_view MUSIC_POOL = "MUSIC";
    static constexpr std::string_view kSoundKey = "SoundStatus";
    static constexpr std::string_view kMusicKey = "MusicStatus";

    static inline engine::Ref<QuillAudioController> pInstance;

    engine::Ref<engine::Object> templateAudioObject;
    std::vector<engine::Ref<AudioItem>> sfxItems;
    std::vector<engine::Ref<AudioItem>> musicItems;
    bool muteSFX = false;
    bool muteMusic = false;

    bool pMuteSFX() const { return muteSFX; }
    void pMuteSFX(bool mute) { MuteSFX(mute); }
    bool pMuteMusic() const { return muteMusic; }
    void pMuteMusic(bool mute) { MuteMusic(mute); }

    void PlaySFX(const AudioClipPtr& clip, float volume, bool canLoop);
    void PlayMusic(const AudioClipPtr& clip, float volume, bool canLoop);
    // End the first voice of that kind whose clip has exactly this name; nothing when none has.
    void StopSFX(std::string_view clipName);
    void StopMusic(std::string_view clipName);
    void StopAll();
    void MuteSFX(bool mute);
    void MuteMusic(bool mute);
    // Applies the switch and stores 1 (on) or 0 under `key`, saved at once.
    void ToggleVolume(bool isOn, bool isSFX, std::string_view key);
    void UpdateSettingOnGameStart();

    // EVENT_SOUND_END: the ending voice leaves its list.
    void HandleSoundEnd(const EventSystem::Payload& arg);

protected:
    void Awake() override;
    void Start() override { UpdateSettingOnGameStart(); }
    void OnDestroy() override;

private:
    void Play(std::string_view pool, std::vector<engine::Ref<AudioItem>>& items, SoundType type, bool muted,
              const AudioClipPtr& clip, float volume, bool canLoop);
    void Stop(std::vector<engine::Ref<AudioItem>>& items, std::string_view clipName);
};

}  // namespace Quillon
