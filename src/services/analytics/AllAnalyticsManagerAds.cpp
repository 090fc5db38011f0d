// The facade's ad events, and the currency source and sink events it builds for the currency tracker.

#include <charconv>
#include <limits>

#include "engine/content/Settings.h"
#include "engine/sdk/Social.h"
#include "engine/storage/PreferenceStore.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Quillon {

namespace {

// Both counts live in the preference store, but they count differently. The rv key holds the
// number the next report will carry and starts at 1. The interstitial key holds how many were
// already counted and starts at 0. Changing either key text would start that count again for
// existing players.
constexpr std::string_view kRvWatchedKey = "rvWatchedPrefKey";
constexpr std::string_view kInterstitialWatchedKey = "interstitialWatchedPrefKey";
constexpr std::string_view kDefaultAdPlatform = "local_mediation";
constexpr const char* kAdPlatformSetting = "sdkKeys.adPlatformName";

// Takes the first source available: the reading hook, then the setting, then the default. The
// default also covers a missing Settings object and a lookup that throws, so an ad event never
// fails because of its settings.
std::string AdPlatformName() {
    if (AllAnalyticsManager::readings.adPlatformName) return AllAnalyticsManager::readings.adPlatformName();
    if (!engine::Settings::HasShared()) return std::string(kDefaultAdPlatform);
    try {
        return engine::Settings::Shared().String(kAdPlatformSetting, kDefaultAdPlatform);
    } catch (const std::exception&) {
        return std::string(kDefaultAdPlatform);
    }
}

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

// The revenue text as a number; 0 when it is not one.
double RevenueNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text. "0.012" gives 0.012, while "0.012 USD", an empty text
    // and an out-of-range number all give 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// The fallback doubles as the starting value of a counter, so each caller must pass the start its
// own scheme expects.
int RawInt(std::string_view key, int fallback) {
    if (!engine::PreferenceStore::HasShared()) return fallback;
    return engine::PreferenceStore::Shared().GetInt(key, fallback);
}

// Without a shared store nothing is kept, and the next RawInt returns its fallback again. A save
// that throws is swallowed so that the ad callback can go on.
void SaveRawInt(std::string_view key, int value) {
    if (!engine::PreferenceStore::HasShared()) return;
    auto& store = engine::PreferenceStore::Shared();
    store.SetInt(key, value);
    try {
        store.Save();
    } catch (const std::exception&) {
        // Pending; the next save takes it.
    }
}

// Changes only the ASCII letters A to Z, whatever the locale. Other bytes, such as those of UTF-8
// characters, pass through unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

// --- Ads ---

void AllAnalyticsManager::UpdateCurrentAdPlacement(AdEvent adEvent) {
    // Only the displayed, loaded and revenue events listed here name a format. For the others the
    // previous placement stays in force.
    switch (adEvent) {
        case AdEvent::INTERSTITIAL_DISPLAYED:
        case AdEvent::INTERSTITIAL_REVENUE_PAID: currentAdPlacement = AdPlacement::interstitial; break;
        case AdEvent::REWARDED_DISPLAYED:
        case AdEvent::REWARDED_REVENUE_PAID: currentAdPlacement = AdPlacement::rv; break;
        case AdEvent::BANNER_REVENUE_PAID:
        case AdEvent::BANNER_LOADED: currentAdPlacement = AdPlacement::banner; break;
        case AdEvent::MREC_REVENUE_PAID:
        case AdEvent::MREC_LOADED: currentAdPlacement = AdPlacement::mrec; break;
        default: break;
    }
}

void AllAnalyticsManager::Callback_On_Ad_State(const EventSystem::Payload& arg) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a payload is ignored.
    const auto* data = std::any_cast<AdEventData>(&arg);
    if (!data) return;
    // The placement and the four fields below must be set before the switch, because the Record
    // methods take no arguments and read them from the facade. The fields are overwritten by every
    // ad event, including those that report nothing.
    UpdateCurrentAdPlacement(data->adEvent);
    adRevenue = data->adRevenue;
    adNetworkName = data->networkName;
    adRevenuePrecision = data->adRevenuePrecision;
    adUnitName = data->adUnitIdentifier;
    switch (data->adEvent) {
        // Interstitial and rewarded ads count as an impression when displayed, banner and mrec ads
        // already when loaded.
        case AdEvent::INTERSTITIAL_DISPLAYED:
        case AdEvent::REWARDED_DISPLAYED:
        case AdEvent::BANNER_LOADED:
        case AdEvent::MREC_LOADED: RecordAdImpression(); break;
        case AdEvent::INTERSTITIAL_REVENUE_PAID:
        case AdEvent::REWARDED_REVENUE_PAID:
        case AdEvent::BANNER_REVENUE_PAID:
        case AdEvent::MREC_REVENUE_PAID: RecordAdConversion(); break;
        default: break;
    }
}

