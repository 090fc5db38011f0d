/*
 * Keeps the one WorldState and runs the life cycle steps on whole subtrees. ActivateTree and
 * DeactivateTree gather weak Refs first and call hooks afterwards, because a hook may add, move or
 * destroy objects under a running loop. Death has two stages: MarkDeadTree turns the Refs false
 * while the memory stays, and Free later releases what the dead lists own. Layout works by flags:
 * MarkLayoutDirty sets them up and, if asked, down the tree, and ResolveLayout clears them from
 * the root towards the object being read.
 */
#include "engine/scene/ObjectInternals.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <string>

namespace engine {

WorldState& ObjectInternals::State() {
    // Never freed: nothing may run hooks or free game objects while the program's statics unwind.
    static WorldState& state = *new WorldState;
    // Tested on every call, so the first use and the first call after ResetScenes has cleared
    // `active` both get a loaded "Main" scene.
    if (!state.active) {
        state.scenes.push_back(std::unique_ptr<Scene>(new Scene("Main")));
        state.active = state.scenes.back().get();
        state.active->loaded_ = true;
    }
    return state;
}

void ObjectInternals::ResetScenes() {
    auto& state = State();
    // Everything is marked dead before anything is freed, so a destructor that tests a Ref to
    // another object sees false, whatever the order of freeing.
    for (auto& scene : state.scenes)
        for (auto& root : scene->roots_)
            MarkDeadTree(*root);
    state.deferred.clear();
    state.startQueue.clear();
    // The scenes move to a local first. A component destructor that reaches State() while they are
    // being freed then adds "Main" to a separate list, not to the one being emptied.
    auto scenes = std::move(state.scenes);
    state.scenes.clear();
    state.active = nullptr;
    state.building = nullptr;
    state.constructionDepth = 0;
    scenes.clear();
    Free();
    State();
}

Scene& ObjectInternals::TargetScene() {
    auto& state = State();
    return state.building ? *state.building : *state.active;
}

Scene& ObjectInternals::NewScene(std::string name) {
    auto& state = State();
    state.scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name))));
    return *state.scenes.back();
}

void ObjectInternals::Wake(Component& component) {
    auto& state = State();
    // Held as a weak Ref, so a component destroyed before the Construction closes leaves only an
    // entry that tests false.
    if (state.constructionDepth > 0) {
        state.deferred.emplace_back(&component);
        return;
    }
    Object* object = component.object_;
    if (!component.IsAlive() || !object || object->destroying_ || !object->ActiveInHierarchy()) return;
    component.RunAwake();
    // Awake is game code and may have destroyed or disabled this component or deactivated its
    // object, so the conditions are tested again before OnEnable.
    if (component.IsAlive() && component.enabled_ && object->ActiveInHierarchy()) component.RunEnable();
}

void ObjectInternals::ActivateTree(Object& object) {
    std::vector<Ref<Component>> components;
    std::function<void(Object&)> collect = [&](Object& node) {
        // An inactive node cuts off its whole branch, since nothing below it has become active.
        if (!node.activeSelf_) return;
        for (auto& component : node.components_)
            components.emplace_back(component.get());
        for (auto& child : node.children_)
            collect(*child);
    };
    collect(object);
    for (auto& component : components)
        if (component) Wake(*component);
}

void ObjectInternals::DeactivateTree(Object& object) {
    std::vector<Ref<Component>> components;
    std::function<void(Object&)> collect = [&](Object& node) {
        // The top object's own flag is already false when it has just been switched off, so it is
        // let through by identity. With A just switched off, B active below it and C inactive
        // below B, the components of A and B are disabled; C's were inactive before and are left
        // out.
        if (node.activeSelf_ || &node == &object)
            for (auto& component : node.components_)
                components.emplace_back(component.get());
        if (!node.activeSelf_ && &node != &object) return;
        for (auto& child : node.children_)
            collect(*child);
    };
    collect(object);
    for (auto& component : components) {
        if (!component) continue;
        component->RunDisable();
        scheduler::StopRoutinesOf(component.Get());
    }
}

void ObjectInternals::RunStarts() {
    auto& state = State();
    // Starts may enable more components; theirs run in the same pass, after these.
    for (std::size_t i = 0; i < state.startQueue.size(); ++i) {
        // A copy, and a loop by index: a Start hook can append to the queue, which may move its
        // storage and would invalidate a reference or iterator.
        Ref<Component> component = state.startQueue[i];
        // Skips entries whose component was destroyed or disabled after it was queued, or has
        // started already.
        if (component && component->enabledHookRan_ && !component->started_) component->RunStart();
    }
    state.startQueue.clear();
}

