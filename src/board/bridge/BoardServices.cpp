#include "board/bridge/BoardServices.h"

#include <string>

#include "framework/utils/QuillonUtils.h"

namespace Quillon::BoardServices {

// The analytics, remote configuration and sound services are not part of the program yet; until start-up
// plugs them in here, events are only logged, no remote value exists and the board is silent.
namespace {
Hooks& Current() {
    static Hooks hooks;
    return hooks;
}
void Analytics(std::string_view event, std::string_view detail) {
    if (Current().analytics) {
        Current().analytics(event, detail);
    } else {
        QuillonUtils::Log(fmt::format("analytics {} {}", event, detail));
    }
}
}  // namespace

void SetHooks(Hooks hooks) {
    Current() = std::move(hooks);
}

void RecordLevelStarted() {
    Analytics("level_started", "");
}

void RecordDailyPuzzleStarted(std::int32_t highestUnlockedLevel, std::string_view date) {
    Analytics("daily_puzzle_started", fmt::format("{} {}", highestUnlockedLevel, date));
}

void SetDifficultyLevel(std::int32_t gear) {
    Analytics("m_difficultyLevel", std::to_string(gear));
}

std::string GetDataUsingFetchKey(std::string_view key) {
    return Current().remoteConfig ? Current().remoteConfig(key) : std::string();
}

void PlaySFX(std::string_view clipId, float volume) {
    if (Current().sound) Current().sound(clipId, volume);
}

}  // namespace Quillon::BoardServices
