/*
 * Starts the outside services in a fixed sequence: backend, product analytics, attribution, social
 * and ad mediation. Awake reads the keys, and Start launches a routine that waits for the backend
 * and then runs a stage per frame. The backend comes up through a dependency callback that sets
 * isBackendReady, which releases the routine, and raises the event that starts the
 * remote-configuration fetch. Stage 3 sets isAnalyticsReady, the flag that SessionTracker's
 * routines wait for. If the backend never becomes ready, the later stages do not run.
 */
#include "services/startup/ThirdPartyInitializer.h"

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/DeviceIdentity.h"
#include "engine/sdk/ProductAnalytics.h"
#include "engine/sdk/Social.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/project/QuillThirdPartySdkKeys.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {

void ThirdPartyInitializer::Awake() {
    // Set before the settings check, so the save code gets its readiness test even when there are
    // no settings.
    PlayerDataManager::waitUntilAnalyticsInitialized = [] { return ThirdPartyInitializer::isAnalyticsReady; };
    if (!engine::Settings::HasShared()) return;
    const auto& settings = engine::Settings::Shared();
    // Values are read one after another, so a throw leaves the earlier ones in place and the later
    // ones at their defaults.
    try {
        adMediationSdkKey_ = settings.String(kAdMediationSdkKeySetting, "");
        attributionDevKey_ = settings.String(kAttributionDevKeySetting, "");
        auto keys = QuillThirdPartySdkKeys::FromSettings(settings);
        if (!keys.productAnalyticsTokens.empty())
            productAnalyticsToken_ = keys.productAnalyticsTokens.front().RunTimeToken;
    } catch (const std::exception& error) {
        // Keys of the wrong kind leave the services without them; the message names the setting, not its value.
        engine::Log::Warning(std::string("[ThirdPartyInitializer] ") + error.what());
    }
}

void ThirdPartyInitializer::Start() {
    StartRoutine(LaunchRoutine());
}

// The frame breaks between stages spread the start-up work instead of doing it all in one frame.
// stage_ records how far the sequence has come.
engine::Routine ThirdPartyInitializer::LaunchRoutine() {
    stage_ = 0;
    engine::sdk::MobileBackend::Current().SetLogLevelErrorsOnly();
    CheckBackendDependencies();
    // Polls a flag, so it does not matter whether the dependency callback runs at once or many
    // frames later.
    co_await engine::Until([] { return ThirdPartyInitializer::isBackendReady; });

    stage_ = 1;
    {
        auto& analytics = engine::sdk::ProductAnalytics::Current();
        analytics.Initialise(productAnalyticsToken_);
        // The same device identifier goes to attribution in the next stage, so both services know
        // the install by one id.
        analytics.Identify(engine::sdk::DeviceIdentity::UniqueIdentifier());
    }
    co_await engine::NextFrame{};

    stage_ = 2;
    // The user id is set ahead of stage 4, where attribution is initialised and started.
    engine::sdk::Attribution::Current().SetCustomerUserId(engine::sdk::DeviceIdentity::UniqueIdentifier());
    co_await engine::NextFrame{};

    stage_ = 3;
    // Set after product analytics has been initialised and identified, since waiting code may
    // start recording as soon as it sees the flag. Attribution is started one stage later.
    isAnalyticsReady = true;
    engine::Log::Info("[ThirdPartyInitializer] analytics ready");
    InitializeSocialSdk();
    co_await engine::NextFrame{};

    stage_ = 4;
    {
        auto& attribution = engine::sdk::Attribution::Current();
        attribution.Initialise(attributionDevKey_);
        attribution.Start();
    }
    co_await engine::NextFrame{};

    stage_ = 5;
    // The mediation calls are optional hooks; an unset one is skipped. Key and logging are set
    // before initialise.
    if (adMediation.setSdkKey) adMediation.setSdkKey(adMediationSdkKey_);
    if (adMediation.setVerboseLogging) adMediation.setVerboseLogging(true);
    // A new player's ads start when the first level is won.
    if (GlobalVariables::HighestUnlockedLevel >= 2 && adMediation.initialise) adMediation.initialise();
}

