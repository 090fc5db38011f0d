#pragma once

// The game's only door to the ad mediation for showing ads. Once the SDK reports that it is initialised it
// sets up the interstitial, rewarded, banner and rectangle formats, takes the player's country from the
// SDK's configuration, and turns each SDK callback that matters into one EVENT_AD_STATE bus event with a
// boxed AdEventData. For a full-screen ad it shows whichever of the two units (high-price and regular)
// promised the higher revenue when it loaded. A failed load is retried on the regular unit after 2, 4, 8,
// 16, 32 and then 64 seconds. Loading otherwise belongs to GenericAdvertismentLoader.
//
// A unit that failed to display no longer counts by its stored revenue (it may hold no ad), and a second
// "initialised" notice attaches no handler twice. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/sdk/AdMediation.h"
#include "services/ads/AdCallbackHandlers.h"
#include "services/ads/AdEventData.h"
#include "services/ads/AdMediationKeys.h"

namespace Quillon {

class AdMediationManager : public engine::Component {
public:
    // The live instance, set when the component becomes active.
    static inline AdMediationManager* adMediationManager = nullptr;

    AdMediationKeys adKeys;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    double adrevenueHigheCPM_Interstitial = -1;
    double adrevenueRegular_Interstitial = -1;
    double adrevenueHigheCPM_Rewarded = -1;
    double adrevenueRegular_Rewarded = -1;
    static constexpr double tolerance = 1e-12;

    AdMediationManager();
    ~AdMediationManager() override;

    bool ShowInterstitial(AdPlayedPage adPlayedPage);
    bool ShowRewardedAd(AdPlayedPage adPlayedPage);
    bool IsRewardedAdAvailable() const;
    void ShowBannerAds();
    void HideBannerAds();
    void ToggleBannerVisibility();
    void ShowMrecAds(AdPlayedPage adPlayedPage);
    void HideMrecAds();

    void OnAdSdkInitialized(const engine::sdk::AdMediationConfiguration& configuration);

    static bool AreDoublesEqual(double a, double b) { return (a > b ? a - b : b - a) <= tolerance; }
    // Seconds until the reload after the n-th failure in a row: 2 to the power min(6, n).
    static double RetryDelaySeconds(int attempt);

    // Raises EVENT_AD_STATE with the event for the unit (used by the handlers; public for the debug panel).
    static void Raise(const AdEventData& data);

    // The SDK's callbacks, attached at set-up.
    using AdInfo = engine::sdk::AdInfo;
    using AdError = engine::sdk::AdError;
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const AdError& adError);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdError& adError);
    void OnInterstitialDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdError& adError);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdError& adError);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdFailedEvent(const std::string& adUnitId, const AdError& adError);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdExpandedEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdCollapsedEvent(const std::string&, const AdInfo&) {}
    void OnMRecAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnMRecAdFailedEvent(const std::string& adUnitId, const AdError& adError);
    void OnMRecAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnMRecAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Format { Interstitial, Rewarded };
    struct Units {
        const std::string* high;
        const std::string* regular;
        double* highRevenue;
        double* regularRevenue;
    };
    Units UnitsOf(Format format);
    // Rule R: the unit to show, or nothing.
    const std::string* ChooseUnit(Format format, bool highReady, bool regularReady);
    void StoreRevenue(Format format, const std::string& unit, double revenue);
    void OnLoadFailed(Format format, const std::string& unit, const engine::sdk::AdError& error);
    using InfoEvent = AdCallbackHandlers::InfoEvent;
    using ErrorEvent = AdCallbackHandlers::ErrorEvent;
    using InfoHandler = void (AdMediationManager::*)(const std::string&, const engine::sdk::AdInfo&);
    using ErrorHandler = void (AdMediationManager::*)(const std::string&, const engine::sdk::AdError&);
    // Attaches a named handler to an SDK callback and keeps the attachment, so a second set-up replaces it.
    void Attach(InfoEvent& event, InfoHandler handler);
    void Attach(ErrorEvent& event, ErrorHandler handler);
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpMRec();
    void DetachAll();

    int initialisedHandler_ = 0;
    engine::sdk::AdMediation* initialisedOn_ = nullptr;
    AdCallbackHandlers handlers_;
};

}  // namespace Quillon