namespace {

// Shared by the impression and conversion events so that both carry the same five parameters.
// Revenue goes in as the text received; only the backend and social events turn it into a number.
void SetAdParameters(AllAnalyticsManager& facade, AllAnalyticsManager::QuillParameterBlock& block) {
    block.Set("ad_format", AdPlacementName(facade.currentAdPlacement));
    block.Set("network_name", facade.adNetworkName);
    block.Set("revenue", facade.adRevenue);
    block.Set("precision", facade.adRevenuePrecision);
    block.Set("page", AdPlayedPageName(facade.adPlayedPage));
}

}  // namespace

void AllAnalyticsManager::RecordAdImpression() {
    QuillParameterBlock block(5);
    SetAdParameters(*this, block);
    Send(AD_IMPRESSION, block);
    // Only rewarded and interstitial ads have a watch counter. Banner and mrec impressions end
    // with the event above.
    if (currentAdPlacement == AdPlacement::rv)
        RecordBackendRVWatched();
    else if (currentAdPlacement == AdPlacement::interstitial)
        RecordBackendInterstitialWatched();
}

// Reports the first five rewarded ads one by one. The first reads 1, sends "rv_watched_1" and
// stores 2; the fifth sends "rv_watched_5" and stores 6, after which the method returns at once.
void AllAnalyticsManager::RecordBackendRVWatched() {
    int n = RawInt(kRvWatchedKey, 1);
    if (n > 5) return;
    if (auto dispatcher = AnalyticsManager::instance)
        dispatcher->RecordBackendAnalyticsWithUserProperties(std::string(RV_WATCHED) + Text(n), nullptr, nullptr);
    // The count moves on even when there is no dispatcher to send the event.
    SaveRawInt(kRvWatchedKey, n + 1);
}

// Reports the 1st, 5th, 10th, 15th and 20th interstitial. With a stored 4 it stores 5 and sends
// "interstitial_watched_5"; with a stored 5 it stores 6 and sends nothing. A stored 20 still
// becomes 21, and from then on the method returns early.
void AllAnalyticsManager::RecordBackendInterstitialWatched() {
    int a = RawInt(kInterstitialWatchedKey, 0);
    if (a > 20) return;
    SaveRawInt(kInterstitialWatchedKey, a + 1);
    if (a == 0 || (a + 1) % 5 == 0) {
        if (auto dispatcher = AnalyticsManager::instance)
            dispatcher->RecordBackendAnalyticsWithUserProperties(std::string(INTERSTITIAL_WATCHED) + Text(a + 1),
                                                                 nullptr, nullptr);
    }
}

// One paid ad is reported four times: through Send, to the attribution service, to the backend and
// to the social SDK. All four read the facade fields filled by Callback_On_Ad_State.
void AllAnalyticsManager::RecordAdConversion() {
    QuillParameterBlock block(5);
    SetAdParameters(*this, block);
    Send(AD_CONVERSION, block);
    RecordAttributionAdConversion();
    RecordBackendAdConversion();
    RecordSocialAdConversion();
}

