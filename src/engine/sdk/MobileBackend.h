#pragma once

// The mobile backend as the game uses it: a dependency check, the default app's identifiers, push
// messaging (token and message notifications, a token request) and its analytics' event log. Every answer
// arrives on the main thread in a later frame. The stand-in's check always succeeds, its token is made on
// the machine, and logged events become lines of analytics/backend.jsonl in the data folder.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/EventValues.h"

#include "engine/sdk/EventFile.h"

namespace engine::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

struct BackendAppInfo {
    std::string appId;
    std::string projectId;
};

struct BackendMessage {
    std::string from;
    std::string messageId;
};

class MobileBackend {
public:
    using TokenHandler = std::function<void(std::string_view sender, std::string_view token)>;
    using MessageHandler = std::function<void(std::string_view sender, const BackendMessage& message)>;

    virtual ~MobileBackend() = default;

    virtual void SetLogLevelErrorsOnly() = 0;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Throws when the app cannot be made.
    virtual BackendAppInfo DefaultApp() = 0;
    virtual void OnTokenReceived(TokenHandler handler) = 0;
    virtual void OnMessageReceived(MessageHandler handler) = 0;
    // Nothing when the request fails.
    virtual void RequestToken(std::function<void(std::optional<std::string>)> done) = 0;
    virtual void LogEvent(std::string_view name, const ParameterArray& parameters) = 0;

    static MobileBackend& Current();
    static void SetCurrent(std::unique_ptr<MobileBackend> service);
};

class LocalMobileBackend final : public MobileBackend {
public:
    LocalMobileBackend();
    ~LocalMobileBackend() override;

    void SetLogLevelErrorsOnly() override {}
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    BackendAppInfo DefaultApp() override;
    void OnTokenReceived(TokenHandler handler) override;
    void OnMessageReceived(MessageHandler handler) override { messageHandler_ = std::move(handler); }
    void RequestToken(std::function<void(std::optional<std::string>)> done) override;
    void LogEvent(std::string_view name, const ParameterArray& parameters) override;

private:
    const std::string& Token();

    EventFile& Out();

    std::unique_ptr<EventFile> file_;
    TokenHandler tokenHandler_;
    MessageHandler messageHandler_;
    std::string token_;
};

}  // namespace engine::sdk