void ThirdPartyInitializer::CheckBackendDependencies() {
    // The callback may arrive after this component is gone; the reference then tests false and
    // nothing is done.
    engine::Ref<ThirdPartyInitializer> self(this);
    engine::sdk::MobileBackend::Current().CheckAndFixDependencies([self](engine::sdk::DependencyStatus status) {
        if (!self) return;
        // Any other status is logged and leaves isBackendReady unset, so LaunchRoutine keeps
        // waiting in stage 0.
        if (status == engine::sdk::DependencyStatus::Available) {
            self->InitializeBackend();
        } else {
            engine::Log::Error("[ThirdPartyInitializer] backend dependencies unresolved: " +
                               std::string(engine::sdk::DependencyStatusName(status)));
        }
    });
}

void ThirdPartyInitializer::InitializeBackend() {
    try {
        auto& backend = engine::sdk::MobileBackend::Current();
        backendApp_ = backend.DefaultApp();
        engine::Ref<ThirdPartyInitializer> self(this);
        // Both message handlers are registered before the backend is announced and before a token
        // is requested, so a token that arrives early finds its handler.
        backend.OnTokenReceived([self](std::string_view sender, std::string_view token) {
            if (self) self->OnTokenReceived(sender, token);
        });
        backend.OnMessageReceived([self](std::string_view sender, const engine::sdk::BackendMessage& message) {
            if (self) self->OnMessageReceived(sender, message);
        });
        engine::Log::Info("[ThirdPartyInitializer] backend app " + backendApp_.appId + " project " +
                          backendApp_.projectId);
        // Both flags are set before the event, so a listener that checks them during the event
        // already sees the backend as ready.
        isBackendReady = true;
        GlobalVariables::isBackendInitialized = true;
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_BACKEND_INITIALIZED);
        StartRoutine(GetTokenAsync());
        engine::Log::Error("Analytics init done");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[ThirdPartyInitializer] backend start failed: ") + error.what());
    }
}

// The token identifies this install to the messaging service: it is kept in memory and never logged.
void ThirdPartyInitializer::OnTokenReceived(std::string_view /*sender*/, std::string_view token) {
    engine::Log::Info("[ThirdPartyInitializer] messaging token received");
    GlobalVariables::Token = token;
    // Attribution receives the same token for its uninstall tracking, again each time a token
    // arrives.
    engine::sdk::Attribution::Current().UpdateUninstallToken(token);
}

void ThirdPartyInitializer::OnMessageReceived(std::string_view sender, const engine::sdk::BackendMessage& message) {
    // The log takes the sender and message id, not the content.
    engine::Log::Error("[ThirdPartyInitializer] message from " + std::string(sender) + " id " + message.messageId);
}

engine::Routine ThirdPartyInitializer::GetTokenAsync() {
    struct Request {
        bool done = false;
        bool received = false;
    };
    // Shared between the routine and the callback, so an answer that comes after the routine has
    // been destroyed still writes to live memory.
    auto request = std::make_shared<Request>();
    engine::sdk::MobileBackend::Current().RequestToken([request](std::optional<std::string> token) {
        request->done = true;
        request->received = token.has_value();
    });
    // The raw pointer stays valid during the wait because the routine itself holds `request`.
    Request* pending = request.get();
    co_await engine::Until([pending] { return pending->done; });
    // The token text is dropped here and only its presence is noted; OnTokenReceived is what
    // stores it.
    if (request->received) engine::Log::Info("[ThirdPartyInitializer] messaging token ready");
}

// Both paths end in ActivateApp: directly when the service is up, otherwise from the initialise
// callback. The done message can therefore appear before activation has happened.
void ThirdPartyInitializer::ActivateSocial(bool logDone) {
    auto& social = engine::sdk::Social::Current();
    if (social.IsInitialised()) {
        social.ActivateApp();
    } else {
        social.Initialise([] { engine::sdk::Social::Current().ActivateApp(); });
    }
    if (logDone) engine::Log::Info("[ThirdPartyInitializer] social start done");
}

void ThirdPartyInitializer::InitializeSocialSdk() {
    ActivateSocial(true);
}

// Returning to the foreground activates the social service again, without the log line that the
// launch writes.
void ThirdPartyInitializer::OnApplicationPause(bool paused) {
    // Services that never started (the backend failed) stay off.
    if (!paused && isAnalyticsReady) ActivateSocial(false);
}

}  // namespace Quillon
