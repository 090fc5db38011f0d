#pragma once

// Asks the store once per launch for the app's update information and then starts its immediate update
// flow. Nothing calls it and it raises nothing; a failed request ends the check silently.

#include "engine/scene/Object.h"
#include "engine/sdk/StoreServices.h"
#include "engine/time/Routine.h"

namespace Quillon {

class InAppUpdateManager : public engine::Component {
public:
    engine::sdk::AppUpdate* appUpdateManager = nullptr;

    // Start requests made, for tests.
    int StartRequests() const { return startRequests_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine CheckForUpdate();
    engine::Routine StartImmediateUpdate(engine::sdk::AppUpdateInfo info, engine::sdk::AppUpdateOptions options);
    int startRequests_ = 0;
};

}  // namespace Quillon
