/*
 * Maps names to scene builders and carries out loading and unloading. LoadAdditive and Unload only
 * queue a request, which ProcessRequests carries out once a later frame has begun; LoadSingle
 * replaces the loaded scenes at once. Both ways of loading go through Build, which makes the scene
 * the target for parentless objects while its builder runs, and then set loaded_ and notify
 * subscribers. Unloaded scenes pass to deadScenes and are freed by ObjectInternals::Free, not on
 * the spot.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/ObjectInternals.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

// Shares the owner's Lifetime, not the owner itself, so a subscription does not keep its owner in
// memory and can still tell when it has died.
struct Subscriber {
    std::shared_ptr<Lifetime> owner;  // null: no owner, never dropped
    SceneManager::Notification handler;
    bool Alive() const { return !owner || owner->alive; }
};

struct Request {
    bool load;
    std::string name;
    std::function<void(Scene&)> onLoaded;
    std::function<void()> onUnloaded;
    std::int64_t frame;  // requested during or after this frame
};

struct SceneRegistry {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<Request> requests;
    std::vector<Subscriber> loaded;
    std::vector<Subscriber> unloaded;
};

SceneRegistry& Registry() {
    static SceneRegistry& registry = *new SceneRegistry;  // outlives every static that may use it
    return registry;
}

void Notify(std::vector<Subscriber>& list, Scene& scene) {
    // Handlers may subscribe or unsubscribe while they run, which would upset a loop over the list
    // itself. A handler added now is first called at the next notification, and one removed now
    // still gets this call while its owner lives.
    auto copy = list;
    // Tested right before each call, since an earlier handler may have destroyed this owner.
    for (auto& subscriber : copy)
        if (subscriber.Alive()) World::Guard("scene notification", [&] { subscriber.handler(scene); });
    std::erase_if(list, [](const Subscriber& s) { return !s.Alive(); });
}

Scene& Build(const std::string& name) {
    auto& state = ObjectInternals::State();
    Scene& scene = ObjectInternals::NewScene(name);
    // Remembered so that a build started from inside another builder hands parentless objects back
    // to the outer scene when it ends.
    Scene* outer = state.building;
    state.building = &scene;
    {
        // Holds back Awake and OnEnable until the builder has finished, so hooks find the
        // references it sets in place.
        Construction construction;
        World::Guard("building scene " + name, [&] { Registry().builders.at(name)(scene); });
        state.building = outer;
    }
    return scene;
}

}  // namespace

Scene::~Scene() = default;

std::vector<Ref<Object>> Scene::RootObjects() const {
    // A list of Refs apart from roots_, so callers can destroy the roots while looping over it.
    std::vector<Ref<Object>> roots;
    for (auto& root : roots_)
        if (root->IsAlive()) roots.emplace_back(root.get());
    return roots;
}

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    Registry().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Registry().builders.contains(name);
}

void SceneManager::LoadAdditive(const std::string& name, std::function<void(Scene&)> onLoaded) {
    // The name is checked at once, so the error is reported at the call and Build can rely on the
    // builder being there.
    if (!IsRegistered(name)) {
        ReportGameError("LoadAdditive", "there is no scene named " + name);
        return;
    }
    Registry().requests.push_back({true, name, std::move(onLoaded), {}, ObjectInternals::State().frameCount});
}

void SceneManager::Unload(const std::string& name, std::function<void()> onUnloaded) {
    // The name is not checked here: the scene may still be waiting in the queue to be loaded.
    // ProcessRequests reports it if no loaded scene has the name by then.
    Registry().requests.push_back({false, name, {}, std::move(onUnloaded), ObjectInternals::State().frameCount});
}

Scene& SceneManager::LoadSingle(const std::string& name) {
    // Throws before anything is changed, so an unknown name leaves the current scenes as they
    // were.
    if (!IsRegistered(name)) throw std::out_of_range("there is no scene named " + name);
    auto& state = ObjectInternals::State();
    // Taken out of the list first, so Find no longer returns the old scenes to OnDestroy hooks
    // that run below.
    auto old = std::move(state.scenes);
    state.scenes.clear();
    for (auto& scene : old) {
        for (auto& root : scene->RootObjects())
            Object::Destroy(root);
        scene->loaded_ = false;
        // Kept until Free, so a Scene pointer taken earlier in the frame still points to valid
        // memory until then.
        state.deadScenes.push_back(std::move(scene));
    }
    Scene& scene = Build(name);
    state.active = &scene;
    scene.loaded_ = true;
    Notify(Registry().loaded, scene);
    return scene;
}

Scene* SceneManager::Active() {
    return ObjectInternals::State().active;
}

void SceneManager::SetActive(Scene& scene) {
    // Ignores a scene that is still being built or has been unloaded, since loaded_ is false for
    // both.
    if (scene.loaded_) ObjectInternals::State().active = &scene;
}

Scene* SceneManager::Find(const std::string& name) {
    // Several loaded scenes may share a name; the one loaded first is returned.
    for (auto& scene : ObjectInternals::State().scenes)
        if (scene->loaded_ && scene->name_ == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::Loaded() {
    std::vector<Scene*> result;
    for (auto& scene : ObjectInternals::State().scenes)
        if (scene->loaded_) result.push_back(scene.get());
    return result;
}

void SceneManager::OnLoaded(Ref<Trackable> owner, Notification handler) {
    Registry().loaded.push_back({owner.RawLifetime(), std::move(handler)});
}

void SceneManager::OnUnloaded(Ref<Trackable> owner, Notification handler) {
    Registry().unloaded.push_back({owner.RawLifetime(), std::move(handler)});
}

void SceneManager::Unsubscribe(Ref<Trackable> owner) {
    // Compares lifetimes, so it also works after the owner has died. An empty Ref has a null
    // lifetime and matches every subscriber without an owner.
    auto same = [&](const Subscriber& s) { return s.owner == owner.RawLifetime(); };
    std::erase_if(Registry().loaded, same);
    std::erase_if(Registry().unloaded, same);
}

void SceneManager::ProcessRequests() {
    auto& state = ObjectInternals::State();
    auto& requests = Registry().requests;
    // Due requests are moved out before any runs, because builders and callbacks may queue more
    // and so change the list.
    std::vector<Request> due;
    std::erase_if(requests, [&](Request& r) {
        // A request made in frame 10 stays queued until frameCount is at least 11.
        if (r.frame >= state.frameCount) return false;
        due.push_back(std::move(r));
        return true;
    });
    for (auto& request : due) {
        if (request.load) {
            Scene& scene = Build(request.name);
            // Set before the callbacks, so that Find returns the scene and SetActive accepts it
            // there. Loading this way leaves the active scene as it is.
            scene.loaded_ = true;
            if (request.onLoaded) World::Guard("scene loaded", [&] { request.onLoaded(scene); });
            Notify(Registry().loaded, scene);
            continue;
        }
        Scene* scene = SceneManager::Find(request.name);
        if (!scene) {
            ReportGameError("Unload", "no loaded scene is named " + request.name);
            continue;
        }
        // The scene is still listed and loaded at this point, so OnDestroy hooks can look it up by
        // name.
        for (auto& root : scene->RootObjects())
            Object::Destroy(root);
        scene->loaded_ = false;
        auto found = std::find_if(state.scenes.begin(), state.scenes.end(), [&](auto& s) { return s.get() == scene; });
        // Holds the scene through the notifications below, whose handlers receive a reference to
        // it.
        auto owned = std::move(*found);
        state.scenes.erase(found);
        // When the active scene goes, the earliest loaded one that remains takes its place.
        if (state.active == scene) {
            state.active = nullptr;
            for (auto& other : state.scenes)
                if (other->loaded_) {
                    state.active = other.get();
                    break;
                }
            if (!state.active) {
                // The world always has a scene for new objects to go to.
                Scene& fresh = ObjectInternals::NewScene("Main");
                fresh.loaded_ = true;
                state.active = &fresh;
            }
        }
        Notify(Registry().unloaded, *scene);
        if (request.onUnloaded) World::Guard("scene unloaded", request.onUnloaded);
        state.deadScenes.push_back(std::move(owned));
    }
}

void SceneManager::Reset() {
    // Builders stay registered; only waiting requests and subscriptions are dropped, those without
    // an owner included.
    Registry().requests.clear();
    Registry().loaded.clear();
    Registry().unloaded.clear();
}

}  // namespace engine
