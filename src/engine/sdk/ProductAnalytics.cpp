/*
 * Hands the game one replaceable analytics service, by default a local one that appends
 * identifies, events and profile updates as JSON to an event file. Current() creates it on first
 * use; SetCurrent() destroys what it replaces, so a reference obtained earlier must not be used
 * afterwards. Flush() only counts its calls, since lines go to the file object as they are
 * tracked.
 */
#include "engine/sdk/ProductAnalytics.h"

#include "engine/sdk/ServiceFiles.h"

namespace engine::sdk {

namespace {

std::unique_ptr<ProductAnalytics>& Slot() {
    static std::unique_ptr<ProductAnalytics> service;
    return service;
}

}  // namespace

ProductAnalytics& ProductAnalytics::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalProductAnalytics>();
    return *service;
}

void ProductAnalytics::SetCurrent(std::unique_ptr<ProductAnalytics> service) {
    // A null service empties the slot, and the next Current() builds a fresh local one.
    Slot() = std::move(service);
}

LocalProductAnalytics::LocalProductAnalytics() = default;
LocalProductAnalytics::~LocalProductAnalytics() = default;

EventFile& LocalProductAnalytics::Out() {
    if (!file_) file_ = OpenServiceFile("product.jsonl");
    return *file_;
}

void LocalProductAnalytics::Initialise(std::string_view /*token*/) {
    initialised_ = true;
}

void LocalProductAnalytics::Identify(std::string_view id) {
    distinctId_ = id;
    Properties properties;
    properties.Set("distinct_id", std::string(id));
    Out().Append("$identify", properties.ToJson());
}

void LocalProductAnalytics::Track(std::string_view name, const Properties& properties) {
    Out().Append(name, properties.ToJson());
}

void LocalProductAnalytics::PeopleSet(const Properties& properties) {
    Out().Append("$people_set", properties.ToJson());
}

void LocalProductAnalytics::Flush() {
    ++flushes_;
}

}  // namespace engine::sdk
