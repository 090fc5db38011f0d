/*
 * Connects the SDK's ad callbacks to the game's event bus and decides which ad unit to show.
 * Enabling the component subscribes to the SDK's initialised notice, and that notice attaches the
 * callbacks of the four formats. Load callbacks store the promised revenue of each full-screen
 * unit, the show methods compare those values, and a display or a failed display clears them to
 * -1. Failed full-screen loads go through one shared path that raises an event and schedules a
 * retry.
 */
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

// Does nothing when there is no analytics instance, so ads work without it.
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

// The ids are read once, at construction. Without shared settings the built-in defaults of
// AdMediationKeys stay.
AdMediationManager::AdMediationManager() {
    if (engine::Settings::HasShared()) adKeys = AdMediationKeys::FromSettings(engine::Settings::Shared());
}

AdMediationManager::~AdMediationManager() {
    // The attached handlers capture this object, so they must be gone before it is.
    DetachAll();
    // Another instance may have been enabled since and taken the pointer; only the instance it
    // still names may clear it.
    if (adMediationManager == this) adMediationManager = nullptr;
}

void AdMediationManager::OnEnable() {
    adMediationManager = this;
    auto& sdk = AdMediation::Current();
    initialisedHandler_ = sdk.initialised.Add(
        [this](const AdMediationConfiguration& configuration) { OnAdSdkInitialized(configuration); }, this);
    // Remembers which service holds the subscription, because the current service may be a
    // different one by the time OnDisable runs.
    initialisedOn_ = &sdk;
}

// Ends only the subscription to the initialised notice. The ad callbacks stay attached until
// DetachAll runs, in the destructor or at the next notice.
void AdMediationManager::OnDisable() {
    // The handler number has meaning only for the service that gave it, so it is not used on
    // another one. The stored pointer is compared before it is followed.
    if (initialisedOn_ == &AdMediation::Current()) initialisedOn_->initialised.Remove(initialisedHandler_);
    initialisedOn_ = nullptr;
    initialisedHandler_ = 0;
}

// The attempt is held between 0 and 6: attempt 1 gives 2 seconds, 3 gives 8, 6 gives 64, and 9
// still gives 64. Zero or a negative attempt gives 1.
double AdMediationManager::RetryDelaySeconds(int attempt) {
    return std::pow(2.0, std::min(6, std::max(0, attempt)));
}

void AdMediationManager::Raise(const AdEventData& data) {
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE, EventSystem::Payload(data));
}

void AdMediationManager::DetachAll() {
    handlers_.RemoveAll();
}

// Gathers the ids and revenue fields of one format, so that storing and choosing share their code.
// The pointers lead into this object: writing through them changes its fields, and they must not
// outlive it.
AdMediationManager::Units AdMediationManager::UnitsOf(Format format) {
    if (format == Format::Interstitial)
        return {&adKeys.getInterstitialHigheCPMAdUnitId(), &adKeys.getInterstitialAdUnitId(),
                &adrevenueHigheCPM_Interstitial, &adrevenueRegular_Interstitial};
    return {&adKeys.getRewardedHigheCPMAdUnitId(), &adKeys.getRewardedAdUnitId(), &adrevenueHigheCPM_Rewarded,
            &adrevenueRegular_Rewarded};
}

// A revenue of -1 means that nothing is stored for the unit. An id that matches neither unit of
// the format is ignored, and if both ids were configured alike, the value would go to the
// high-price field.
void AdMediationManager::StoreRevenue(Format format, const std::string& unit, double revenue) {
    auto units = UnitsOf(format);
    if (unit == *units.high)
        *units.highRevenue = revenue;
    else if (unit == *units.regular)
        *units.regularRevenue = revenue;
}

// Stored revenue decides first, and the ready flags count only when neither unit has any. With
// 0.02 for high and 0.03 for regular the regular unit wins; with 0.02 for both, or with -1 for
// regular, the high-price unit does. With -1 for both, a ready high-price unit goes before a ready
// regular one, and null means there is nothing to show.
const std::string* AdMediationManager::ChooseUnit(Format format, bool highReady, bool regularReady) {
    auto units = UnitsOf(format);
    const double high = *units.highRevenue;
    const double regular = *units.regularRevenue;
    // Comparing exactly with -1 works because that value is assigned as it stands, never
    // calculated. A tie within the tolerance goes to the high-price unit.
    if (high != -1 && (high > regular || AreDoublesEqual(high, regular))) return units.high;
    if (regular != -1) return units.regular;
    if (highReady) return units.high;
    if (regularReady) return units.regular;
    return nullptr;
}

