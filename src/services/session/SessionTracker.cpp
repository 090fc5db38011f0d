/*
 * Numbers the launch in Awake, keeps the session id and start time in static state, and reports
 * install and session start through the analytics facade. The number is settled and saved at once,
 * but the reports run as routines that wait for services that start later. Returning from a pause
 * renews the id and start time and leaves the launch number as it is.
 */
#include "services/session/SessionTracker.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/DeviceIdentity.h"
#include "engine/sdk/ProductAnalytics.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Time.h"
#include "framework/launch/PersistentSceneManager.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/utils/QuillonUtils.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/startup/ThirdPartyInitializer.h"

namespace Quillon {

namespace {

// The world's own first scene stands for the start-up scene where no scene order is set up (tests).
bool ActiveSceneIsFirst() {
    auto* scene = engine::SceneManager::Active();
    return !scene || scene->Name() == PersistentSceneManager::kInitSceneName || scene->Name() == "Main";
}

}  // namespace

void SessionTracker::UpdateSessionId() {
    // An id in use is kept, so a caller that wants a new session must clear SessionId first, as
    // OnApplicationPause does.
    if (!SessionId.empty()) return;
    SessionId = engine::sdk::DeviceIdentity::UniqueIdentifier() + "_" + std::to_string(QuillonUtils::GetEpochTime());
    SessionStartTime = QuillonUtils::GetEpochTime();
}

void SessionTracker::SaveSessionNumber() {
    if (!engine::PreferenceStore::HasShared()) return;
    auto& store = engine::PreferenceStore::Shared();
    store.SetInt(kSessionNumberKey, SessionNumber);
    // A failed write is logged and the launch goes on; SessionNumber in memory is already set.
    try {
        store.Save();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[SessionTracker] ") + error.what());
    }
}

void SessionTracker::Awake() {
    // A second tracker would number the launch again: it goes at once and does nothing more.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(GetObjectRef());
        return;
    }
    instance = this;
    // The function reads the static when called, so it gives the number settled further down, not
    // the one at this point.
    PlayerDataManager::sessionNumber = [] { return SessionTracker::SessionNumber; };
    engine::Time::SetTimeScale(1);

    // Outside the start-up scene no id is made and no number is counted or stored here; the rest
    // of Awake still runs.
    bool firstScene = isFirstScene ? isFirstScene() : ActiveSceneIsFirst();
    bool firstLaunch = false;
    if (firstScene) {
        UpdateSessionId();
        bool hasStored =
            engine::PreferenceStore::HasShared() && engine::PreferenceStore::Shared().HasKey(kSessionNumberKey);
        if (hasStored) {
            int stored = engine::PreferenceStore::Shared().GetInt(kSessionNumberKey, 0);
            // A negative stored number counts as 0, so -3 gives 1 and 7 gives 8. The largest int
            // is kept as it is, because adding 1 would overflow.
            SessionNumber = stored < std::numeric_limits<std::int32_t>::max() ? std::max(stored, 0) + 1 : stored;
        } else {
            SessionNumber = 1;
            // A missing key is what marks the first launch. The save below creates that key, so
            // the decision has to be taken before it.
            firstLaunch = true;
        }
        SaveSessionNumber();
        if (firstLaunch) StartRoutine(InstallRoutine());
    }

    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::main_menu_session_counter, 0);
    StartRoutine(SessionStartRoutine());
    engine::Log::Info("[SessionTracker] session number " + std::to_string(SessionNumber));
}

// A duplicate tracker passes here too; the comparison keeps it from clearing the reference to the
// live one.
void SessionTracker::OnDestroy() {
    StopAllRoutines();
    if (instance.Get() == this) instance.Reset();
}

engine::Routine SessionTracker::InstallRoutine() {
    co_await engine::Until([] { return ThirdPartyInitializer::isAnalyticsReady; });
    if (auto facade = AllAnalyticsManager::instance) facade->RecordInstall();
}

// Waits for the player data as well as analytics, unlike the install report, which needs analytics
// alone.
engine::Routine SessionTracker::SessionStartRoutine() {
    co_await engine::Until(
        [] { return ThirdPartyInitializer::isAnalyticsReady && PlayerDataManager::m_isPlayerDataLoaded; });
    if (auto facade = AllAnalyticsManager::instance) facade->RecordSessionStart();
}

void SessionTracker::OnApplicationPause(bool paused) {
    if (!paused) {
        // Clearing the id forces a new one. On a pause the old id stays, so the facade is told of
        // the pause under the session that is ending.
        SessionId.clear();
        UpdateSessionId();
    }
    if (auto facade = AllAnalyticsManager::instance) facade->SessionTrackerApplicationPause(paused);
}

void SessionTracker::OnApplicationQuit() {
    engine::Log::Info("[SessionTracker] quit");
}

}  // namespace Quillon
