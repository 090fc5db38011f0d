/*
 * Answers backend requests on this machine. The dependency check and both token calls hand their
 * callback to CallLater() with its own copy of what it needs, so it runs in a later frame and not
 * inside the request. LogEvent() works at once instead, appending one JSON line to a file obtained
 * on the first event. Current() makes the local service on first use unless SetCurrent() has
 * installed another.
 */
#include "engine/sdk/MobileBackend.h"

#include <random>

#include "engine/sdk/MainThread.h"
#include "engine/sdk/ServiceFiles.h"

namespace engine::sdk {

namespace {

std::unique_ptr<MobileBackend>& Slot() {
    static std::unique_ptr<MobileBackend> service;
    return service;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

MobileBackend& MobileBackend::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalMobileBackend>();
    return *service;
}

// Answers already queued by the old service still arrive, since their callbacks hold no pointer to
// it.
void MobileBackend::SetCurrent(std::unique_ptr<MobileBackend> service) {
    Slot() = std::move(service);
}

LocalMobileBackend::LocalMobileBackend() = default;
LocalMobileBackend::~LocalMobileBackend() = default;

EventFile& LocalMobileBackend::Out() {
    if (!file_) file_ = OpenServiceFile("backend.jsonl");
    return *file_;
}

// The callback must hold a function, as it is called without a check.
void LocalMobileBackend::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    CallLater([done = std::move(done)] { done(DependencyStatus::Available); });
}

BackendAppInfo LocalMobileBackend::DefaultApp() {
    return {"local-app", "lumo-puzzle-local"};
}

// The token only lives in memory: it would let anyone message this install.
const std::string& LocalMobileBackend::Token() {
    // An empty string means no token has been made yet; later calls return the same 64 digits, so
    // both token calls report the same one.
    if (token_.empty()) {
        std::random_device device;
        std::uniform_int_distribution<int> digit(0, 15);
        token_.assign(64, '0');
        for (auto& c : token_)
            c = "0123456789abcdef"[digit(device)];
    }
    return token_;
}

void LocalMobileBackend::OnTokenReceived(TokenHandler handler) {
    tokenHandler_ = std::move(handler);
    // A registered install is told its token soon after it asks for notifications.
    CallLater([handler = tokenHandler_, token = Token()] {
        // This is the handler as it was at registration: a later OnTokenReceived() neither cancels
        // nor redirects the call, and an empty handler is skipped.
        if (handler) handler("local-messaging", token);
    });
}

void LocalMobileBackend::RequestToken(std::function<void(std::optional<std::string>)> done) {
    CallLater([done = std::move(done), token = Token()] { done(token); });
}

void LocalMobileBackend::LogEvent(std::string_view name, const ParameterArray& parameters) {
    Out().Append(name, ToJson(parameters));
}

}  // namespace engine::sdk
