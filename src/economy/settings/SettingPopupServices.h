#pragma once

// What the settings popup needs of the analytics, the ads, the daily puzzle and the device's identity,
// as the owners of those services name it (the ads' outcomes come as AdEventData on the bus). The
// services install the calls when they start; a call that is not installed does nothing, except that
// the running ads manager answers for the ads.

#include "services/ads/AdEventData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quillon {

struct SettingPopupServices {
    // Analytics option ids.
    static constexpr int kOptionMusic = 0;
    static constexpr int kOptionSound = 1;
    static constexpr int kOptionVibration = 2;
    static constexpr int kOptionHome = 6;

    // AllAnalyticsManager.RecordOptionsActions, RecordQuitConfirmation, RecordDailyPuzzleCompleted.
    static inline std::function<void(int option, bool setTo)> RecordOptionsActions;
    static inline std::function<void(std::string_view action)> RecordQuitConfirmation;
    static inline std::function<void(std::int32_t level, std::string date)> RecordDailyPuzzleCompleted;
    // AdMediationManager.ShowInterstitial (whether one is being shown) and HideBannerAds, for tests and
    // stand-ins; when not installed, the running ads manager is asked.
    static inline std::function<bool(AdPlayedPage page)> ShowInterstitial;
    static inline std::function<void()> HideBannerAds;
    // DailyPuzzleData.selectedDateTime, as the analytics record it.
    static inline std::function<std::string()> SelectedDailyPuzzleDate;
    // The device's unique identifier.
    static inline std::function<std::string()> DeviceUniqueIdentifier;
};

}  // namespace Quillon
