/*
 * Turns sound ids into their row names and back through one table indexed by the id's numeric
 * value.
 */
#include "framework/audio/QuillAudioClip.h"

#include <array>

namespace Quillon {

namespace {

// Position is the id: entry 3 is AUDIO_CLIP_DOOR_CLOSE because that enumerator is 3, so a new row
// goes in the enum's order and kQuillAudioClipCount grows with it. A missing last entry would
// still compile and leave an empty name.
constexpr std::array<std::string_view, kQuillAudioClipCount> kNames{
    "AUDIO_CLIP_BUTTON_CLICK",
    "AUDIO_CLIP_HOME_SCREEN_MUSIC",
    "AUDIO_CLIP_IN_GAME_MUSIC",
    "AUDIO_CLIP_DOOR_CLOSE",
    "AUDIO_CLIP_TILES_ARRANGE_OR_RESET_SFX",
    "AUDIO_CLIP_TILES_POP_SFX",
    "AUDIO_CLIP_LEVELCOMPLETE_SFX",
    "AUDIO_CLIP_REWARD_SCREEN_SFX",
    "AUDIO_CLIP_DOOR_OPEN",
    "AUDIO_CLIP_BUTTON_CLICK_ON_GOLDENTILE",
    "AUDIO_CLIP_IN_GAME_MUSIC_LAZYLEAVES",
    "AUDIO_CLIP_IN_GAME_MUSIC_FORESTFORTUNE",
    "AUDIO_CLIP_IN_GAME_MUSIC_SNOOZYSUMMER",
    "AUDIO_CLIP_IN_GAME_MUSIC_BREEZYBACKYARD",
    "AUDIO_CLIP_IN_GAME_MUSIC_DRAMATICDAWN",
    "AUDIO_CLIP_IN_HOME_SCREEN_GOLDENTILE",
    "AUDIO_CLIP_IN_HOME_SCREEN_GIFTOPENBOX",
    "AUDIO_CLIP_IN_HOME_SCREEN_TROPHYREWARD",
    "AUDIO_CLIP_IN_HOME_SCREEN_GEMREWARD",
    "AUDIO_CLIP_IN_HOME_SCREEN_COINREWARD",
    "AUDIO_CLIP_GOLDENTILE_BREAK_SFX",
    "AUDIO_CLIP_COLOR_CLICK",
    "AUDIO_CLIP_SPARKLE_ANIMATION_ON_OK",
    "AUDIO_CLIP_COUNT_DOWN_SFX",
    "AUDIO_CLIP_COUNT_DOWN_END_SFX",
    "AUDIO_CLIP_OUT_OF_TIME_SFX",
};

}  // namespace

std::string_view QuillAudioClipName(QuillAudioClip clip) {
    const auto index = static_cast<int>(clip);
    // The enum can hold any int, so the range is checked before indexing: 25 gives the last name,
    // 26 and -1 an empty view.
    return index >= 0 && index < kQuillAudioClipCount ? kNames[index] : std::string_view{};
}

std::optional<QuillAudioClip> QuillAudioClipFromName(std::string_view name) {
    // The comparison is exact and case-sensitive, and the position found is the id.
    for (int index = 0; index < kQuillAudioClipCount; ++index)
        if (kNames[index] == name) return static_cast<QuillAudioClip>(index);
    return std::nullopt;
}

}  // namespace Quillon