void AdMediationManager::OnAdSdkInitialized(const AdMediationConfiguration& configuration) {
    QuillonUtils::Log("AdMediation SDK initialised");
    std::string country = configuration.countryCode;
    // The country is kept in lower case, so "US" becomes "us". The lambda takes an unsigned char
    // because tolower is undefined for negative values other than EOF.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    GlobalVariables::userCountry = country;
    QuillonUtils::Log("user Country : " + country);
    // A second notice sets the formats up again without doubling any handler.
    DetachAll();
    // Has to come before the set-ups, since each of them takes its service from handlers_.
    handlers_.AttachToCurrent();
    SetUpInterstitial();
    SetUpRewarded();
    SetUpBanner();
    SetUpMRec();
}

// Wraps a member function so that it can be registered as a plain callback. The wrapper holds a
// bare pointer to this object, and recording it in handlers_ is what lets DetachAll remove it.
void AdMediationManager::Attach(InfoEvent& event, InfoHandler handler) {
    handlers_.Add(event,
                  [this, handler](const std::string& unit, const AdInfo& info) { (this->*handler)(unit, info); });
}

void AdMediationManager::Attach(ErrorEvent& event, ErrorHandler handler) {
    handlers_.Add(event,
                  [this, handler](const std::string& unit, const AdError& error) { (this->*handler)(unit, error); });
}

// Only attaches callbacks; no load is requested here.
void AdMediationManager::SetUpInterstitial() {
    auto& callbacks = handlers_.Service().interstitial;
    Attach(callbacks.loaded, &AdMediationManager::OnInterstitialLoadedEvent);
    Attach(callbacks.displayed, &AdMediationManager::OnInterstitialDisplayedEvent);
    Attach(callbacks.loadFailed, &AdMediationManager::OnInterstitialFailedEvent);
    Attach(callbacks.displayFailed, &AdMediationManager::InterstitialFailedToDisplayEvent);
    Attach(callbacks.hidden, &AdMediationManager::OnInterstitialDismissedEvent);
    Attach(callbacks.revenuePaid, &AdMediationManager::OnInterstitialRevenuePaidEvent);
}

void AdMediationManager::SetUpRewarded() {
    auto& callbacks = handlers_.Service().rewarded;
    Attach(callbacks.loaded, &AdMediationManager::OnRewardedAdLoadedEvent);
    Attach(callbacks.loadFailed, &AdMediationManager::OnRewardedAdFailedEvent);
    Attach(callbacks.displayFailed, &AdMediationManager::OnRewardedAdFailedToDisplayEvent);
    Attach(callbacks.displayed, &AdMediationManager::OnRewardedAdDisplayedEvent);
    Attach(callbacks.clicked, &AdMediationManager::OnRewardedAdClickedEvent);
    Attach(callbacks.hidden, &AdMediationManager::OnRewardedAdDismissedEvent);
    Attach(callbacks.receivedReward, &AdMediationManager::OnRewardedAdReceivedRewardEvent);
    Attach(callbacks.revenuePaid, &AdMediationManager::OnRewardedAdRevenuePaidEvent);
}

void AdMediationManager::SetUpBanner() {
    auto& service = handlers_.Service();
    auto& callbacks = service.banner;
    Attach(callbacks.loaded, &AdMediationManager::OnBannerAdLoadedEvent);
    Attach(callbacks.loadFailed, &AdMediationManager::OnBannerAdFailedEvent);
    Attach(callbacks.clicked, &AdMediationManager::OnBannerAdClickedEvent);
    Attach(callbacks.revenuePaid, &AdMediationManager::OnBannerAdRevenuePaidEvent);
    Attach(callbacks.expanded, &AdMediationManager::OnBannerAdExpandedEvent);
    Attach(callbacks.collapsed, &AdMediationManager::OnBannerAdCollapsedEvent);
    // The callbacks are attached before the banner is created, so that a result reported during
    // creation is not missed.
    const auto& unit = adKeys.getBannerAdUnitId();
    service.CreateBanner(unit, engine::sdk::AdPosition::BottomCenter);
    service.SetBannerExtraParameter(unit, "adaptive_banner", "false");
    service.SetBannerBackgroundColour(unit, engine::sdk::AdColour{0, 0, 0, 1});
}

void AdMediationManager::SetUpMRec() {
    auto& callbacks = handlers_.Service().mrec;
    Attach(callbacks.loaded, &AdMediationManager::OnMRecAdLoadedEvent);
    Attach(callbacks.loadFailed, &AdMediationManager::OnMRecAdFailedEvent);
    Attach(callbacks.clicked, &AdMediationManager::OnMRecAdClickedEvent);
    Attach(callbacks.revenuePaid, &AdMediationManager::OnMRecAdRevenuePaidEvent);
    // Created last for the same reason as the banner: its handlers must already be listening.
    handlers_.Service().CreateMRec(adKeys.getMRecAdUnitId(), engine::sdk::AdPosition::BottomCenter);
}

// --- Interstitial ---

