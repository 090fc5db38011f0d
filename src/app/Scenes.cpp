/*
 * Builds each scene in code, from a callback registered under the scene's name. RegisterScenes
 * itself makes no objects; they appear when the scene manager runs a callback. The init scene
 * receives the project settings, the persistent scene runs the start steps, and the home scene
 * sets up the canvas and the window manager.
 */
#include "app/Scenes.h"

#include "app/StartOrder.h"
#include "app/WindowMap.h"
#include "devtools/DevTools.h"
#include "economy/chests/ChestWindows.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/content/AdressableAssetLoader.h"
#include "framework/launch/HomeSceneEntryFlow.h"
#include "framework/launch/PersistentSceneLoader.h"
#include "framework/launch/PersistentSceneManager.h"
#include "framework/launch/QuillonAppStart.h"
#include "framework/project/ProjectAssetManager.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon::app {

namespace {

void BuildInitScene(std::shared_ptr<const ProjectAssetManager> projectAssetManager) {
    auto start = engine::Object::Create("QuillonAppStart");
    start->Add<QuillonAppStart>()->ProjectAssetManager = std::move(projectAssetManager);
    engine::Object::Create("PersistentSceneLoader")->Add<PersistentSceneLoader>();
}

void BuildPersistentScene() {
    engine::Object::Create("AdressableAssetLoader")->Add<Addressable::AdressableAssetLoader>();
    // The empty parent means the managers' objects hang under no other object. They are made
    // before PersistentSceneManager, so they exist by the time it is added.
    StartManagers({});
    engine::Object::Create("PersistentSceneManager")->Add<PersistentSceneManager>();
    // Gone as soon as it is made, unless this is the development build.
    DevTools::CreateDebugPanelHandler();
}

void BuildHomeScene() {
    auto canvas = engine::Object::Create("Canvas");
    canvas->Rect().Stretch();
    canvas->Add<engine::ui::Canvas>();
    auto windows = engine::Object::Create("ScreenManager");
    auto manager = windows->Add<ScreenManager>();
    // The manager gets its canvas and its window map before HomeSceneEntryFlow is added, so the
    // flow finds it ready to open windows.
    manager->m_CanvasParent = canvas;
    FillWindowMap(*manager);
    engine::Object::Create("HomeSceneEntryFlow")->Add<HomeSceneEntryFlow>();
    CreateChestManager();
}

}  // namespace

void RegisterScenes(std::shared_ptr<const ProjectAssetManager> projectAssetManager) {
    // The lambda holds its own shared pointer, so the project settings live as long as the
    // registration. Each build passes a copy on, and the move in BuildInitScene empties only that
    // copy.
    engine::SceneManager::Register(PersistentSceneManager::kInitSceneName,
                                   [projectAssetManager](engine::Scene&) { BuildInitScene(projectAssetManager); });
    engine::SceneManager::Register(PersistentSceneLoader::kPersistentSceneName,
                                   [](engine::Scene&) { BuildPersistentScene(); });
    engine::SceneManager::Register(PersistentSceneManager::kHomeSceneName, [](engine::Scene&) { BuildHomeScene(); });
}

}  // namespace Quillon::app
