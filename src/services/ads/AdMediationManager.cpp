#include "services/ads/AdMediationManager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Settings.h"
#include "engine/time/Time.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

using engine::sdk::AdError;
using engine::sdk::AdInfo;
using engine::sdk::AdMediation;
using engine::sdk::AdMediationConfiguration;

namespace {

void SetAdPage(AdPlayedPage page) {
    if (auto analytics = AllAnalyticsManager::instance) analytics->UpdateAdPlayedPage(page);
}

void FillRate(bool loaded, AdPlacement placement) {
    if (auto analytics = AllAnalyticsManager::instance) analytics->RecordAdFillRate(loaded, placement);
}

AdEventData WithInfo(const std::string& unit, AdEvent event, const AdInfo& info) {
    return AdEventData(unit, event, info.networkName, info.revenue, info.revenuePrecision, info.adUnitIdentifier);
}

}  // namespace

AdMediationManager::AdMediationManager() {
    if (engine::Settings::HasShared()) adKeys = AdMediationKeys::FromSettings(engine::Settings::Shared());
}

AdMediationManager::~AdMediationManager() {
    DetachAll();
    if (adMediationManager == this) adMediationManager = nullptr;
}

void AdMediationManager::OnEnable() {
    adMediationManager = this;
    auto& sdk = AdMediation::Current();
    initialisedHandler_ = sdk.initialised.Add(
        [this](const AdMediationConfiguration& configuration) { OnAdSdkInitialized(configuration); });
    initialisedOn_ = &sdk;
}

void AdMediationManager::OnDisable() {
    if (initialisedOn_ == &AdMediation::Current()) initialisedOn_->initialised.Remove(initialisedHandler_);
    initialisedOn_ = nullptr;
    initialisedHandler_ = 0;
}

double AdMediationManager::RetryDelaySeconds(int attempt) {
    return std::pow(2.0, std::min(6, std::max(0, attempt)));
}

void AdMediationManager::Raise(const AdEventData& data) {
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE, EventSystem::Payload(data));
}

void AdMediationManager::DetachAll() {
    // Handlers are only removed from the service they were attached to, and only while it still runs.
    if (attachedTo_ && attachedTo_ == &AdMediation::Current()) {
        for (auto& [event, id] : infoHandlers_)
            event->Remove(id);
        for (auto& [event, id] : errorHandlers_)
            event->Remove(id);
    }
    infoHandlers_.clear();
    errorHandlers_.clear();
    attachedTo_ = nullptr;
}

AdMediationManager::Units AdMediationManager::UnitsOf(Format format) {
    if (format == Format::Interstitial)
        return {&adKeys.getInterstitialHigheCPMAdUnitId(), &adKeys.getInterstitialAdUnitId(),
                &adrevenueHigheCPM_Interstitial, &adrevenueRegular_Interstitial};
    return {&adKeys.getRewardedHigheCPMAdUnitId(), &adKeys.getRewardedAdUnitId(), &adrevenueHigheCPM_Rewarded,
            &adrevenueRegular_Rewarded};
}

void AdMediationManager::StoreRevenue(Format format, const std::string& unit, double revenue) {
    auto units = UnitsOf(format);
    if (unit == *units.high)
        *units.highRevenue = revenue;
    else if (unit == *units.regular)
        *units.regularRevenue = revenue;
}

const std::string* AdMediationManager::ChooseUnit(Format format, bool highReady, bool regularReady) {
    auto units = UnitsOf(format);
    const double high = *units.highRevenue;
    const double regular = *units.regularRevenue;
    if (high != -1 && (high > regular || AreDoublesEqual(high, regular))) return units.high;
    if (regular != -1) return units.regular;
    if (highReady) return units.high;
    if (regularReady) return units.regular;
    return nullptr;
}