// The answer is a snapshot. A hook run for one entry may destroy a later one, so callers must test
// each Ref before using it.
std::vector<Ref<Component>> ObjectInternals::LiveComponents(bool startedOnly) {
    std::vector<Ref<Component>> result;
    std::function<void(Object&)> collect = [&](Object& node) {
        if (!node.activeSelf_) return;
        for (auto& component : node.components_)
            if (component->enabled_ && component->enabledHookRan_ && (!startedOnly || component->started_))
                result.emplace_back(component.get());
        for (auto& child : node.children_)
            collect(*child);
    };
    for (auto& scene : State().scenes)
        for (auto& root : scene->roots_)
            collect(*root);
    return result;
}

void ObjectInternals::MarkDeadTree(Object& object) {
    // Besides the Refs going false, this flag makes Wake turn away components of the dying object.
    object.destroying_ = true;
    object.MarkDead();
    for (auto& component : object.components_)
        component->MarkDead();
    for (auto& child : object.children_)
        MarkDeadTree(*child);
}

void ObjectInternals::ResolveLayout(const Object& target) {
    // Top-down: a group sizes its children before their own groups place theirs.
    const Object* chain[64];
    int depth = 0;
    // The chain is filled from the target upwards and then read backwards, so the root comes
    // first. It holds 64 nodes at most; ancestors beyond that are not resolved by this call.
    for (const Object* node = &target; node && depth < 64; node = node->parent_)
        chain[depth++] = node;
    for (int i = depth - 1; i >= 0; --i) {
        Object& node = const_cast<Object&>(*chain[i]);
        // ApplyLayout reads and writes rectangles, and those reads resolve again. Without the
        // applyingLayout_ test, a group would re-enter itself without end.
        if (!node.layoutDirty_ || node.applyingLayout_) continue;
        node.applyingLayout_ = true;
        for (std::size_t c = 0; c < node.components_.size(); ++c) {
            Component* component = node.components_[c].get();
            if (component->IsActiveAndEnabled() && component->ControlsLayout())
                World::Guard("ApplyLayout", [component] { component->ApplyLayout(); });
        }
        node.applyingLayout_ = false;
        // Cleared after the groups have run, because placing children marks this node dirty again
        // through MarkLayoutDirty.
        node.layoutDirty_ = false;
    }
}

void ObjectInternals::ResolveAllLayout() {
    std::function<void(Object&)> visit = [&](Object& node) {
        if (!node.activeSelf_) return;
        if (node.layoutDirty_) ResolveLayout(node);
        // By index with the size read afresh, since ApplyLayout may add children during the walk.
        // Inactive branches are skipped and keep their dirty flags.
        for (std::size_t i = 0; i < node.children_.size(); ++i)
            visit(*node.children_[i]);
    };
    for (auto& scene : State().scenes)
        for (std::size_t i = 0; i < scene->roots_.size(); ++i)
            visit(*scene->roots_[i]);
}

void ObjectInternals::MarkLayoutDirty(Object& object, bool below) {
    // Every ancestor, even above one already dirty: a resolve may have cleaned those between.
    for (Object* node = &object; node; node = node->parent_)
        node->layoutDirty_ = true;
    // Descendants need it when a size, anchor or pivot changes, because their own rectangles are
    // derived from this one.
    if (below) {
        std::function<void(Object&)> mark = [&](Object& node) {
            node.layoutDirty_ = true;
            for (auto& child : node.children_)
                mark(*child);
        };
        mark(object);
    }
}

std::unique_ptr<Object> ObjectInternals::Detach(Object& object) {
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto found = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == &object; });
    if (found == list.end()) return nullptr;
    // The pointer is moved out before the erase, which would otherwise destroy the object. parent_
    // and scene_ keep their old values, so the caller has to set them.
    auto owned = std::move(*found);
    list.erase(found);
    return owned;
}

void ObjectInternals::SetSceneOfTree(Object& object, Scene* scene) {
    object.scene_ = scene;
    for (auto& child : object.children_)
        SetSceneOfTree(*child, scene);
}

void ObjectInternals::Free() {
    auto& state = State();
    // Freeing runs no hooks, but a component's destructor may drop handles that free more.
    while (!state.deadObjects.empty() || !state.deadComponents.empty() || !state.deadScenes.empty()) {
        auto objects = std::move(state.deadObjects);
        auto components = std::move(state.deadComponents);
        auto scenes = std::move(state.deadScenes);
        // A moved-from vector is only guaranteed to be valid, not empty. Clearing it makes sure
        // that the loop ends and that only newly added entries remain for the next round.
        state.deadObjects.clear();
        state.deadComponents.clear();
        state.deadScenes.clear();
        // Components go first, while the objects in this batch that their object_ may point to are
        // still allocated; scenes go last for the same reason.
        components.clear();
        objects.clear();
        scenes.clear();
    }
}

void ReportGameError(std::string_view where, std::string_view what) {
    ++ObjectInternals::State().errorCount;
    Log::Report(std::string("error in ") + std::string(where) + ": " + std::string(what));
}

}  // namespace engine
