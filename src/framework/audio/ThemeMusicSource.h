#pragma once

// What the music switch needs of the themes: the in-level music of a theme and the default theme's.
// The theme collections install both when their data loads; until they do, a level plays
// AUDIO_CLIP_IN_GAME_MUSIC.

#include "framework/audio/QuillAudioClip.h"

#include <functional>
#include <optional>

namespace Quillon {

struct ThemeItem;

struct ThemeMusicSource {
    // ThemeItem.themeAudio of a theme.
    static inline std::function<QuillAudioClip(const ThemeItem&)> ThemeAudio;
    // ThemeItem.themeAudio of the default theme, when the default data has one.
    static inline std::function<std::optional<QuillAudioClip>()> DefaultThemeAudio;
};

}  // namespace Quillon
