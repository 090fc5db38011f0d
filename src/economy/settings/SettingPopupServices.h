#pragma once

// What the settings popup needs of the ads and the daily puzzle, as their owners name it. The services
// install the calls when they start; a call that is not installed does nothing, and without ads no
// interstitial is ever shown.

#include "services/ads/AdEventData.h"

#include <functional>
#include <string>

namespace Quillon {

struct SettingPopupServices {
    // AdMediationManager.ShowInterstitial (whether one is being shown) and HideBannerAds.
    static inline std::function<bool(AdPlayedPage page)> ShowInterstitial;
    static inline std::function<void()> HideBannerAds;
    // DailyPuzzleData.selectedDateTime, as the analytics record it.
    static inline std::function<std::string()> SelectedDailyPuzzleDate;
};

}  // namespace Quillon
