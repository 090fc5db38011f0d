#pragma once

// Scenes: named sets of root objects, loaded side by side. A scene is made by a builder registered
// under its name; loading calls the builder inside a Construction in a later frame, so a load always
// completes in a later frame than its request. One scene is active: objects created without a parent
// become its roots. The world starts with an empty active scene named "Main".

#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    const std::string& Name() const { return name_; }
    std::vector<Ref<Object>> RootObjects() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }
    bool IsLoaded() const { return loaded_; }

    ~Scene();

private:
    friend class Object;
    friend class SceneManager;
    friend class World;
    friend class ObjectInternals;
    explicit Scene(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    bool loaded_ = false;
};

class SceneManager {
public:
    // Fills a new scene: objects created without a parent while it runs become the scene's roots.
    using Builder = std::function<void(Scene&)>;
    using Notification = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Starts loading the scene `name` beside those loaded; `onLoaded` runs when it has, in a later frame,
    // after every Awake and OnEnable of the new scene and before its Start hooks. An unknown name is
    // reported on standard error and nothing loads.
    static void LoadAdditive(const std::string& name, std::function<void(Scene&)> onLoaded = {});
    // Replaces every loaded scene by a new one at once, built in this call, and makes it active: how the
    // program opens its first scene.
    static Scene& LoadSingle(const std::string& name);
    // Starts unloading the first loaded scene of that name: its objects are destroyed in a later frame.
    static void Unload(const std::string& name, std::function<void()> onUnloaded = {});

    static Scene* Active();
    static void SetActive(Scene& scene);
    // The first loaded scene of that name, or nullptr.
    static Scene* Find(const std::string& name);
    // The loaded scenes, in load order.
    static std::vector<Scene*> Loaded();

    // Notifications to every subscriber whose owner lives, after each load and each unload.
    static void OnLoaded(Ref<Trackable> owner, Notification handler);
    static void OnUnloaded(Ref<Trackable> owner, Notification handler);
    static void Unsubscribe(Ref<Trackable> owner);

    // The frame loop's: runs the loads and unloads asked for before this frame, in the order asked.
    static void ProcessRequests();
    // Forgets pending requests and subscribers (World::Reset); registered builders stay.
    static void Reset();
};

}  // namespace engine
