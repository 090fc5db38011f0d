#pragma once

// The social network's app SDK as the game uses it: initialise (with a completion that arrives in a later
// frame), activate the app, and log app events with a value to sum. The stand-in writes app events to
// analytics/social.jsonl in the data folder.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sdk/EventFile.h"

namespace engine::sdk {

class Social {
public:
    using Dictionary = std::map<std::string, std::string>;

    virtual ~Social() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, double valueToSum, const Dictionary& parameters) = 0;

    static Social& Current();
    static void SetCurrent(std::unique_ptr<Social> service);
};

class LocalSocial final : public Social {
public:
    LocalSocial();
    ~LocalSocial() override;

    bool IsInitialised() const override { return initialised_; }
    void Initialise(std::function<void()> done) override;
    void ActivateApp() override { ++activations_; }
    void LogAppEvent(std::string_view name, double valueToSum, const Dictionary& parameters) override;

    int Activations() const { return activations_; }

private:
    EventFile& Out();

    std::unique_ptr<EventFile> file_;
    bool initialised_ = false;
    int activations_ = 0;
};

}  // namespace engine::sdk
