#pragma once

// Starts the outside services at launch, in a fixed order, each stage in a later frame than the one
// before: the mobile backend (dependency check, app, push messaging), then the product analytics with
// the user identified, the attribution's user id, the social SDK, the attribution itself, and last the
// ad mediation. Everything after the backend waits for it: when the backend does not start, the later
// services stay off for the run and the game goes on. Keeps the messaging token in GlobalVariables.Token
// (never logged or written down) and re-activates the social SDK whenever the app comes back.
//
// The keys are settings (sdkKeys in settings.json), read when the component is made.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/sdk/MobileBackend.h"
#include "engine/time/Routine.h"

namespace Quillon {

class ThirdPartyInitializer : public engine::Component {
public:
    // Both go from false to true once and stay.
    static inline bool isBackendReady = false;
    static inline bool isAnalyticsReady = false;

    // The ad mediation's start, as far as this class drives it; the ads set these up.
    struct AdMediationStart {
        std::function<void(std::string_view sdkKey)> setSdkKey;
        std::function<void(bool verbose)> setVerboseLogging;
        std::function<void()> initialise;
    };
    static inline AdMediationStart adMediation;

    // The settings that hold the keys.
    static constexpr const char* kAdMediationSdkKeySetting = "sdkKeys.adMediationSdkKey";
    static constexpr const char* kAttributionDevKeySetting = "sdkKeys.attributionDevKey";
    static constexpr const char* kProductAnalyticsTokenSetting = "sdkKeys.productAnalyticsRuntimeToken";

    void OnTokenReceived(std::string_view sender, std::string_view token);
    void OnMessageReceived(std::string_view sender, const engine::sdk::BackendMessage& message);
    void InitializeSocialSdk();

    void OnApplicationPause(bool paused) override;

    // Which launch stage has run last (0 to 5), for tests and the developer panel.
    int Stage() const { return stage_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LaunchRoutine();
    engine::Routine GetTokenAsync();
    void CheckBackendDependencies();
    void InitializeBackend();
    void ActivateSocial(bool logDone);

    std::string adMediationSdkKey_;
    std::string attributionDevKey_;
    std::string productAnalyticsToken_;
    engine::sdk::BackendAppInfo backendApp_;
    int stage_ = -1;
};

}  // namespace Quillon
