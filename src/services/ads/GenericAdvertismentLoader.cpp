/*
 * Turns the ad SDK's callbacks into load requests for four ad units. OnEnable only listens for the
 * SDK's initialised notice; OnAdSdkInitialized then attaches the handlers of both formats, asks
 * for the first loads and subscribes to the won-level event. From there each ad callback runs
 * through ReloadInterstitials or ReloadRewarded into the Load methods, which check readiness
 * before asking. OnDisable drops just the initialised listener, so the ad handlers and the win
 * subscription last until the destructor.
 */
#include "services/ads/GenericAdvertismentLoader.h"

#include "framework/events/QuillEventHandler.h"
#include "services/ads/AdMediationManager.h"

namespace Quillon {

using engine::sdk::AdError;
using engine::sdk::AdInfo;
using engine::sdk::AdMediation;

// The attached handlers capture this, so they have to be gone before the members are destroyed.
GenericAdvertismentLoader::~GenericAdvertismentLoader() {
    Detach();
    // The flag is set only in OnAdSdkInitialized; a loader whose SDK never reported in has no win
    // listener to remove.
    if (subscribedToWins_)
        EventSystem::QuillEventHandler::RemoveListener(
            EventID::EVENT_ON_PLAYER_WON,
            EventSystem::Callback(this, &GenericAdvertismentLoader::Callback_On_Player_Won));
}

void GenericAdvertismentLoader::OnEnable() {
    auto& sdk = AdMediation::Current();
    // The returned id and the SDK object it belongs to are kept together, because OnDisable needs
    // both to remove the handler.
    initialisedHandler_ =
        sdk.initialised.Add([this](const engine::sdk::AdMediationConfiguration& c) { OnAdSdkInitialized(c); }, this);
    initialisedOn_ = &sdk;
}

void GenericAdvertismentLoader::OnDisable() {
    // The stored pointer is compared first and used only when it is still the current SDK object,
    // so an object that has since been replaced is never dereferenced. After a disable it is null,
    // which makes a second OnDisable skip the removal.
    if (initialisedOn_ == &AdMediation::Current()) initialisedOn_->initialised.Remove(initialisedHandler_);
    initialisedOn_ = nullptr;
}

void GenericAdvertismentLoader::Detach() {
    handlers_.RemoveAll();
}

namespace {

// Looked up afresh on each load, since the result points into the manager. Without a manager it is
// null and the Load methods return without asking for anything.
const AdMediationKeys* Keys() {
    auto* manager = AdMediationManager::adMediationManager;
    return manager ? &manager->adKeys : nullptr;
}

}  // namespace

void GenericAdvertismentLoader::LoadInterstitial() {
    auto* keys = Keys();
    if (!keys) return;
    auto& sdk = AdMediation::Current();
    if (!sdk.IsInterstitialReady(keys->getInterstitialAdUnitId()))
        sdk.LoadInterstitial(keys->getInterstitialAdUnitId());
}

void GenericAdvertismentLoader::LoadHigheCPMInterstitial() {
    auto* keys = Keys();
    if (!keys) return;
    auto& sdk = AdMediation::Current();
    const auto& unit = keys->getInterstitialHigheCPMAdUnitId();
    if (!sdk.IsInterstitialReady(unit)) sdk.LoadInterstitial(unit);
}

void GenericAdvertismentLoader::LoadRewardedVideo() {
    auto* keys = Keys();
    if (!keys) return;
    auto& sdk = AdMediation::Current();
    if (!sdk.IsRewardedReady(keys->getRewardedAdUnitId())) sdk.LoadRewarded(keys->getRewardedAdUnitId());
}

void GenericAdvertismentLoader::LoadHigheCPMRewardedVideo() {
    auto* keys = Keys();
    if (!keys) return;
    auto& sdk = AdMediation::Current();
    const auto& unit = keys->getRewardedHigheCPMAdUnitId();
    if (!sdk.IsRewardedReady(unit)) sdk.LoadRewarded(unit);
}

void GenericAdvertismentLoader::OnAdSdkInitialized(const engine::sdk::AdMediationConfiguration& /*configuration*/) {
    // A second notice replaces the handlers of the first instead of adding to them.
    Detach();
    // Has to come before the two Initialize calls, which take their callback lists from
    // handlers_.Service().
    handlers_.AttachToCurrent();
    InitializeInterstitialAds();
    InitializeRewardAds();
    // Detach leaves the win subscription alone, so this flag keeps a repeated initialised notice
    // from adding a second listener.
    if (!subscribedToWins_) {
        EventSystem::QuillEventHandler::AddListener(
            EventID::EVENT_ON_PLAYER_WON,
            EventSystem::Callback(this, &GenericAdvertismentLoader::Callback_On_Player_Won), 5);
        subscribedToWins_ = true;
    }
}

void GenericAdvertismentLoader::InitializeInterstitialAds() {
    auto& callbacks = handlers_.Service().interstitial;
    handlers_.Add(callbacks.loaded,
                  [this](const std::string& unit, const AdInfo& info) { OnInterstitialLoadedEvent(unit, info); });
    handlers_.Add(callbacks.displayFailed, [this](const std::string& unit, const AdError& error) {
        OnInterstitialFailedToDisplayEvent(unit, error);
    });
    handlers_.Add(callbacks.hidden,
                  [this](const std::string& unit, const AdInfo& info) { OnInterstitialHiddenEvent(unit, info); });
    // The first loads come after the handlers are attached, so that even a load that finishes at
    // once is heard.
    LoadInterstitial();
    LoadHigheCPMInterstitial();
}

void GenericAdvertismentLoader::InitializeRewardAds() {
    auto& callbacks = handlers_.Service().rewarded;
    handlers_.Add(callbacks.loaded,
                  [this](const std::string& unit, const AdInfo& info) { OnRewardedLoadedEvent(unit, info); });
    handlers_.Add(callbacks.displayFailed, [this](const std::string& unit, const AdError& error) {
        OnRewardedFailedToDisplayEvent(unit, error);
    });
    handlers_.Add(callbacks.hidden,
                  [this](const std::string& unit, const AdInfo& info) { OnRewardedHiddenEvent(unit, info); });
    LoadRewardedVideo();
    LoadHigheCPMRewardedVideo();
}

// An ad of a format loaded, failed to show or closed: both of its units are topped up.
void GenericAdvertismentLoader::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
    ReloadInterstitials();
}