void AdMediationManager::OnAdSdkInitialized(const AdMediationConfiguration& configuration) {
    QuillonUtils::Log("AdMediation SDK initialised");
    std::string country = configuration.countryCode;
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    GlobalVariables::userCountry = country;
    QuillonUtils::Log("user Country : " + country);
    // A second notice sets the formats up again without doubling any handler.
    DetachAll();
    attachedTo_ = &AdMediation::Current();
    SetUpInterstitial();
    SetUpRewarded();
    SetUpBanner();
    SetUpMRec();
}

void AdMediationManager::SetUpInterstitial() {
    auto& callbacks = attachedTo_->interstitial;
    auto info = [this](auto& event, auto handler) { infoHandlers_.emplace_back(&event, event.Add(handler)); };
    auto error = [this](auto& event, auto handler) { errorHandlers_.emplace_back(&event, event.Add(handler)); };
    info(callbacks.loaded, [this](const std::string& unit, const AdInfo& adInfo) {
        QuillonUtils::Log("Interstitial loaded");
        interstitialRetryAttempt = 0;
        StoreRevenue(Format::Interstitial, unit, adInfo.revenue);
    });
    info(callbacks.displayed, [this](const std::string& unit, const AdInfo& adInfo) {
        StoreRevenue(Format::Interstitial, unit, -1);
        Raise(WithInfo(unit, AdEvent::INTERSTITIAL_DISPLAYED, adInfo));
    });
    error(callbacks.loadFailed, [this](const std::string& unit, const AdError& adError) {
        OnLoadFailed(Format::Interstitial, unit, adError);
    });
    error(callbacks.displayFailed, [this](const std::string& unit, const AdError& adError) {
        QuillonUtils::Log("Interstitial failed to display with error code: " + adError.codeName);
        // The unit may hold no ad any more: its stored revenue no longer picks it.
        StoreRevenue(Format::Interstitial, unit, -1);
        Raise(AdEventData(unit, AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY));
    });
    info(callbacks.hidden, [](const std::string& unit, const AdInfo&) {
        QuillonUtils::Log("Interstitial dismissed");
        Raise(AdEventData(unit, AdEvent::INTERSTITIAL_DISMISSED));
    });
    info(callbacks.revenuePaid, [](const std::string& unit, const AdInfo& adInfo) {
        QuillonUtils::Log("Interstitial revenue paid");
        Raise(WithInfo(unit, AdEvent::INTERSTITIAL_REVENUE_PAID, adInfo));
    });
}

void AdMediationManager::SetUpRewarded() {
    auto& callbacks = attachedTo_->rewarded;
    auto info = [this](auto& event, auto handler) { infoHandlers_.emplace_back(&event, event.Add(handler)); };
    auto error = [this](auto& event, auto handler) { errorHandlers_.emplace_back(&event, event.Add(handler)); };
    info(callbacks.loaded, [this](const std::string& unit, const AdInfo& adInfo) {
        QuillonUtils::Log("Rewarded ad loaded");
        StoreRevenue(Format::Rewarded, unit, adInfo.revenue);
        rewardedRetryAttempt = 0;
    });
    error(callbacks.loadFailed,
          [this](const std::string& unit, const AdError& adError) { OnLoadFailed(Format::Rewarded, unit, adError); });
    error(callbacks.displayFailed, [this](const std::string& unit, const AdError& adError) {
        QuillonUtils::Log("Rewarded ad failed to display with error code: " + adError.codeName);
        StoreRevenue(Format::Rewarded, unit, -1);
        Raise(AdEventData(unit, AdEvent::REWARDED_FAILED_TO_DISPLAY));
    });
    info(callbacks.displayed, [this](const std::string& unit, const AdInfo& adInfo) {
        QuillonUtils::Log("Rewarded ad displayed");
        StoreRevenue(Format::Rewarded, unit, -1);
        Raise(WithInfo(unit, AdEvent::REWARDED_DISPLAYED, adInfo));
    });
    info(callbacks.clicked, [](const std::string&, const AdInfo&) { QuillonUtils::Log("Rewarded ad clicked"); });
    info(callbacks.hidden, [](const std::string& unit, const AdInfo&) {
        QuillonUtils::Log("Rewarded ad dismissed");
        Raise(AdEventData(unit, AdEvent::REWARDED_DISMISSED));
    });
    info(callbacks.receivedReward, [](const std::string& unit, const AdInfo&) {
        QuillonUtils::Log("Rewarded ad received reward");
        Raise(AdEventData(unit, AdEvent::REWARDED_RECEIVE_REWARD));
    });
    info(callbacks.revenuePaid, [](const std::string& unit, const AdInfo& adInfo) {
        QuillonUtils::Log("Rewarded ad revenue paid");
        Raise(WithInfo(unit, AdEvent::REWARDED_REVENUE_PAID, adInfo));
    });
}

