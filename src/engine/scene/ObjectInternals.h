#pragma once

// The engine's own view of the scene tree: the state the frame loop, the scenes and the objects share,
// and the steps of the life cycle that several of them run. Not for game code.

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Where the frame loop is; Idle between frames.
enum class FramePhase { Idle, Physics, Input, Start, Update, Tweens, Routines, LateUpdate, Layout, Draw, EndOfFrame };

struct WorldState {
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    Scene* active = nullptr;
    Scene* building = nullptr;  // a scene whose builder runs: parentless objects go there

    int constructionDepth = 0;
    std::vector<Ref<Component>> deferred;    // wait for the outermost Construction to close
    std::vector<Ref<Component>> startQueue;  // enabled, Start not yet run, in enable order

    // Destroyed this frame, freed at its end.
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<Scene>> deadScenes;

    // Clocks.
    double scaledTime = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    double fixedAccumulator = 0;
    bool inFrame = false;
    FramePhase phase = FramePhase::Idle;

    std::int64_t errorCount = 0;
    bool quitting = false;
};

class ObjectInternals {
public:
    static WorldState& State();
    // Drops every scene and object without running their hooks, and starts an empty "Main" scene.
    static void ResetScenes();

    // Where a parentless object goes now.
    static Scene& TargetScene();
    static Scene& NewScene(std::string name);

    // Awake (first time) and OnEnable for a component whose object is active, or held back while a
    // Construction is open.
    static void Wake(Component& component);
    // Awake and OnEnable for every component of a subtree that has just become active.
    static void ActivateTree(Object& object);
    // OnDisable, and the end of routines, for every component of a subtree that has just gone inactive.
    static void DeactivateTree(Object& object);
    // Runs the Start hooks that are due, in enable order.
    static void RunStarts();
    // Every started, active and enabled component of every scene, in tree order.
    static std::vector<Ref<Component>> LiveComponents(bool startedOnly);
    // The whole subtree is dead: every Ref into it goes false.
    static void MarkDeadTree(Object& object);
    // Resolves pending layout from the root down to `object`, itself included.
    static void ResolveLayout(const Object& object);
    // Resolves every pending layout of every scene.
    static void ResolveAllLayout();
    // Marks `object`, its ancestors and (when `below`) its descendants as needing layout.
    static void MarkLayoutDirty(Object& object, bool below);
    // Takes `object` out of its parent or scene and answers the owning pointer.
    static std::unique_ptr<Object> Detach(Object& object);
    static void SetSceneOfTree(Object& object, Scene* scene);
    static void Free();
};

// Written to standard error and counted; the frame goes on.
void ReportGameError(std::string_view where, std::string_view what);

}  // namespace engine
