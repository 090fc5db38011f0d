/*
 * Plays the part of an ad service by posting its answers as delayed actions that raise events. A
 * full-screen ad must be loaded first: Load puts the unit in a ready set, Show takes it out, stops
 * game time and starts Countdown, and Countdown ends in Finish, which restores time and reports
 * the result. Banner and rectangle need no ready set; each remembers one unit and whether it is
 * visible. Everything delayed depends on the shared flag alive_, which the destructor clears.
 */
#include "engine/sdk/AdMediation.h"

#include <algorithm>

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/sdk/MainThread.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine::sdk {

namespace {

std::unique_ptr<AdMediation>& Slot() {
    static std::unique_ptr<AdMediation> service;
    return service;
}

constexpr double kDefaultRevenue = 0.01;

}  // namespace

AdMediation& AdMediation::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalAdMediation>();
    return *service;
}

void AdMediation::SetCurrent(std::unique_ptr<AdMediation> service) {
    // The former service is destroyed here, so a reference taken from Current must not be kept
    // across this call.
    Slot() = std::move(service);
}

// The full-screen ad on screen. The countdown routine owns a share of it, so an ad left early, or a
// service replaced meanwhile, ends cleanly in the next frame.
struct LocalAdMediation::Showing {
    std::string unit;
    bool rewarded = false;
    // Lowered by the countdown through a raw pointer; it can end a little below 0.
    double secondsLeft = 0;
    bool leftEarly = false;
    // Points into the service itself, so it may be used only while the service lives.
    AdCallbacks* callbacks = nullptr;
    AdInfo info;
};

LocalAdMediation::LocalAdMediation(bool fill, std::string country) : fill_(fill), country_(std::move(country)) {}

LocalAdMediation::LocalAdMediation() {
    if (Settings::HasShared()) {
        fill_ = Settings::Shared().Bool("ads.fill", true);
        country_ = Settings::Shared().String("ads.country", "");
    }
}

LocalAdMediation::~LocalAdMediation() {
    // A full-screen ad that is still up gives the game its time back.
    if (showing_) Time::SetTimeScale(timeScaleBefore_);
    *alive_ = false;
}

void LocalAdMediation::Later(std::function<void()> action) {
    // The action holds its own share of the flag, so the test is valid even after the service is
    // gone.
    CallLater([alive = alive_, action = std::move(action)] {
        if (*alive) action();
    });
}

void LocalAdMediation::Initialise() {
    Later([this] {
        initialised_ = true;
        AdMediationConfiguration configuration;
        configuration.countryCode = country_;
        // The lambda takes unsigned char because toupper is undefined for negative values; "de"
        // becomes "DE".
        std::transform(configuration.countryCode.begin(), configuration.countryCode.end(),
                       configuration.countryCode.begin(), [](unsigned char c) { return std::toupper(c); });
        initialised.Raise(configuration);
    });
}

AdInfo LocalAdMediation::InfoFor(const std::string& unit) const {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.networkName = "Local";
    // Looked up for the load and again for the show, so a SetRevenue between the two changes what
    // the show reports.
    auto found = revenues_.find(unit);
    info.revenue = found == revenues_.end() ? kDefaultRevenue : found->second;
    info.revenuePrecision = "estimated";
    return info;
}

void LocalAdMediation::Load(AdCallbacks& callbacks, std::set<std::string>& ready, const std::string& unit,
                            std::string_view kind) {
    loadRequests_.push_back(std::string(kind) + " " + unit);
    if (loadRequests_.size() > KeptLoadRequests) loadRequests_.pop_front();
    // The two references are to members of this service, so they hold whenever Later lets the
    // action run; unit is copied because the caller's string may be gone by then.
    Later([this, &callbacks, &ready, unit] {
        if (!fill_) {
            callbacks.loadFailed.Raise(unit, AdError{"NoFill"});
            return;
        }
        // Marked ready before the event, so a handler can show the ad at once. Loading a unit
        // twice still gives one show, as this is a set.
        ready.insert(unit);
        callbacks.loaded.Raise(unit, InfoFor(unit));
    });
}

void LocalAdMediation::LoadInterstitial(const std::string& unit) {
    Load(interstitial, interstitialReady_, unit, "interstitial");
}

bool LocalAdMediation::IsInterstitialReady(const std::string& unit) const {
    return interstitialReady_.contains(unit);
}

void LocalAdMediation::ShowInterstitial(const std::string& unit) {
    Show(interstitial, interstitialReady_, unit, false);
}

void LocalAdMediation::LoadRewarded(const std::string& unit) {
    Load(rewarded, rewardedReady_, unit, "rewarded");
}

bool LocalAdMediation::IsRewardedReady(const std::string& unit) const {
    return rewardedReady_.contains(unit);
}

void LocalAdMediation::ShowRewarded(const std::string& unit) {
    Show(rewarded, rewardedReady_, unit, true);
}

namespace {

Routine Countdown(std::weak_ptr<bool> alive, std::shared_ptr<void> keep, double* secondsLeft, const bool* leftEarly,
                  std::function<void(double)> progress, std::function<void()> finish) {
    (void)keep;
    // Unscaled time is needed, since Show has set the time scale to 0 and scaled time would never
    // run down. With frames of 0.5 s, an interstitial goes 1.5, 1.0, 0.5, 0 and finishes on the
    // third. The pointers stay valid because keep holds the Showing, even after Finish has let go
    // of it.
    while (*secondsLeft > 0 && !*leftEarly) {
        co_await NextFrame{};
        auto live = alive.lock();
        // The service may have died during the wait, and progress uses it. A posted action can
        // keep the flag in memory, so its value is tested as well.
        if (!live || !*live) co_return;
        *secondsLeft -= Time::UnscaledDeltaTime();
        progress(std::max(0.0, *secondsLeft));
    }
    auto live = alive.lock();
    if (live && *live) finish();
}

}  // namespace

