#pragma once

// The install-attribution service as the game uses it: a customer user id, initialisation with the
// developer key, start, the uninstall-tracking token and events with a text dictionary. The stand-in
// writes events to analytics/attribution.jsonl in the data folder; keys and tokens are never written.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sdk/EventFile.h"

namespace engine::sdk {

class Attribution {
public:
    using Dictionary = std::map<std::string, std::string>;

    virtual ~Attribution() = default;

    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void Initialise(std::string_view developerKey) = 0;
    virtual void Start() = 0;
    virtual void UpdateUninstallToken(std::string_view token) = 0;
    virtual void SendEvent(std::string_view name, const Dictionary& values) = 0;

    static Attribution& Current();
    static void SetCurrent(std::unique_ptr<Attribution> service);
};

class LocalAttribution final : public Attribution {
public:
    LocalAttribution();
    ~LocalAttribution() override;

    void SetCustomerUserId(std::string_view id) override { customerUserId_ = id; }
    void Initialise(std::string_view developerKey) override;
    void Start() override { started_ = true; }
    void UpdateUninstallToken(std::string_view /*token*/) override { hasUninstallToken_ = true; }
    void SendEvent(std::string_view name, const Dictionary& values) override;

    const std::string& CustomerUserId() const { return customerUserId_; }
    bool Started() const { return started_; }
    bool HasUninstallToken() const { return hasUninstallToken_; }

private:
    EventFile& Out();

    std::unique_ptr<EventFile> file_;
    std::string customerUserId_;
    bool initialised_ = false;
    bool started_ = false;
    bool hasUninstallToken_ = false;
};

}  // namespace engine::sdk
