#pragma once

// The calls the home window makes into the app services and the sound: analytics events, the currency
// tracker, sound effects and haptics. Each goes to the service that owns it, and is skipped while that
// service is not running. A hook that is set takes the call instead (tests read what was sent); sound
// effects go through the hook that the launch sets to the sound entry point.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quillon::HomeServices {

// Sound effects by the game's clip numbers.
enum class Sfx : int {
    ButtonClick = 0,
    DoorClose = 3,
    DoorOpen = 8,
    HomeGoldenTile = 15,
    HomeTrophyReward = 17,
    HomeGemReward = 18,
    HomeCoinReward = 19,
};

// An analytics event by its facade call's name ("RecordDashboardOpen"), with its text arguments.
using RecordHook = std::function<void(std::string_view call, std::string_view first, std::string_view second)>;

struct Hooks {
    std::function<void(Sfx clip)> playSfx;
    std::function<void()> playHaptic;
    RecordHook record;
    std::function<void(std::string_view source, std::int32_t amount, bool isPaid)> updateLives;
};
inline Hooks hooks;

void PlaySfx(Sfx clip);
// The light tap felt when a reward lands.
void PlayLandingHaptic();

void RecordDashboardOpen(std::string_view analyticsKey);
void RecordCollectionOpen();
void RecordLumoPassLotusSunk();
void RecordPlayButtonTap();
void RecordOutResourcesPopUp(std::string_view analyticsKey, std::string_view actionValue);
void RecordOnStoreClick(std::string_view analyticsKey);
void RecordOnBankClick();
void RecordFortunePathClick();
void RecordLumoPassOpen();
void RecordLuckyBonusClick(std::int32_t highestUnlockedLevel);
void RecordSettingsClick();
void UpdateLives(std::string_view source, std::int32_t amount, bool isPaid);

}  // namespace Quillon::HomeServices
