/*
 * Bridges the content system's asynchronous start to a plain flag that PersistentSceneManager
 * polls before it goes on.
 */
#include "framework/launch/PreloadAddresableAssetInit.h"

#include "engine/content/ContentSystem.h"
#include "engine/time/Routine.h"
#include "framework/state/GlobalVariables.h"

namespace {

engine::Routine AwaitInitialisation(engine::content::Operation<engine::content::Nothing> initialisation,
                                    void (*completed)()) {
    // The operation is a by-value parameter and lives in the coroutine's frame, so the pointer
    // stays good across the wait.
    auto* watched = &initialisation;
    if (!initialisation.IsDone()) co_await engine::Until([watched] { return watched->IsDone(); });
    completed();
}

}  // namespace

void PreloadAddresableAssetInit::OnBeforeSplashScreenLoadRuntimeMethod() {
    if (started_) return;
    started_ = true;
    engine::StartTask({}, AwaitInitialisation(engine::content::ContentSystem::Initialize(), &OnCompleted));
}

void PreloadAddresableAssetInit::OnCompleted() {
    // Successful or not: the launch goes on with whatever content there is.
    Quillon::GlobalVariables::isAdressableInitlized = true;
}

void PreloadAddresableAssetInit::ResetForTests() {
    // Clears only the start guard; isAdressableInitlized keeps its value.
    started_ = false;
}