void GenericAdvertismentLoader::OnInterstitialFailedToDisplayEvent(const std::string&, const AdError&) {
    ReloadInterstitials();
}

void GenericAdvertismentLoader::OnInterstitialHiddenEvent(const std::string&, const AdInfo&) {
    ReloadInterstitials();
}

void GenericAdvertismentLoader::OnRewardedLoadedEvent(const std::string&, const AdInfo&) {
    ReloadRewarded();
}

void GenericAdvertismentLoader::OnRewardedFailedToDisplayEvent(const std::string&, const AdError&) {
    ReloadRewarded();
}

void GenericAdvertismentLoader::OnRewardedHiddenEvent(const std::string&, const AdInfo&) {
    ReloadRewarded();
}

// Also runs after a successful load, which gives the format's other unit its turn. The readiness
// check in the Load methods ends the chain: once both units hold an ad, nothing more is requested.
void GenericAdvertismentLoader::ReloadInterstitials() {
    LoadInterstitial();
    LoadHigheCPMInterstitial();
}

void GenericAdvertismentLoader::ReloadRewarded() {
    LoadRewardedVideo();
    LoadHigheCPMRewardedVideo();
}

void GenericAdvertismentLoader::Callback_On_Player_Won(const EventSystem::Payload& /*args*/) {
    LoadInterstitial();
    LoadHigheCPMInterstitial();
    LoadRewardedVideo();
    LoadHigheCPMRewardedVideo();
}

}  // namespace Quillon
