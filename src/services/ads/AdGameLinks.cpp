/*
 * Fills the empty hooks of the start-up, the settings popup and the chests with small functions
 * that forward to the ad service or to the live ad manager. Each function looks up its target when
 * it is called, not when it is installed, so the manager may appear, change or go away later.
 */
#include "services/ads/AdGameLinks.h"

#include "economy/chests/ChestServices.h"
#include "economy/settings/SettingPopupServices.h"
#include "engine/sdk/AdMediation.h"
#include "services/ads/AdMediationManager.h"
#include "services/startup/ThirdPartyInitializer.h"

namespace Quillon {

namespace {

// Null until a manager is enabled and again once the current one is destroyed, so callers test it
// first.
AdMediationManager* Ads() {
    return AdMediationManager::adMediationManager;
}

}  // namespace

void InstallAdGameLinks() {
    auto& start = ThirdPartyInitializer::adMediation;
    if (!start.setSdkKey)
        start.setSdkKey = [](std::string_view key) { engine::sdk::AdMediation::Current().SetSdkKey(key); };
    if (!start.setVerboseLogging)
        start.setVerboseLogging = [](bool verbose) { engine::sdk::AdMediation::Current().SetVerboseLogging(verbose); };
    if (!start.initialise) start.initialise = [] { engine::sdk::AdMediation::Current().Initialise(); };

    if (!SettingPopupServices::ShowInterstitial)
        SettingPopupServices::ShowInterstitial = [](AdPlayedPage page) {
            // Without a manager the answer is false, the same as when no ad was shown.
            return Ads() && Ads()->ShowInterstitial(page);
        };
    if (!SettingPopupServices::HideBannerAds)
        SettingPopupServices::HideBannerAds = [] {
            if (Ads()) Ads()->HideBannerAds();
        };

    auto& chests = ChestServices::hooks;
    if (!chests.showRewardedAd)
        chests.showRewardedAd = [](AdPlayedPage page) { return Ads() && Ads()->ShowRewardedAd(page); };
    if (!chests.showMrecAds)
        chests.showMrecAds = [](AdPlayedPage page) {
            if (Ads()) Ads()->ShowMrecAds(page);
        };
    if (!chests.hideMrecAds)
        chests.hideMrecAds = [] {
            if (Ads()) Ads()->HideMrecAds();
        };
}

}  // namespace Quillon
