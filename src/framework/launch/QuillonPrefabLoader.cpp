/*
 * Walks the list of template addresses in Start and creates the objects that no loaded scene holds
 * yet, comparing by name only.
 */
#include "framework/launch/QuillonPrefabLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace {

// Tests each root itself and then searches below it, for both the plain and the "(Clone)" name.
bool LiveObjectNamed(const std::string& name) {
    const std::string clone = name + "(Clone)";
    for (auto* scene : engine::SceneManager::Loaded())
        for (auto& root : scene->RootObjects()) {
            if (root->Name() == name || root->Name() == clone) return true;
            if (root->FindDeep(name) || root->FindDeep(clone)) return true;
        }
    return false;
}

// "managers/Audio" gives "Audio"; an address without a slash is used whole.
std::string TemplateName(const std::string& address) {
    auto slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

}  // namespace

void QuillonPrefabLoader::Awake() {
    engine::Log::Warning("QuillonPrefabLoader Awake");
}

void QuillonPrefabLoader::Start() {
    engine::Log::Warning("QuillonPrefabLoader Start");
    // The flag is static and so shared by all loaders: each one that starts takes it back to false
    // until its own list is done.
    finishedLoadingPrefabs = false;
    for (const auto& address : managerPrefabs) {
        const std::string name = TemplateName(address);
        if (LiveObjectNamed(name)) {
            engine::Log::Info(name + " already exists");
            continue;
        }
        engine::Templates::Instantiate(address);
    }
    finishedLoadingPrefabs = true;
}