void AdMediationManager::SetUpBanner() {
    auto& callbacks = attachedTo_->banner;
    auto info = [this](auto& event, auto handler) { infoHandlers_.emplace_back(&event, event.Add(handler)); };
    auto error = [this](auto& event, auto handler) { errorHandlers_.emplace_back(&event, event.Add(handler)); };
    info(callbacks.loaded, [](const std::string& unit, const AdInfo& adInfo) {
        QuillonUtils::Log("Banner ad loaded");
        Raise(WithInfo(unit, AdEvent::BANNER_LOADED, adInfo));
    });
    error(callbacks.loadFailed, [](const std::string& unit, const AdError& adError) {
        QuillonUtils::Log("Banner ad failed to load with error code: " + adError.codeName);
        Raise(AdEventData(unit, AdEvent::BANNER_FAIL));
    });
    info(callbacks.clicked, [](const std::string&, const AdInfo&) { QuillonUtils::Log("Banner ad clicked"); });
    info(callbacks.revenuePaid, [](const std::string& unit, const AdInfo& adInfo) {
        QuillonUtils::Log("Banner ad revenue paid");
        Raise(WithInfo(unit, AdEvent::BANNER_REVENUE_PAID, adInfo));
    });
    info(callbacks.expanded, [](const std::string&, const AdInfo&) {});
    info(callbacks.collapsed, [](const std::string&, const AdInfo&) {});
    const auto& unit = adKeys.getBannerAdUnitId();
    attachedTo_->CreateBanner(unit, engine::sdk::AdPosition::BottomCenter);
    attachedTo_->SetBannerExtraParameter(unit, "adaptive_banner", "false");
    attachedTo_->SetBannerBackgroundColour(unit, engine::sdk::AdColour{0, 0, 0, 1});
}

void AdMediationManager::SetUpMRec() {
    auto& callbacks = attachedTo_->mrec;
    auto info = [this](auto& event, auto handler) { infoHandlers_.emplace_back(&event, event.Add(handler)); };
    auto error = [this](auto& event, auto handler) { errorHandlers_.emplace_back(&event, event.Add(handler)); };
    info(callbacks.loaded, [](const std::string& unit, const AdInfo& adInfo) {
        QuillonUtils::Log("MRec ad loaded");
        Raise(WithInfo(unit, AdEvent::MREC_LOADED, adInfo));
    });
    error(callbacks.loadFailed, [](const std::string&, const AdError& adError) {
        QuillonUtils::Log("MRec ad failed to load with error code: " + adError.codeName);
    });
    info(callbacks.clicked, [](const std::string&, const AdInfo&) { QuillonUtils::Log("MRec ad clicked"); });
    info(callbacks.revenuePaid, [](const std::string& unit, const AdInfo& adInfo) {
        Raise(WithInfo(unit, AdEvent::MREC_REVENUE_PAID, adInfo));
    });
    attachedTo_->CreateMRec(adKeys.getMRecAdUnitId(), engine::sdk::AdPosition::BottomCenter);
}

