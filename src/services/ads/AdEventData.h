#pragma once

// What the ad placements announce on the bus (EVENT_AD_STATE): which unit, what happened, and the ad
// information that the analytics facade reports (revenue text, network, precision, unit identifier).
// Also the two names analytics sends for an ad: the page it was asked for and its format.

#include <string>
#include <string_view>

namespace Quillon {

enum class AdEvent : int {
    INTERSTITIAL_DISPLAYED = 0,
    INTERSTITIAL_FAIL = 1,
    INTERSTITIAL_DISMISSED = 2,
    INTERSTITIAL_FAILED_TO_DISPLAY = 3,
    INTERSTITIAL_REVENUE_PAID = 4,
    REWARDED_DISPLAYED = 5,
    REWARDED_FAIL = 6,
    REWARDED_DISMISSED = 7,
    REWARDED_FAILED_TO_DISPLAY = 8,
    REWARDED_REVENUE_PAID = 9,
    REWARDED_RECEIVE_REWARD = 10,
    BANNER_FAIL = 11,
    BANNER_SHOW = 12,
    BANNER_FAILED_TO_DISPLAY = 13,
    BANNER_REVENUE_PAID = 14,
    BANNER_LOADED = 15,
    MREC_REVENUE_PAID = 16,
    MREC_LOADED = 17,
};

// The screen or moment an ad is asked for; the values are fixed (there is no 7).
enum class AdPlayedPage : int {
    level_play_on = 0,
    daily_play_on = 1,
    tripple_reward = 2,
    daily_victory = 3,
    daily_defeat = 4,
    level_victory = 5,
    level_reward = 6,
    level_home = 8,
    level_defeat = 9,
    daily_old = 10,
    defaultState = 11,
};

// The ad format as analytics names it.
enum class AdPlacement : int { interstitial = 0, banner = 1, rv = 2, mrec = 3 };

// Row names, as analytics sends them; a value outside the rows gives its number in decimal.
std::string AdPlayedPageName(AdPlayedPage page);
std::string AdPlacementName(AdPlacement placement);

struct AdEventData {
    std::string adId;
    AdEvent adEvent = AdEvent::INTERSTITIAL_FAIL;
    std::string adRevenue = "0";
    std::string networkName;
    std::string adRevenuePrecision;
    std::string adUnitIdentifier;

    AdEventData() = default;
    // The revenue becomes its text: at most six decimals with "." as separator; a revenue of 1 or more,
    // or one that does not read back as a number, is "0.0".
    AdEventData(std::string id, AdEvent event, std::string network = {}, double revenue = 0, std::string precision = {},
                std::string unitIdentifier = {});

    static std::string RevenueText(double revenue);
};

}  // namespace Quillon
