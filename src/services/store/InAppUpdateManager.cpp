/*
 * Start sets off a chain of two routines: the first polls once a frame for the store's answer, and
 * only a successful answer leads on to the second, which polls in the same way until the update
 * flow reports back.
 */
#include "services/store/InAppUpdateManager.h"

#include <memory>
#include <optional>

namespace Quillon {

using engine::sdk::AppUpdate;
using engine::sdk::AppUpdateInfo;
using engine::sdk::AppUpdateOptions;

void InAppUpdateManager::Awake() {
    appUpdateManager = &AppUpdate::Current();
}

void InAppUpdateManager::Start() {
    StartRoutine(CheckForUpdate());
}

engine::Routine InAppUpdateManager::CheckForUpdate() {
    auto answer = std::make_shared<std::optional<std::pair<bool, AppUpdateInfo>>>();
    // The routine and the callback own the slot together, so a late answer still has somewhere
    // valid to go.
    appUpdateManager->RequestUpdateInfo([answer](bool ok, AppUpdateInfo info) { *answer = std::make_pair(ok, info); });
    while (!*answer)
        co_await engine::NextFrame{};
    if (!(*answer)->first) co_return;
    AppUpdateOptions options;
    options.immediate = true;
    options.allowAssetPackDeletion = false;
    auto info = (*answer)->second;
    auto update = StartImmediateUpdate(info, options);
    co_await update;
}

engine::Routine InAppUpdateManager::StartImmediateUpdate(AppUpdateInfo info, AppUpdateOptions options) {
    ++startRequests_;
    auto done = std::make_shared<bool>(false);
    // The flag is set whatever the result, so a failed flow ends the wait as well.
    appUpdateManager->StartUpdate(info, options, [done](bool) { *done = true; });
    while (!*done)
        co_await engine::NextFrame{};
}

}  // namespace Quillon
