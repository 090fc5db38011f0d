/*
 * Holds the process-wide attribution service, creating a local one on first use, and turns each
 * event's dictionary into one JSON line of a file that is itself obtained only when the first
 * event is sent.
 */
#include "engine/sdk/Attribution.h"

#include "engine/sdk/EventValues.h"
#include "engine/sdk/ServiceFiles.h"

namespace engine::sdk {

namespace {

std::unique_ptr<Attribution>& Slot() {
    static std::unique_ptr<Attribution> service;
    return service;
}

}  // namespace

Attribution& Attribution::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalAttribution>();
    return *service;
}

// Destroys the previous service, so references taken earlier from Current() dangle. After a null
// pointer, the next Current() builds a fresh local service.
void Attribution::SetCurrent(std::unique_ptr<Attribution> service) {
    Slot() = std::move(service);
}

LocalAttribution::LocalAttribution() = default;
LocalAttribution::~LocalAttribution() = default;

EventFile& LocalAttribution::Out() {
    if (!file_) file_ = OpenServiceFile("attribution.jsonl");
    return *file_;
}

void LocalAttribution::Initialise(std::string_view /*developerKey*/) {
    initialised_ = true;
}

void LocalAttribution::SendEvent(std::string_view name, const Dictionary& values) {
    Properties properties;
    for (const auto& [key, value] : values)
        properties.Set(key, value);
    Out().Append(name, properties.ToJson());
}

}  // namespace engine::sdk
