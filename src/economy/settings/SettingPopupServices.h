#pragma once

// What the settings popup needs of the analytics, the ads, the daily puzzle and the device's identity,
// as the owners of those services name it. The services install the calls when they start; a call that
// is not installed does nothing, and without ads no interstitial is ever shown.

#include "framework/events/Callback.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

struct SettingPopupServices {
    // Analytics option ids.
    static constexpr int kOptionMusic = 0;
    static constexpr int kOptionSound = 1;
    static constexpr int kOptionVibration = 2;
    static constexpr int kOptionHome = 6;
    // Pages an interstitial is shown for.
    static constexpr int kPageDailyDefeat = 4;
    static constexpr int kPageLevelDefeat = 9;
    // Ad outcomes of EVENT_AD_STATE.
    static constexpr int kInterstitialFail = 1;
    static constexpr int kInterstitialDismissed = 2;
    static constexpr int kInterstitialFailedToDisplay = 3;

    // AllAnalyticsManager.RecordOptionsActions, RecordQuitConfirmation, RecordDailyPuzzleCompleted.
    static inline std::function<void(int option, bool setTo)> RecordOptionsActions;
    static inline std::function<void(std::string_view action)> RecordQuitConfirmation;
    static inline std::function<void(std::int32_t level, std::string date)> RecordDailyPuzzleCompleted;
    // AdMediationManager.ShowInterstitial (whether one is being shown) and HideBannerAds.
    static inline std::function<bool(int page)> ShowInterstitial;
    static inline std::function<void()> HideBannerAds;
    // The ad outcome of an EVENT_AD_STATE payload and its row name, or nothing for another payload.
    static inline std::function<std::optional<std::pair<int, std::string>>(const EventSystem::Payload&)> AdEventOf;
    // DailyPuzzleData.selectedDateTime, as the analytics record it.
    static inline std::function<std::string()> SelectedDailyPuzzleDate;
    // The device's unique identifier.
    static inline std::function<std::string()> DeviceUniqueIdentifier;
};

}  // namespace Quillon
