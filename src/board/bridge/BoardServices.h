#pragma once

// The few calls the board makes into the app services (analytics and remote configuration) and into the
// sound container, gathered in one place so the rest of the board names none of them. Each forwards to its
// service when that runs; tests may put a recorder in its place. The remote configuration and the sound
// container are not part of the program yet: until start-up plugs them in, no remote value exists (the
// shipped data stays in use) and the board is silent.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/audio/QuillAudioClip.h"

namespace Quillon::BoardServices {

// Analytics: "level_started" for the level being played, "daily_puzzle_started" for a daily board (the
// service adds the selected day's date), and the gear reported with later level events.
void RecordLevelStarted();
void RecordDailyPuzzleStarted(std::int32_t highestUnlockedLevel);
void SetDifficultyLevel(std::int32_t gear);

// The remote configuration's text under `key` after the last activated fetch; empty when it has none.
std::string GetDataUsingFetchKey(std::string_view key);

void PlaySFX(QuillAudioClip clip, float volume = 1.0f);

// What tests and start-up plug in; an empty function restores the default.
struct Hooks {
    std::function<void(std::string_view event, std::string_view detail)> analytics;
    std::function<std::string(std::string_view key)> remoteConfig;
    std::function<void(QuillAudioClip clip, float volume)> sound;
};
void SetHooks(Hooks hooks);

}  // namespace Quillon::BoardServices