// The backend receives a paid ad under the name AD_IMPRESSION, with parameters of its own. It is
// not the event RecordAdImpression sends, which is triggered by display or load.
void AllAnalyticsManager::RecordBackendAdConversion() {
    QuillParameterBlock block(6);
    block.Set("ad_platform", AdPlatformName());
    block.Set("ad_format", AdPlacementName(currentAdPlacement));
    block.Set("ad_unit_name", adUnitName);
    block.Set("ad_source", adNetworkName);
    block.Set("value", RevenueNumber(adRevenue));
    block.Set("currency", "USD");
    // The pointers lead into the local block, so they are valid only until this method returns.
    // This call passes parameters before value; the dispatcher call in RecordNotification passes
    // them the other way round.
    if (auto dispatcher = AnalyticsManager::instance)
        dispatcher->RecordBackendAnalyticsWithUserProperties(AD_IMPRESSION, &block.parameters, &block.value);
}

// Revenue stays in its text form here, so a text that RevenueNumber would turn into 0 reaches the
// attribution service as it came.
void AllAnalyticsManager::RecordAttributionAdConversion() {
    if (auto dispatcher = AnalyticsManager::instance)
        dispatcher->RecordAttributionEvent(
            AD_CONVERSION,
            {
                {std::string(Quillon_AttributionEvents::REVENUE), adRevenue},
                {std::string(Quillon_AttributionEvents::CONTENT_TYPE), "ad"},
                {std::string(Quillon_AttributionEvents::CONTENT_ID), AdPlacementName(currentAdPlacement)},
                {std::string(Quillon_AttributionEvents::CURRENCY), "USD"},
                {"network_name", adNetworkName},
                {"page", AdPlayedPageName(adPlayedPage)},
            });
}

void AllAnalyticsManager::RecordSocialAdConversion() {
    engine::sdk::Social::Current().LogAppEvent(
        SOCIAL_AD_CONVERSION, RevenueNumber(adRevenue),
        {{"EVENT_PARAM_AD_TYPE", AdPlacementName(currentAdPlacement)}, {"EVENT_PARAM_CURRENCY", "USD"}});
}

// The format comes from the argument, not from currentAdPlacement, which describes the latest ad
// event and may be about another format. The page is still read from the facade.
void AllAnalyticsManager::RecordAdFillRate(bool adLoaded, AdPlacement adPlacement) {
    QuillParameterBlock block(3);
    block.Set("ad_format", AdPlacementName(adPlacement));
    block.Set("fill", adLoaded ? "true" : "false");
    block.Set("page", AdPlayedPageName(adPlayedPage));
    Send(AD_FILL_RATE, block);
}

// --- Currency sources and sinks ---

void AllAnalyticsManager::RecordEconomySource(std::string_view key, std::string_view source, std::int64_t value,
                                              bool isPaid) {
    // The number given to the block matches the Set calls that follow: a paid source sends only
    // its value, a free one also says where it came from.
    QuillParameterBlock block(isPaid ? 1 : 2);
    if (!isPaid) block.Set("source", Lower(source));
    block.Set("value", Text(value));
    Send(key, block);
    RefreshProfile();
}

void AllAnalyticsManager::RecordPowerUpSource(std::string_view key, PowerUpType powerUpType, std::string_view source,
                                              std::int64_t value, bool isPaid) {
    QuillParameterBlock block(isPaid ? 2 : 3);
    block.Set("powerup", Lower(PowerUpTypeName(powerUpType)));
    if (!isPaid) block.Set("source", Lower(source));
    block.Set("value", Text(value));
    Send(key, block);
    RefreshProfile();
}

void AllAnalyticsManager::RecordEconomySink(std::string_view key, std::string_view spentOn, std::int64_t spentValue) {
    QuillParameterBlock block(2);
    block.Set("spend_on", spentOn);
    block.Set("value", Text(spentValue));
    Send(key, block);
    RefreshProfile();
}

void AllAnalyticsManager::RecordPowerUpSink(std::string_view key, PowerUpType powerUpType, std::string_view spentOn,
                                            std::int64_t spentValue) {
    QuillParameterBlock block(3);
    // The power-up name keeps its case here, while RecordPowerUpSource sends it in lower case.
    // Queries that join sources with sinks have to allow for that.
    block.Set("powerup", PowerUpTypeName(powerUpType));
    block.Set("spend_on", spentOn);
    block.Set("value", Text(spentValue));
    Send(key, block);
    RefreshProfile();
}

}  // namespace Quillon