void LocalAdMediation::Show(AdCallbacks& callbacks, std::set<std::string>& ready, const std::string& unit,
                            bool isRewarded) {
    Later([this, &callbacks, &ready, unit, isRewarded] {
        // A forced failure is used up even if the show would have failed anyway. After
        // FailNextDisplays(1), showing a ready unit reports "AdNotReady" but leaves it ready, so
        // the next show can succeed.
        if (failDisplays_ > 0 || showing_ || !ready.contains(unit)) {
            if (failDisplays_ > 0) --failDisplays_;
            callbacks.displayFailed.Raise(unit, AdError{showing_ ? "AdAlreadyShowing" : "AdNotReady"});
            return;
        }
        ready.erase(unit);
        auto showing = std::make_shared<Showing>();
        showing->unit = unit;
        showing->rewarded = isRewarded;
        showing->secondsLeft = isRewarded ? kRewardedSeconds : kInterstitialSeconds;
        showing->callbacks = &callbacks;
        showing->info = InfoFor(unit);
        showing_ = showing;
        // One saved value is enough because a second ad is refused while one is up; otherwise it
        // would save the 0 set here and the game would stay frozen.
        timeScaleBefore_ = Time::TimeScale();
        Time::SetTimeScale(0);
        if (presenter_) {
            presenter_->ShowFullScreen(isRewarded ? AdPresenter::Kind::Rewarded : AdPresenter::Kind::Interstitial,
                                       [this] { LeaveFullScreen(); });
            presenter_->UpdateFullScreen(showing->secondsLeft);
        }
        callbacks.displayed.Raise(unit, showing->info);
        callbacks.revenuePaid.Raise(unit, showing->info);
        std::weak_ptr<bool> alive = alive_;
        auto progress = [this](double left) {
            if (presenter_) presenter_->UpdateFullScreen(left);
        };
        auto finish = [this] { Finish(); };
        StartTask({}, Countdown(alive, showing, &showing->secondsLeft, &showing->leftEarly, progress, finish));
    });
}

void LocalAdMediation::LeaveFullScreen() {
    // Only marks the ad; the countdown sees the mark when it next resumes. Once the time has run
    // out the mark is refused, so the reward stands.
    if (showing_ && showing_->rewarded && showing_->secondsLeft > 0) showing_->leftEarly = true;
}

void LocalAdMediation::Finish() {
    // Taken out first, so that handlers find no ad showing and time running again. The reward is
    // raised before hidden, so a hidden handler can already know whether it was earned.
    auto showing = std::move(showing_);
    if (!showing) return;
    Time::SetTimeScale(timeScaleBefore_);
    if (presenter_) presenter_->HideFullScreen();
    if (showing->rewarded && !showing->leftEarly)
        showing->callbacks->receivedReward.Raise(showing->unit, showing->info);
    showing->callbacks->hidden.Raise(showing->unit, showing->info);
}

void LocalAdMediation::CreateBanner(const std::string& unit, AdPosition /*position*/) {
    bannerUnit_ = unit;
    bannerVisible_ = false;
    Later([this, unit] {
        if (fill_)
            banner.loaded.Raise(unit, InfoFor(unit));
        else
            banner.loadFailed.Raise(unit, AdError{"NoFill"});
    });
}

void LocalAdMediation::ShowBanner(const std::string& unit) {
    // Calls for a unit other than the latest created are ignored, and showing a visible banner
    // again reports no second revenue.
    if (unit != bannerUnit_ || bannerVisible_) return;
    bannerVisible_ = true;
    if (presenter_) presenter_->SetBannerVisible(fill_);
    if (fill_)
        Later([this, unit] {
            // Tested again on arrival: a banner hidden before the action runs earns nothing.
            if (bannerVisible_) banner.revenuePaid.Raise(unit, InfoFor(unit));
        });
}

void LocalAdMediation::HideBanner(const std::string& unit) {
    if (unit != bannerUnit_) return;
    bannerVisible_ = false;
    if (presenter_) presenter_->SetBannerVisible(false);
}

void LocalAdMediation::CreateMRec(const std::string& unit, AdPosition /*position*/) {
    mrecUnit_ = unit;
    mrecVisible_ = false;
    Later([this, unit] {
        if (fill_)
            mrec.loaded.Raise(unit, InfoFor(unit));
        else
            mrec.loadFailed.Raise(unit, AdError{"NoFill"});
    });
}

void LocalAdMediation::ShowMRec(const std::string& unit) {
    if (unit != mrecUnit_ || mrecVisible_) return;
    mrecVisible_ = true;
    // Without fill the rectangle counts as visible here, but the presenter is told to draw none
    // and no revenue follows.
    if (presenter_) presenter_->SetMRecVisible(fill_);
    if (fill_)
        Later([this, unit] {
            if (mrecVisible_) mrec.revenuePaid.Raise(unit, InfoFor(unit));
        });
}

void LocalAdMediation::HideMRec(const std::string& unit) {
    if (unit != mrecUnit_) return;
    mrecVisible_ = false;
    if (presenter_) presenter_->SetMRecVisible(false);
}

}  // namespace engine::sdk
