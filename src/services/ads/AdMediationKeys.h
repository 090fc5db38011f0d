#pragma once

// The ad unit ids of each format, for each platform. They are settings (ads.adUnitKeys_Android and
// ads.adUnitKeys_IOS in settings.json), chosen per build, and appear in no log. The getters read the
// Android set; the iOS set is carried for a build that needs it.

#include <string>

namespace engine {
class Settings;
}

namespace Quillon {

struct AdMediationKeys {
    // One platform's units. Nested: the project settings carry a record of their own by that name.
    struct AdUnitKeys {
        std::string InterstitialAdUnitId = "3f2a9c41d07b6e58";
        std::string RewardedAdUnitId = "8b1e4d7a2c9f0653";
        std::string RewardedHigheCPMAdUnitId = "c6d0a8f3e1b74295";
        // The same unit as the interstitial; no code uses it.
        std::string RewardedInterstitialAdUnitId = "3f2a9c41d07b6e58";
        std::string BannerAdUnitId = "5e7c2b90a4d16f38";
        std::string InterstitialHigheCPMAdUnitId = "9a4f1c6e3b8d0725";
        std::string MRecAdUnitId = "d2b85e0f7a3c9164";
    };

    AdUnitKeys adUnitKeys_Android;
    AdUnitKeys adUnitKeys_IOS;

    static constexpr const char* kAndroidSetting = "ads.adUnitKeys_Android";
    static constexpr const char* kIOSSetting = "ads.adUnitKeys_IOS";
    // The sets from the settings; a field the settings lack keeps its default.
    static AdMediationKeys FromSettings(const engine::Settings& settings);

    const std::string& getInterstitialAdUnitId() const { return adUnitKeys_Android.InterstitialAdUnitId; }
    const std::string& getRewardedAdUnitId() const { return adUnitKeys_Android.RewardedAdUnitId; }
    const std::string& getRewardedHigheCPMAdUnitId() const { return adUnitKeys_Android.RewardedHigheCPMAdUnitId; }
    const std::string& getRewardedInterstitialAdUnitId() const {
        return adUnitKeys_Android.RewardedInterstitialAdUnitId;
    }
    const std::string& getBannerAdUnitId() const { return adUnitKeys_Android.BannerAdUnitId; }
    const std::string& getInterstitialHigheCPMAdUnitId() const {
        return adUnitKeys_Android.InterstitialHigheCPMAdUnitId;
    }
    const std::string& getMRecAdUnitId() const { return adUnitKeys_Android.MRecAdUnitId; }
};

}  // namespace Quillon
