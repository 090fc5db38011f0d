#include "board/bridge/BoardServices.h"

#include <string>

#include "economy/settings/SettingPopupServices.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/utils/QuillonUtils.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager.h"

namespace Quillon::BoardServices {

// Analytics events go to the facade while it runs and remote values come from the remote configuration;
// sounds go to the sound entry point. A test's hook sees or replaces each.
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
    if (auto facade = AllAnalyticsManager::instance) facade->RecordLevelStarted();
}

void RecordDailyPuzzleStarted(std::int32_t highestUnlockedLevel) {
    Analytics("daily_puzzle_started", std::to_string(highestUnlockedLevel));
    // The day picked on the calendar, as the daily puzzles give it.
    std::string day =
        SettingPopupServices::SelectedDailyPuzzleDate ? SettingPopupServices::SelectedDailyPuzzleDate() : "";
    if (auto facade = AllAnalyticsManager::instance) facade->RecordDailyPuzzleStarted(highestUnlockedLevel, day);
}

void SetDifficultyLevel(std::int32_t gear) {
    Analytics("m_difficultyLevel", std::to_string(gear));
    if (auto facade = AllAnalyticsManager::instance) facade->SetLevelDifficulty(gear);
}

std::string GetDataUsingFetchKey(std::string_view key) {
    if (Current().remoteConfig) return Current().remoteConfig(key);
    return RemoteConfigManager::GetDataUsingFetchKey(key).StringValue();
}

void PlaySFX(QuillAudioClip clip, float volume) {
    if (Current().sound) {
        Current().sound(clip, volume);
        return;
    }
    if (auto container = QuillAudioContainer::Instance) container->PlaySFX(clip, volume, false);
}

}  // namespace Quillon::BoardServices
