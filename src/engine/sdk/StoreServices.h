#pragma once

// The app store's in-app review and in-app update interfaces as the game uses them: each is a two-step
// flow (request, then launch or start) whose steps complete in a later frame on the main thread. The
// stand-ins complete every step without an error and with nothing to show.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::sdk {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

struct ReviewInfo {
    std::string token;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;

    static StoreReview& Current();
    static void SetCurrent(std::unique_ptr<StoreReview> service);
};

class LocalStoreReview final : public StoreReview {
public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override;
};

struct AppUpdateInfo {
    bool updateAvailable = false;
};

struct AppUpdateOptions {
    bool immediate = true;
    bool allowAssetPackDeletion = false;
};

class AppUpdate {
public:
    virtual ~AppUpdate() = default;
    virtual void RequestUpdateInfo(std::function<void(bool ok, AppUpdateInfo)> done) = 0;
    virtual void StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options,
                             std::function<void(bool ok)> done) = 0;

    static AppUpdate& Current();
    static void SetCurrent(std::unique_ptr<AppUpdate> service);
};

class LocalAppUpdate final : public AppUpdate {
public:
    void RequestUpdateInfo(std::function<void(bool ok, AppUpdateInfo)> done) override;
    void StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options,
                     std::function<void(bool ok)> done) override;
};

}  // namespace engine::sdk
