#pragma once

// The product-analytics service as the game uses it: initialise, identify the user, track events with a
// property object, set the user's profile and flush the queue. The stand-in keeps everything on the
// machine: tracked events and profile updates become lines of analytics/product.jsonl in the data folder.

#include <memory>
#include <string>
#include <string_view>

#include "engine/sdk/EventValues.h"

#include "engine/sdk/EventFile.h"

namespace engine::sdk {

class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;

    // `token` selects the project; the stand-in needs none and never writes it down.
    virtual void Initialise(std::string_view token) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Identify(std::string_view id) = 0;
    virtual std::string DistinctId() const = 0;
    virtual void Track(std::string_view name, const Properties& properties) = 0;
    virtual void PeopleSet(const Properties& properties) = 0;
    virtual void Flush() = 0;

    // The service the game uses; until one is installed, the local stand-in.
    static ProductAnalytics& Current();
    static void SetCurrent(std::unique_ptr<ProductAnalytics> service);
};

// Writes to analytics/product.jsonl: each event under its name, a profile update as "$people_set" and an
// identify as "$identify".
class LocalProductAnalytics final : public ProductAnalytics {
public:
    LocalProductAnalytics();
    ~LocalProductAnalytics() override;

    void Initialise(std::string_view token) override;
    bool IsInitialised() const override { return initialised_; }
    void Identify(std::string_view id) override;
    std::string DistinctId() const override { return distinctId_; }
    void Track(std::string_view name, const Properties& properties) override;
    void PeopleSet(const Properties& properties) override;
    void Flush() override;

    int FlushCount() const { return flushes_; }

private:
    EventFile& Out();

    std::unique_ptr<EventFile> file_;
    bool initialised_ = false;
    std::string distinctId_;
    int flushes_ = 0;
};

}  // namespace engine::sdk
