/*
 * Starting and stopping mirror each other: one clip is stopped, the other is played looping, and
 * without an audio container neither call does anything.
 */
#include "features/lucky_bonus/LuckyBonusSoundHandler.h"

#include "economy/collections/CollectionData.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {

namespace {
// The selected theme's music, the level music when the theme is not known yet.
QuillAudioClip ThemeMusic() {
    // Looking up with find adds no entry for an unknown theme, and a null entry also falls back.
    auto found = GlobalVariables::unlockedThemeBgHolder.find(GlobalVariables::selectedThemeId);
    if (found == GlobalVariables::unlockedThemeBgHolder.end() || !found->second)
        return QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC;
    return found->second->themeAudio;
}
}  // namespace

void LuckyBonusSoundHandler::PlayGameplayBGM() {
    auto audio = QuillAudioContainer::Instance;
    if (!audio) return;
    audio->StopMusic(QuillAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
    audio->PlayMusic(ThemeMusic(), 1.0f, true);
}

void LuckyBonusSoundHandler::StopGameplayBGM() {
    auto audio = QuillAudioContainer::Instance;
    if (!audio) return;
    audio->PlayMusic(QuillAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC, 0.9f, true);
    // The clip is looked up again, so the selected theme must not change between start and stop.
    audio->StopMusic(ThemeMusic());
}

}  // namespace Quillon
