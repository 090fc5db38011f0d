/*
 * Keeps two independent replaceable services, store review and app update, each in its own slot
 * and created as a local version on first use. The local versions answer through CallLater()
 * instead of inside the request, and keep no state, so a second step gives the same answer without
 * the first.
 */
#include "engine/sdk/StoreServices.h"

#include "engine/sdk/MainThread.h"

namespace engine::sdk {

namespace {

std::unique_ptr<StoreReview>& ReviewSlot() {
    static std::unique_ptr<StoreReview> service;
    return service;
}

std::unique_ptr<AppUpdate>& UpdateSlot() {
    static std::unique_ptr<AppUpdate> service;
    return service;
}

}  // namespace

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    // Reached only by a value outside the enumerators, such as a number cast to the type.
    return "Unknown";
}

StoreReview& StoreReview::Current() {
    auto& service = ReviewSlot();
    if (!service) service = std::make_unique<LocalStoreReview>();
    return *service;
}

void StoreReview::SetCurrent(std::unique_ptr<StoreReview> service) {
    ReviewSlot() = std::move(service);
}

void LocalStoreReview::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) {
    // Captures the callback but not the service, so replacing the service before the answer
    // arrives does no harm.
    CallLater([done = std::move(done)] {
        if (done) done(ReviewErrorCode::NoError, ReviewInfo{"local-review"});
    });
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void(ReviewErrorCode)> done) {
    CallLater([done = std::move(done)] {
        if (done) done(ReviewErrorCode::NoError);
    });
}

AppUpdate& AppUpdate::Current() {
    auto& service = UpdateSlot();
    if (!service) service = std::make_unique<LocalAppUpdate>();
    return *service;
}

void AppUpdate::SetCurrent(std::unique_ptr<AppUpdate> service) {
    UpdateSlot() = std::move(service);
}

void LocalAppUpdate::RequestUpdateInfo(std::function<void(bool ok, AppUpdateInfo)> done) {
    CallLater([done = std::move(done)] {
        // The request succeeds and reports no update; ok and updateAvailable are separate answers.
        if (done) done(true, AppUpdateInfo{false});
    });
}

void LocalAppUpdate::StartUpdate(const AppUpdateInfo& /*info*/, const AppUpdateOptions& /*options*/,
                                 std::function<void(bool ok)> done) {
    // No update is ever available here: the flow ends at once.
    CallLater([done = std::move(done)] {
        // True means the flow ended without an error, not that anything was installed.
        if (done) done(true);
    });
}

}  // namespace engine::sdk
