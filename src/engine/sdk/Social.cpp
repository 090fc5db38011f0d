/*
 * Hands the game one replaceable social service, whose local version finishes initialising in a
 * deferred call and appends app events to an event file opened on first use. Events are written
 * whether or not initialisation has completed.
 */
#include "engine/sdk/Social.h"

#include "engine/sdk/EventValues.h"
#include "engine/sdk/MainThread.h"
#include "engine/sdk/ServiceFiles.h"

namespace engine::sdk {

namespace {

std::unique_ptr<Social>& Slot() {
    static std::unique_ptr<Social> service;
    return service;
}

}  // namespace

Social& Social::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalSocial>();
    return *service;
}

void Social::SetCurrent(std::unique_ptr<Social> service) {
    Slot() = std::move(service);
}

LocalSocial::LocalSocial() = default;
LocalSocial::~LocalSocial() = default;

EventFile& LocalSocial::Out() {
    if (!file_) file_ = OpenServiceFile("social.jsonl");
    return *file_;
}

void LocalSocial::Initialise(std::function<void()> done) {
    // The completion finds the service through Current(): a service replaced meanwhile is not touched.
    CallLater([this, done = std::move(done)] {
        // Compares addresses and reads no member, since this service may already be destroyed. It
        // also means that an instance outside the slot does not become initialised and its done is
        // not called.
        if (Slot().get() != this) return;
        initialised_ = true;
        if (done) done();
    });
}

void LocalSocial::LogAppEvent(std::string_view name, double valueToSum, const Dictionary& parameters) {
    Properties properties;
    properties.Set("valueToSum", valueToSum);
    for (const auto& [key, value] : parameters)
        properties.Set(key, value);
    Out().Append(name, properties.ToJson());
}

}  // namespace engine::sdk
