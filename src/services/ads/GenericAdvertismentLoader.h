#pragma once

// Keeps both units of the interstitial and the rewarded format loaded, so that the ad placements always
// have something to show: it loads them when the SDK is initialised, again whenever an ad of the format
// loads, fails to display or closes, and all four after each won level. A load is asked only of a unit
// that holds no ready ad. It reads the unit ids through the live AdMediationManager. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/sdk/AdMediation.h"
#include "framework/events/Callback.h"
#include "services/ads/AdCallbackHandlers.h"

namespace Quillon {

class GenericAdvertismentLoader : public engine::Component {
public:
    ~GenericAdvertismentLoader() override;

    void LoadInterstitial();
    void LoadHigheCPMInterstitial();
    void LoadRewardedVideo();
    void LoadHigheCPMRewardedVideo();

    void OnAdSdkInitialized(const engine::sdk::AdMediationConfiguration& configuration);
    void Callback_On_Player_Won(const EventSystem::Payload& args);

    // The SDK's interstitial and rewarded callbacks, beside the placements' own handlers.
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const engine::sdk::AdInfo& adInfo);
    void OnInterstitialFailedToDisplayEvent(const std::string& adUnitId, const engine::sdk::AdError& adError);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const engine::sdk::AdInfo& adInfo);
    void OnRewardedLoadedEvent(const std::string& adUnitId, const engine::sdk::AdInfo& adInfo);
    void OnRewardedFailedToDisplayEvent(const std::string& adUnitId, const engine::sdk::AdError& adError);
    void OnRewardedHiddenEvent(const std::string& adUnitId, const engine::sdk::AdInfo& adInfo);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeInterstitialAds();
    void InitializeRewardAds();
    void ReloadInterstitials();
    void ReloadRewarded();
    void Detach();

    int initialisedHandler_ = 0;
    engine::sdk::AdMediation* initialisedOn_ = nullptr;
    AdCallbackHandlers handlers_;
    bool subscribedToWins_ = false;
};

}  // namespace Quillon
