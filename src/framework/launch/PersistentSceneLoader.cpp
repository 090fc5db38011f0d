/*
 * Runs a short routine that waits out the first frame before it looks for the manager, which gives
 * one already in the scene time to set its Instance in Awake.
 */
#include "framework/launch/PersistentSceneLoader.h"

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "framework/launch/PersistentSceneManager.h"

namespace Quillon {

void PersistentSceneLoader::Start() {
    StartRoutine(LoadPersistentScene());
}

engine::Routine PersistentSceneLoader::LoadPersistentScene() {
    co_await engine::EndOfFrame{};
    engine::device::Device::Current().multiTouch = false;
    if (!PersistentSceneManager::Instance) engine::SceneManager::LoadAdditive(kPersistentSceneName);
}

}  // namespace Quillon
