// Where the analytics read the game: the level timer, the board's tiles, the attempts and the player
// segment come from the board's managers while they exist; and the settings popup reports through the
// facade. Installed when the facade is made, only where nothing else (a test) has installed its own.

#include "services/analytics/AnalyticsGameLinks.h"

#include "board/difficulty/PlayerSegmentation.h"
#include "board/grid/GridManager.h"
#include "board/level/GamePlayManager.h"
#include "economy/settings/SettingPopupServices.h"
#include "engine/sdk/DeviceIdentity.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Quillon {

void InstallAnalyticsGameLinks() {
    auto& readings = AllAnalyticsManager::readings;
    if (!readings.levelTimerSeconds) {
        readings.levelTimerSeconds = []() -> std::optional<std::int64_t> {
            auto game = GamePlayManager::instance;
            if (!game) return std::nullopt;
            return game->levelTimer.GetTimerInSeconds();
        };
    }
    if (!readings.tilesLeftInLevel) {
        readings.tilesLeftInLevel = []() -> std::optional<std::int32_t> {
            auto game = GamePlayManager::instance;
            if (!game) return std::nullopt;
            return game->GetTotalTilesInTheLevel();
        };
    }
    if (!readings.totalTilesInLevel) {
        readings.totalTilesInLevel = [](std::string_view levelKey) -> std::optional<std::int32_t> {
            auto grid = GridManager::instance;
            if (!grid) return std::nullopt;
            return grid->GetTotalTilesInTheLevel(levelKey);
        };
    }
    if (!readings.attempts)
        readings.attempts = [] { return std::optional<std::int32_t>(GamePlayManager::GetNoOfAttemts()); };
    if (!AnalyticsManager::playerSegmentForAnalytics) {
        AnalyticsManager::playerSegmentForAnalytics = [] {
            auto segmentation = PlayerSegmentation::instance;
            return segmentation ? segmentation->PlayerTypeForAnalytics : std::string();
        };
    }

    if (!SettingPopupServices::RecordOptionsActions) {
        SettingPopupServices::RecordOptionsActions = [](int option, bool setTo) {
            if (auto facade = AllAnalyticsManager::instance)
                facade->RecordOptionsActions(static_cast<GameOptions>(option), setTo);
        };
    }
    if (!SettingPopupServices::RecordQuitConfirmation) {
        SettingPopupServices::RecordQuitConfirmation = [](std::string_view action) {
            if (auto facade = AllAnalyticsManager::instance) facade->RecordQuitConfirmation(action);
        };
    }
    // The settings popup reports a daily puzzle that the player leaves: never a win.
    if (!SettingPopupServices::RecordDailyPuzzleCompleted) {
        SettingPopupServices::RecordDailyPuzzleCompleted = [](std::int32_t level, std::string date) {
            if (auto facade = AllAnalyticsManager::instance) facade->RecordDailyPuzzleAbandoned(level, date);
        };
    }
    if (!SettingPopupServices::DeviceUniqueIdentifier)
        SettingPopupServices::DeviceUniqueIdentifier = [] { return engine::sdk::DeviceIdentity::UniqueIdentifier(); };
}

}  // namespace Quillon