void AdMediationManager::OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    QuillonUtils::Log("Interstitial loaded");
    // Both interstitial units share this counter, so a load of either one brings the next retry
    // delay back to 2 seconds.
    interstitialRetryAttempt = 0;
    StoreRevenue(Format::Interstitial, adUnitId, adInfo.revenue);
}

void AdMediationManager::OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    // The loaded ad is now used up. Clearing its revenue keeps ChooseUnit from picking the unit
    // again on the strength of an ad already shown.
    StoreRevenue(Format::Interstitial, adUnitId, -1);
    Raise(WithInfo(adUnitId, AdEvent::INTERSTITIAL_DISPLAYED, adInfo));
}

void AdMediationManager::OnInterstitialFailedEvent(const std::string& adUnitId, const AdError& adError) {
    OnLoadFailed(Format::Interstitial, adUnitId, adError);
}

void AdMediationManager::InterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdError& adError) {
    QuillonUtils::Log("Interstitial failed to display with error code: " + adError.codeName);
    // The unit may hold no ad any more: its stored revenue no longer picks it.
    StoreRevenue(Format::Interstitial, adUnitId, -1);
    Raise(AdEventData(adUnitId, AdEvent::INTERSTITIAL_FAILED_TO_DISPLAY));
}

void AdMediationManager::OnInterstitialDismissedEvent(const std::string& adUnitId, const AdInfo&) {
    QuillonUtils::Log("Interstitial dismissed");
    // Carries the unit id alone; the revenue text of such an event is "0", from the constructor's
    // default of 0.
    Raise(AdEventData(adUnitId, AdEvent::INTERSTITIAL_DISMISSED));
}

void AdMediationManager::OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    QuillonUtils::Log("Interstitial revenue paid");
    Raise(WithInfo(adUnitId, AdEvent::INTERSTITIAL_REVENUE_PAID, adInfo));
}

// --- Rewarded ---

void AdMediationManager::OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    QuillonUtils::Log("Rewarded ad loaded");
    // Compared with the other rewarded unit's value at the next ShowRewardedAd.
    StoreRevenue(Format::Rewarded, adUnitId, adInfo.revenue);
    rewardedRetryAttempt = 0;
}

void AdMediationManager::OnRewardedAdFailedEvent(const std::string& adUnitId, const AdError& adError) {
    OnLoadFailed(Format::Rewarded, adUnitId, adError);
}

void AdMediationManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdError& adError) {
    QuillonUtils::Log("Rewarded ad failed to display with error code: " + adError.codeName);
    // As with the interstitial, a failed display takes the unit's stored revenue out of the next
    // choice.
    StoreRevenue(Format::Rewarded, adUnitId, -1);
    Raise(AdEventData(adUnitId, AdEvent::REWARDED_FAILED_TO_DISPLAY));
}

void AdMediationManager::OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    QuillonUtils::Log("Rewarded ad displayed");
    StoreRevenue(Format::Rewarded, adUnitId, -1);
    Raise(WithInfo(adUnitId, AdEvent::REWARDED_DISPLAYED, adInfo));
}

void AdMediationManager::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {
    QuillonUtils::Log("Rewarded ad clicked");
}

void AdMediationManager::OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdInfo&) {
    QuillonUtils::Log("Rewarded ad dismissed");
    // Says only that the ad was closed. An earned reward is announced by its own event, so a
    // listener must not grant anything on this one.
    Raise(AdEventData(adUnitId, AdEvent::REWARDED_DISMISSED));
}

void AdMediationManager::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdInfo&) {
    // The SDK's reward label and amount mean nothing here: each screen knows its own reward.
    QuillonUtils::Log("Rewarded ad received reward");
    Raise(AdEventData(adUnitId, AdEvent::REWARDED_RECEIVE_REWARD));
}

void AdMediationManager::OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    QuillonUtils::Log("Rewarded ad revenue paid");
    Raise(WithInfo(adUnitId, AdEvent::REWARDED_REVENUE_PAID, adInfo));
}

// --- Banner ---

void AdMediationManager::OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    QuillonUtils::Log("Banner ad loaded");
    // No revenue is stored, because the banner has a single unit and there is nothing to choose
    // between.
    Raise(WithInfo(adUnitId, AdEvent::BANNER_LOADED, adInfo));
}

void AdMediationManager::OnBannerAdFailedEvent(const std::string& adUnitId, const AdError& adError) {
    QuillonUtils::Log("Banner ad failed to load with error code: " + adError.codeName);
    // A failed banner load raises its event but schedules no retry here, unlike the full-screen
    // formats.
    Raise(AdEventData(adUnitId, AdEvent::BANNER_FAIL));
}

void AdMediationManager::OnBannerAdClickedEvent(const std::string&, const AdInfo&) {
    QuillonUtils::Log("Banner ad clicked");
}

