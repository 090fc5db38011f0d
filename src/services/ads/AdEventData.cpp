/*
 * Turns what the ad callbacks report into the plain text that analytics sends. Two lookup
 * functions map the page and the format to fixed names, and the constructor of the event record
 * passes the numeric revenue through RevenueText, so a record built that way already holds text.
 * Nothing here keeps state.
 */
#include "services/ads/AdEventData.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Quillon {

// The switch has no default label, so a compiler can warn when a new page lacks its row.
std::string AdPlayedPageName(AdPlayedPage page) {
    switch (page) {
        case AdPlayedPage::level_play_on: return "level_play_on";
        case AdPlayedPage::daily_play_on: return "daily_play_on";
        case AdPlayedPage::tripple_reward: return "tripple_reward";
        case AdPlayedPage::daily_victory: return "daily_victory";
        case AdPlayedPage::daily_defeat: return "daily_defeat";
        case AdPlayedPage::level_victory: return "level_victory";
        case AdPlayedPage::level_reward: return "level_reward";
        case AdPlayedPage::level_home: return "level_home";
        case AdPlayedPage::level_defeat: return "level_defeat";
        case AdPlayedPage::daily_old: return "daily_old";
        case AdPlayedPage::defaultState: return "defaultState";
    }
    // Reached by a value without a row, such as 7, which gives "7".
    return std::to_string(static_cast<int>(page));
}

std::string AdPlacementName(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::interstitial: return "interstitial";
        case AdPlacement::banner: return "banner";
        case AdPlacement::rv: return "rv";
        case AdPlacement::mrec: return "mrec";
    }
    return std::to_string(static_cast<int>(placement));
}

AdEventData::AdEventData(std::string id, AdEvent event, std::string network, double revenue, std::string precision,
                         std::string unitIdentifier)
    : adId(std::move(id)),
      adEvent(event),
      adRevenue(RevenueText(revenue)),
      networkName(std::move(network)),
      adRevenuePrecision(std::move(precision)),
      adUnitIdentifier(std::move(unitIdentifier)) {}

// Kept as the revenue reports have always read: a revenue of 1 or more is sent as "0.0".
std::string AdEventData::RevenueText(double revenue) {
    // Infinity and NaN stop here, because printing them would give words instead of digits.
    if (!std::isfinite(revenue)) return "0.0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", revenue);
    std::string text = buffer;
    // Trailing zeros go first, then a bare point: 0.0123 prints as "0.012300" and becomes
    // "0.0123", while 0 goes from "0.000000" through "0." to "0".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative amount such as -0.0000001 rounds to "-0.000000" and is trimmed to "-0".
    if (text == "-0") text = "0";
    double readBack = 0;
    // Checks the rounded text, not the argument: 0.9999999 prints as "1.000000", reads back as 1
    // and so gives "0.0". from_chars ignores the locale, so a decimal comma leaves text unread and
    // also ends in "0.0".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), readBack);
    if (ec != std::errc() || end != text.data() + text.size() || readBack >= 1) return "0.0";
    return text;
}

}  // namespace Quillon
