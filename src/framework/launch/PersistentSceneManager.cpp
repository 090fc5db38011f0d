/*
 * Drives the launch as one routine with two waits: first for the content system, then for the
 * asset loader. The flags it polls are set elsewhere, among them the one from
 * PreloadAddresableAssetInit. Loading the home scene ends the routine, and the scene callbacks
 * then finish the handover from the first scene.
 */
#include "framework/launch/PersistentSceneManager.h"

#include <algorithm>

#include "framework/content/AdressableAssetLoader.h"
#include "framework/loading/UiLoadingScreen.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {

namespace {

bool ContentSystemReady() {
    return GlobalVariables::isAdressableInitlized;
}

// Looks the loader up on every poll, so a loader that appears late is still noticed; while there
// is none the answer is no.
bool ContentStartUpDone() {
    auto loader = Addressable::AdressableAssetLoader::Instance;
    return loader && loader->IsDownloadingCompleted;
}

}  // namespace

void PersistentSceneManager::Awake() {
    Instance = this;
}

void PersistentSceneManager::OnDestroy() {
    // Clears the reference only if it still points here, so a newer manager's registration
    // survives the end of an older one.
    if (Instance.Get() == this) Instance.Reset();
}

void PersistentSceneManager::OnEnable() {
    // The callbacks capture this, so OnDisable has to unsubscribe before the object can go away.
    engine::SceneManager::OnLoaded(this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
    engine::SceneManager::OnUnloaded(this, [this](engine::Scene& scene) { OnSceneUnloaded(scene); });
}

void PersistentSceneManager::OnDisable() {
    engine::SceneManager::Unsubscribe(this);
}

void PersistentSceneManager::Start() {
    StartRoutine(StartSequence());
}

engine::Routine PersistentSceneManager::StartSequence() {
    if (auto overlay = UiLoadingScreen::Instance) overlay->ShowLoading(1.5f, UiLoadingScreen::LoadingState::Quotes);
    co_await engine::Until(&ContentSystemReady);
    auto loader = Addressable::AdressableAssetLoader::Instance;
    // The routine runs on the loader rather than here; its result is seen only through the wait
    // below.
    if (loader) loader->StartRoutine(loader->InitAdressableAsset());
    co_await engine::Until(&ContentStartUpDone);
    loader = Addressable::AdressableAssetLoader::Instance;
    // The preload is started but not awaited: it gets a head start of one second, and may still be
    // running when the home scene loads.
    if (loader) loader->StartRoutine(loader->LoadAllAssetsByKey());
    co_await engine::WaitForSeconds{1};
    LoadMainMenu();
}

void PersistentSceneManager::LoadMainMenu() {
    engine::SceneManager::LoadAdditive(kHomeSceneName);
}

std::vector<std::string> PersistentSceneManager::GetAllActiveSceneName() {
    std::vector<std::string> names;
    for (auto* scene : engine::SceneManager::Loaded())
        names.push_back(scene->Name());
    return names;
}

void PersistentSceneManager::OnSceneLoaded(engine::Scene& scene) {
    if (scene.Name() == kHomeSceneName) {
        auto names = GetAllActiveSceneName();
        if (std::find(names.begin(), names.end(), kInitSceneName) != names.end())
            engine::SceneManager::Unload(kInitSceneName);
        engine::SceneManager::SetActive(scene);
    }
    // Holds the name of the scene loaded last, whether or not it was made active.
    currentActiveSceneName = scene.Name();
}

void PersistentSceneManager::OnSceneUnloaded(engine::Scene& /*scene*/) {}

}  // namespace Quillon
