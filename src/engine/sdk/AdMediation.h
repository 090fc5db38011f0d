#pragma once

// The ad-mediation SDK as the game uses it: initialise with a key and report the configuration (the
// player's country), load, test and show full-screen ads by unit, create, show and hide the banner and
// the medium rectangle, and per-format callbacks that several parts of the game attach to. Every callback
// arrives on the main thread in a later frame.
//
// The stand-in (LocalAdMediation) fills every load unless the setting `ads.fill` is false, gives the
// country of the setting `ads.country`, and shows its ads through a presenter that the game supplies: the
// interstitial closes itself after 1.5 s, the rewarded one counts down 3 s and can be left early without
// the reward. Game time stands still while a full-screen ad is up.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/SdkEvent.h"

namespace engine::sdk {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    double revenue = 0;
    std::string revenuePrecision;
};

struct AdError {
    std::string codeName;  // as logs show it ("NoFill")
};

struct AdMediationConfiguration {
    std::string countryCode;  // as the SDK gives it, upper case
};

struct AdColour {
    float red = 0, green = 0, blue = 0, alpha = 1;
};

enum class AdPosition { BottomCenter };

// The callbacks of one format. A format that has no such callback never raises it.
struct AdCallbacks {
    SdkEvent<const std::string&, const AdInfo&> loaded;
    SdkEvent<const std::string&, const AdError&> loadFailed;
    SdkEvent<const std::string&, const AdInfo&> displayed;
    SdkEvent<const std::string&, const AdError&> displayFailed;
    SdkEvent<const std::string&, const AdInfo&> hidden;
    SdkEvent<const std::string&, const AdInfo&> clicked;
    SdkEvent<const std::string&, const AdInfo&> revenuePaid;
    SdkEvent<const std::string&, const AdInfo&> receivedReward;
    SdkEvent<const std::string&, const AdInfo&> expanded;
    SdkEvent<const std::string&, const AdInfo&> collapsed;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    // The key is a setting; it is never logged.
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // Raises `initialised` in a later frame, each time it is called.
    virtual void Initialise() = 0;
    virtual bool IsInitialised() const = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;

    // Banner and rectangle are created hidden and load themselves.
    virtual void CreateBanner(const std::string& unit, AdPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, std::string_view key, std::string_view value) = 0;
    virtual void SetBannerBackgroundColour(const std::string& unit, AdColour colour) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void CreateMRec(const std::string& unit, AdPosition position) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;

    SdkEvent<const AdMediationConfiguration&> initialised;
    AdCallbacks interstitial;
    AdCallbacks rewarded;
    AdCallbacks banner;
    AdCallbacks mrec;

    static AdMediation& Current();
    static void SetCurrent(std::unique_ptr<AdMediation> service);
};

// How the stand-in's ads appear. The game draws them; without a presenter nothing is drawn and the ads
// run their course all the same.
class AdPresenter {
public:
    enum class Kind { Interstitial, Rewarded };
    virtual ~AdPresenter() = default;
    // A full-screen card. `secondsLeft` is called as the countdown moves; `leave` is what the card's close
    // control calls (a rewarded ad left early gives no reward).
    virtual void ShowFullScreen(Kind kind, std::function<void()> leave) = 0;
    virtual void UpdateFullScreen(double secondsLeft) = 0;
    virtual void HideFullScreen() = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void SetMRecVisible(bool visible) = 0;
};

class LocalAdMediation final : public AdMediation {
public:
    static constexpr double kInterstitialSeconds = 1.5;
    static constexpr double kRewardedSeconds = 3.0;

    // `fill`: whether loads succeed; `country`: the configuration's country code.
    LocalAdMediation(bool fill, std::string country);
    // From the settings `ads.fill` and `ads.country`.
    LocalAdMediation();
    ~LocalAdMediation() override;

    void SetPresenter(std::shared_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

    void SetSdkKey(std::string_view key) override { hasKey_ = !key.empty(); }
    void SetVerboseLogging(bool verbose) override { verbose_ = verbose; }
    void Initialise() override;
    bool IsInitialised() const override { return initialised_; }

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit) override;
    void LoadRewarded(const std::string& unit) override;
    bool IsRewardedReady(const std::string& unit) const override;
    void ShowRewarded(const std::string& unit) override;

    void CreateBanner(const std::string& unit, AdPosition position) override;
    void SetBannerExtraParameter(const std::string&, std::string_view, std::string_view) override {}
    void SetBannerBackgroundColour(const std::string&, AdColour) override {}
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void CreateMRec(const std::string& unit, AdPosition position) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;

    // What the rewarded card's close control does: ends the ad in the next frame, without the reward. An
    // interstitial has no such control and runs its course.
    void LeaveFullScreen();
    bool IsShowingFullScreen() const { return showing_ != nullptr; }
    bool IsBannerVisible() const { return bannerVisible_; }
    bool IsMRecVisible() const { return mrecVisible_; }
    // The latest load requests, "interstitial UNIT" or "rewarded UNIT", in order: the last
    // KeptLoadRequests of them, since every level asks for ads again.
    static constexpr std::size_t KeptLoadRequests = 64;
    const std::deque<std::string>& LoadRequests() const { return loadRequests_; }
    // Makes the next `count` shows fail to display.
    void FailNextDisplays(int count) { failDisplays_ = count; }
    // The revenue the next loaded ad of a unit promises (default 0.01).
    void SetRevenue(const std::string& unit, double revenue) { revenues_[unit] = revenue; }

private:
    struct Showing;
    void Load(AdCallbacks& callbacks, std::set<std::string>& ready, const std::string& unit, std::string_view kind);
    void Show(AdCallbacks& callbacks, std::set<std::string>& ready, const std::string& unit, bool rewarded);
    void Finish();
    AdInfo InfoFor(const std::string& unit) const;
    // Runs `action` in a later frame unless this service is gone by then.
    void Later(std::function<void()> action);

    bool fill_ = true;
    std::string country_;
    bool hasKey_ = false;
    bool verbose_ = false;
    bool initialised_ = false;
    std::set<std::string> interstitialReady_;
    std::set<std::string> rewardedReady_;
    std::map<std::string, double> revenues_;
    std::deque<std::string> loadRequests_;
    std::string bannerUnit_, mrecUnit_;
    bool bannerVisible_ = false, mrecVisible_ = false;
    int failDisplays_ = 0;
    std::shared_ptr<Showing> showing_;
    std::shared_ptr<AdPresenter> presenter_;
    float timeScaleBefore_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::sdk
