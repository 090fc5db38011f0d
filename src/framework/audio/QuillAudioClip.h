#pragma once

// The ids of every sound the game plays. Features name sounds only by these ids; the sound map turns an
// id into a clip. The values are stored in editor data (a theme's music, a button's clip), so rows keep
// their numbers. Each clip's file is content/sound/<row name>.wav.

#include <optional>
#include <string_view>

namespace Quillon {

enum class QuillAudioClip : int {
    AUDIO_CLIP_BUTTON_CLICK = 0,
    AUDIO_CLIP_HOME_SCREEN_MUSIC = 1,
    AUDIO_CLIP_IN_GAME_MUSIC = 2,
    AUDIO_CLIP_DOOR_CLOSE = 3,
    AUDIO_CLIP_TILES_ARRANGE_OR_RESET_SFX = 4,
    AUDIO_CLIP_TILES_POP_SFX = 5,
    AUDIO_CLIP_LEVELCOMPLETE_SFX = 6,
    AUDIO_CLIP_REWARD_SCREEN_SFX = 7,
    AUDIO_CLIP_DOOR_OPEN = 8,
    AUDIO_CLIP_BUTTON_CLICK_ON_GOLDENTILE = 9,
    AUDIO_CLIP_IN_GAME_MUSIC_LAZYLEAVES = 10,
    AUDIO_CLIP_IN_GAME_MUSIC_FORESTFORTUNE = 11,
    AUDIO_CLIP_IN_GAME_MUSIC_SNOOZYSUMMER = 12,
    AUDIO_CLIP_IN_GAME_MUSIC_BREEZYBACKYARD = 13,
    AUDIO_CLIP_IN_GAME_MUSIC_DRAMATICDAWN = 14,
    AUDIO_CLIP_IN_HOME_SCREEN_GOLDENTILE = 15,
    AUDIO_CLIP_IN_HOME_SCREEN_GIFTOPENBOX = 16,
    AUDIO_CLIP_IN_HOME_SCREEN_TROPHYREWARD = 17,
    AUDIO_CLIP_IN_HOME_SCREEN_GEMREWARD = 18,
    AUDIO_CLIP_IN_HOME_SCREEN_COINREWARD = 19,
    AUDIO_CLIP_GOLDENTILE_BREAK_SFX = 20,
    AUDIO_CLIP_COLOR_CLICK = 21,
    AUDIO_CLIP_SPARKLE_ANIMATION_ON_OK = 22,
    AUDIO_CLIP_COUNT_DOWN_SFX = 23,
    AUDIO_CLIP_COUNT_DOWN_END_SFX = 24,
    AUDIO_CLIP_OUT_OF_TIME_SFX = 25,
};

inline constexpr int kQuillAudioClipCount = 26;

// The row name ("AUDIO_CLIP_BUTTON_CLICK"); empty for a value without a row.
std::string_view QuillAudioClipName(QuillAudioClip clip);
// The row of that name, or nothing.
std::optional<QuillAudioClip> QuillAudioClipFromName(std::string_view name);

}  // namespace Quillon

// The sound code outside the namespace names the ids as the rest of the game does.
using Quillon::QuillAudioClip;