void AdMediationManager::OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    QuillonUtils::Log("Banner ad revenue paid");
    Raise(WithInfo(adUnitId, AdEvent::BANNER_REVENUE_PAID, adInfo));
}

// --- Medium rectangle ---

void AdMediationManager::OnMRecAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    QuillonUtils::Log("MRec ad loaded");
    Raise(WithInfo(adUnitId, AdEvent::MREC_LOADED, adInfo));
}

void AdMediationManager::OnMRecAdFailedEvent(const std::string&, const AdError& adError) {
    // Nobody waits for a rectangle: a failure is only logged.
    QuillonUtils::Log("MRec ad failed to load with error code: " + adError.codeName);
}

void AdMediationManager::OnMRecAdClickedEvent(const std::string&, const AdInfo&) {
    QuillonUtils::Log("MRec ad clicked");
}

void AdMediationManager::OnMRecAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    Raise(WithInfo(adUnitId, AdEvent::MREC_REVENUE_PAID, adInfo));
}

// Shared by both full-screen formats. The failure event goes out at once, and the retry follows
// after the delay.
void AdMediationManager::OnLoadFailed(Format format, const std::string& unit, const AdError& error) {
    const bool interstitial = format == Format::Interstitial;
    int& attempt = interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
    // Counting before the delay is worked out makes the first failure wait 2 seconds, not 1. The
    // cap keeps the counter from ever overflowing and does not alter the delay, which stops
    // growing at attempt 6.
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
            // The service is looked up when the delay ends, so the retry goes to the one that is
            // current then.
            auto& sdk = AdMediation::Current();
            if (interstitial) {
                const auto& regular = adKeys.getInterstitialAdUnitId();
                // The unit may have been filled during the wait, by another retry for example, and
                // then no new load is requested.
                if (!sdk.IsInterstitialReady(regular)) sdk.LoadInterstitial(regular);
            } else {
                const auto& regular = adKeys.getRewardedAdUnitId();
                if (!sdk.IsRewardedReady(regular)) sdk.LoadRewarded(regular);
            }
        },
        true);
}

// True means that the show request was handed to the SDK, not that the ad appeared; a failure to
// display arrives later as its own event. The page is recorded first, so analytics has it even
// when one of the checks below refuses the ad.
bool AdMediationManager::ShowInterstitial(AdPlayedPage adPlayedPage) {
    SetAdPage(adPlayedPage);
    // Players who have not unlocked the start level get no interstitials: with a start level of
    // 10, a highest level of 9 is refused and 10 passes.
    if (GlobalVariables::HighestUnlockedLevel < GlobalVariables::Interstitial_Start_Level) return false;
    // In the daily puzzle, a player who has already watched a rewarded ad for extra time is spared
    // the interstitial.
    if (GlobalVariables::SelectedGameType == GameType::DailyPuzzle &&
        GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime)
        return false;
    auto& sdk = AdMediation::Current();
    const bool highReady = sdk.IsInterstitialReady(adKeys.getInterstitialHigheCPMAdUnitId());
    const bool regularReady = sdk.IsInterstitialReady(adKeys.getInterstitialAdUnitId());
    // Recorded after the checks above, so a request refused by the game's own rules does not count
    // as a missing ad.
    FillRate(highReady || regularReady, AdPlacement::interstitial);
    const auto* unit = ChooseUnit(Format::Interstitial, highReady, regularReady);
    if (!unit) return false;
    sdk.ShowInterstitial(*unit);
    return true;
}

// Works like ShowInterstitial but without the level and daily puzzle checks. A true result does
// not mean that the reward was earned; that is announced by REWARDED_RECEIVE_REWARD.
bool AdMediationManager::ShowRewardedAd(AdPlayedPage adPlayedPage) {
    SetAdPage(adPlayedPage);
    auto& sdk = AdMediation::Current();
    const bool regularReady = sdk.IsRewardedReady(adKeys.getRewardedAdUnitId());
    const bool highReady = sdk.IsRewardedReady(adKeys.getRewardedHigheCPMAdUnitId());
    // One ready unit is enough to count as filled, and the result is recorded even when no ad can
    // be shown.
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
    // Set before the show call, so that an event raised during it already finds the right page.
    // There is no ready check and no result: the request simply goes to the service.
    SetAdPage(adPlayedPage);
    QuillonUtils::Log("Ads Show MRec");
    AdMediation::Current().ShowMRec(adKeys.getMRecAdUnitId());
}

// Hiding leaves the page in analytics as it was last set.
void AdMediationManager::HideMrecAds() {
    QuillonUtils::Log("Ads Hide MRec");
    AdMediation::Current().HideMRec(adKeys.getMRecAdUnitId());
}

}  // namespace Quillon
