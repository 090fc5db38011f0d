/*
 * Builds the ad unit ids for both platforms by laying the settings over the built-in defaults.
 */
#include "services/ads/AdMediationKeys.h"

#include "engine/content/Settings.h"

namespace Quillon {

namespace {

void Read(const engine::Settings& settings, const std::string& path, AdMediationKeys::AdUnitKeys& keys) {
    // The current value is handed over as the fallback, which is how a missing entry keeps its
    // default. For the banner the full path is "ads.adUnitKeys_Android.BannerAdUnitId".
    auto field = [&](const char* name, std::string& value) { value = settings.String(path + "." + name, value); };
    field("InterstitialAdUnitId", keys.InterstitialAdUnitId);
    field("RewardedAdUnitId", keys.RewardedAdUnitId);
    field("RewardedHigheCPMAdUnitId", keys.RewardedHigheCPMAdUnitId);
    field("RewardedInterstitialAdUnitId", keys.RewardedInterstitialAdUnitId);
    field("BannerAdUnitId", keys.BannerAdUnitId);
    field("InterstitialHigheCPMAdUnitId", keys.InterstitialHigheCPMAdUnitId);
    field("MRecAdUnitId", keys.MRecAdUnitId);
}

}  // namespace

AdMediationKeys AdMediationKeys::FromSettings(const engine::Settings& settings) {
    AdMediationKeys keys;
    Read(settings, kAndroidSetting, keys.adUnitKeys_Android);
    Read(settings, kIOSSetting, keys.adUnitKeys_IOS);
    return keys;
}

}  // namespace Quillon