void AdMediationManager::OnLoadFailed(Format format, const std::string& unit, const AdError& error) {
    const bool interstitial = format == Format::Interstitial;
    int& attempt = interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
    if (attempt < 1000) ++attempt;
    const double delay = RetryDelaySeconds(attempt);
    Raise(AdEventData(unit, interstitial ? AdEvent::INTERSTITIAL_FAIL : AdEvent::REWARDED_FAIL));
    QuillonUtils::Log(std::string(interstitial ? "Interstitial failed to load with error code: "
                                               : "Rewarded ad failed to load with error code: ") +
                      error.codeName);
    // Real seconds: a retry is not held up by a full-screen ad that stops game time.
    engine::Delay(
        this, static_cast<float>(delay),
        [this, interstitial] {
            auto& sdk = AdMediation::Current();
            if (interstitial) {
                const auto& regular = adKeys.getInterstitialAdUnitId();
                if (!sdk.IsInterstitialReady(regular)) sdk.LoadInterstitial(regular);
            } else {
                const auto& regular = adKeys.getRewardedAdUnitId();
                if (!sdk.IsRewardedReady(regular)) sdk.LoadRewarded(regular);
            }
        },
        true);
}

bool AdMediationManager::ShowInterstitial(AdPlayedPage adPlayedPage) {
    SetAdPage(adPlayedPage);
    if (GlobalVariables::HighestUnlockedLevel < GlobalVariables::Interstitial_Start_Level) return false;
    if (GlobalVariables::SelectedGameType == GameType::DailyPuzzle &&
        GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime)
        return false;
    auto& sdk = AdMediation::Current();
    const bool highReady = sdk.IsInterstitialReady(adKeys.getInterstitialHigheCPMAdUnitId());
    const bool regularReady = sdk.IsInterstitialReady(adKeys.getInterstitialAdUnitId());
    FillRate(highReady || regularReady, AdPlacement::interstitial);
    const auto* unit = ChooseUnit(Format::Interstitial, highReady, regularReady);
    if (!unit) return false;
    sdk.ShowInterstitial(*unit);
    return true;
}

bool AdMediationManager::ShowRewardedAd(AdPlayedPage adPlayedPage) {
    SetAdPage(adPlayedPage);
    auto& sdk = AdMediation::Current();
    const bool regularReady = sdk.IsRewardedReady(adKeys.getRewardedAdUnitId());
    const bool highReady = sdk.IsRewardedReady(adKeys.getRewardedHigheCPMAdUnitId());
    FillRate(regularReady || highReady, AdPlacement::rv);
    const auto* unit = ChooseUnit(Format::Rewarded, highReady, regularReady);
    if (!unit) return false;
    sdk.ShowRewarded(*unit);
    return true;
}

bool AdMediationManager::IsRewardedAdAvailable() const {
    return AdMediation::Current().IsRewardedReady(adKeys.getRewardedAdUnitId());
}

void AdMediationManager::ShowBannerAds() {
    QuillonUtils::Log("Ads Show Banner");
    AdMediation::Current().ShowBanner(adKeys.getBannerAdUnitId());
}

void AdMediationManager::HideBannerAds() {
    QuillonUtils::Log("Ads Hide Banner");
    AdMediation::Current().HideBanner(adKeys.getBannerAdUnitId());
}

void AdMediationManager::ToggleBannerVisibility() {
    if (isBannerShowing)
        HideBannerAds();
    else
        ShowBannerAds();
    isBannerShowing = !isBannerShowing;
}

void AdMediationManager::ShowMrecAds(AdPlayedPage adPlayedPage) {
    SetAdPage(adPlayedPage);
    QuillonUtils::Log("Ads Show MRec");
    AdMediation::Current().ShowMRec(adKeys.getMRecAdUnitId());
}

void AdMediationManager::HideMrecAds() {
    QuillonUtils::Log("Ads Hide MRec");
    AdMediation::Current().HideMRec(adKeys.getMRecAdUnitId());
}

}  // namespace Quillon
