/*
 * Builds, rearranges and tears down the object tree and runs the components' hooks as it changes.
 * A parent's children_ or a scene's roots_ owns each object, while callers hold a Ref that tests
 * false after destruction. The Run methods of a component each set or clear a flag before calling
 * the hook, so repeated or nested calls do nothing. RunEnable also queues the component for its
 * later Start. Destruction runs the hooks while the tree is still joined, then detaches the
 * object, marks it dead and hands its memory to a list in the shared state.
 */
#include "engine/scene/Object.h"

#include "engine/scene/ObjectInternals.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// An empty Ref passes and means "no parent"; one that has a lifetime but tests false pointed to an
// object now destroyed.
void RequireAliveOrEmpty(const Ref<Object>& parent) {
    if (parent.RawLifetime() && !parent) throw DeadReference("an object was given a destroyed parent");
}

// Pre-order list of the components of a subtree, taking only nodes that `take` accepts (and their subtrees).
template <class Take>
void Collect(Object& node, std::vector<Ref<Component>>& out, Take take) {
    if (!take(node)) return;
    // Refs rather than plain pointers, because a hook run over the finished list may destroy a
    // component further along it.
    for (auto& component : node.Components())
        out.emplace_back(component.get());
    for (int i = 0; i < node.ChildCount(); ++i)
        Collect(*node.Child(i), out, take);
}

}  // namespace

// ---- Construction

Construction::Construction() {
    ++ObjectInternals::State().constructionDepth;
}

Construction::~Construction() {
    auto& state = ObjectInternals::State();
    // Only the outermost Construction wakes anything; an inner one lowers the depth from 2 to 1
    // and returns.
    if (--state.constructionDepth > 0) return;
    // Hooks may open constructions of their own; what they hold back they release themselves.
    auto held = std::move(state.deferred);
    state.deferred.clear();
    // A component destroyed while it was held back tests false and is skipped.
    for (auto& component : held)
        if (component) ObjectInternals::Wake(*component);
}

// ---- Object

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Children first, then components, so hooks never see a half-freed tree (none run here anyway).
    children_.clear();
    components_.clear();
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    RequireAliveOrEmpty(parent);
    std::unique_ptr<Object> object(new Object(std::move(name)));
    // Kept because the unique_ptr is moved into the owner's list before the Ref is made.
    Object* raw = object.get();
    if (parent) {
        Object& owner = *parent;
        raw->parent_ = &owner;
        raw->scene_ = owner.scene_;
        owner.children_.push_back(std::move(object));
        ObjectInternals::MarkLayoutDirty(owner, false);
    } else {
        Scene& scene = ObjectInternals::TargetScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    return Ref<Object>(raw);
}

// Runs in passes over one list: every component is disabled before the first OnDestroy, so that
// hook finds the others already disabled.
void Object::Destroy(Ref<Object> object) {
    if (!object) return;
    Object& target = *object;
    // A hook that destroys its own object again ends here.
    if (target.destroying_) return;
    // The whole subtree is flagged before any hook runs. SetActive, SetEnabled and Attach check
    // the flag, so changes made by a hook start no new hooks on these objects.
    target.Walk(true, [](const Object& node) {
        const_cast<Object&>(node).destroying_ = true;
        return true;
    });
    std::vector<Ref<Component>> components;
    Collect(target, components, [](Object&) { return true; });
    for (auto& component : components)
        if (component) component->RunDisable();
    for (auto& component : components)
        if (component) component->RunDestroy();
    for (auto& component : components)
        if (component) scheduler::StopRoutinesOf(component.Get());
    Object* parent = target.parent_;
    auto owned = ObjectInternals::Detach(target);
    // Marked after the hooks, so that whatever they created below the object dies with it.
    ObjectInternals::MarkDeadTree(target);
    if (parent) ObjectInternals::MarkLayoutDirty(*parent, false);
    // Handed over rather than freed here, because the call may have come from a hook or method of
    // this very object that still has to return.
    ObjectInternals::State().deadObjects.push_back(std::move(owned));
}

void Object::Destroy(Ref<Component> component) {
    if (!component) return;
    Component& target = *component;
    // When the whole object is being destroyed, its own passes run these hooks.
    if (target.destroyed_ || (target.object_ && target.object_->destroying_)) return;
    target.RunDisable();
    target.RunDestroy();
    scheduler::StopRoutinesOf(&target);
    target.MarkDead();
    Object& owner = *target.object_;
    auto& list = owner.components_;
    // Looked up only now, since the hooks above may have added or removed components and shifted
    // the positions.
    auto found = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &target; });
    if (found != list.end()) {
        // Moved out before the erase, which then drops an empty slot and leaves the component's
        // memory alone.
        ObjectInternals::State().deadComponents.push_back(std::move(*found));
        list.erase(found);
    }
    ObjectInternals::MarkLayoutDirty(owner, false);
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPosition, int index) {
    RequireAliveOrEmpty(parent);
    // IsAncestorOf counts the object itself, so making it its own parent throws too.
    if (parent && IsAncestorOf(*parent)) throw std::invalid_argument("an object cannot move below itself: " + name_);
    Vec2 world{};
    Vec2 lossy{};
    float worldRotation = 0;
    // World values depend on the old chain of parents, so they are read before Detach. Rotation is
    // the sum of the local rotations up to the root.
    if (keepWorldPosition) {
        world = rect_.WorldPosition();
        lossy = rect_.LossyScale();
        for (const Object* node = this; node; node = node->parent_)
            worldRotation += node->rect_.LocalRotation();
    }
    bool wasActive = ActiveInHierarchy();
    Object* oldParent = parent_;
    auto owned = ObjectInternals::Detach(*this);
    Object* raw = owned.get();
    auto insert = [&](std::vector<std::unique_ptr<Object>>& list) {
        // A negative index, or one past the end, appends: 5 in a list of 3 becomes 3. The object
        // has already left its old list, so within the same parent the index counts only the other
        // children.
        int at = index < 0 || index > static_cast<int>(list.size()) ? static_cast<int>(list.size()) : index;
        list.insert(list.begin() + at, std::move(owned));
    };
    if (parent) {
        raw->parent_ = parent.Get();
        insert(parent->children_);
        ObjectInternals::SetSceneOfTree(*raw, parent->scene_);
    } else {
        raw->parent_ = nullptr;
        Scene* scene = scene_ ? scene_ : &ObjectInternals::TargetScene();
        insert(scene->roots_);
        ObjectInternals::SetSceneOfTree(*raw, scene);
    }
    if (oldParent) ObjectInternals::MarkLayoutDirty(*oldParent, false);
    ObjectInternals::MarkLayoutDirty(*this, true);
    if (keepWorldPosition) {
        Vec2 parentScale = parent ? parent->rect_.LossyScale() : Vec2{1, 1};
        float parentRotation = 0;
        for (const Object* node = parent_; node; node = node->parent_)
            parentRotation += node->rect_.LocalRotation();
        // Divides the new parent's scale out: a world scale of 2 below a parent of 4 becomes 0.5.
        // A parent scale of 0 cannot be divided out, so the world value is used as it is.
        rect_.SetLocalScale({parentScale.x != 0 ? lossy.x / parentScale.x : lossy.x,
                             parentScale.y != 0 ? lossy.y / parentScale.y : lossy.y});
        // A world rotation of 90 below parents that add up to 30 becomes 60.
        rect_.SetLocalRotation(worldRotation - parentRotation);
        rect_.SetWorldPosition(world);
    }
    bool nowActive = ActiveInHierarchy();
    // Hooks come last, so they see the final parent, scene and position. A move that leaves the
    // active state as it was runs none.
    if (nowActive && !wasActive) ObjectInternals::ActivateTree(*this);
    if (!nowActive && wasActive) ObjectInternals::DeactivateTree(*this);
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("child " + std::to_string(index) + " of " + name_ + ", which has " +
                                std::to_string(ChildCount()));
    return Ref<Object>(children_[index].get());
}

// The result is a separate list, so a caller may add, move or destroy children while going through
// it.
std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> result;
    result.reserve(children_.size());
    for (auto& child : children_)
        result.emplace_back(child.get());
    return result;
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Reached only when the owning list does not hold the object; SetSiblingIndex then leaves the
    // order alone.
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    if (from < 0) return;
    // The index is the final position. Moving a from 0 to 2 in a, b, c first leaves b, c and then
    // inserts at 2, giving b, c, a.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    if (parent_) ObjectInternals::MarkLayoutDirty(*parent_, false);
}

void Object::SetAsLastSibling() {
    // Far beyond any real list, so the clamp turns it into the last position.
    SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Goes down one level for each part of the path and does not turn back: if two children are called
// "a" and only the second has a "b", "a/b" finds nothing. An empty path gives an empty Ref.
Ref<Object> Object::Find(std::string_view path) const {
    const Object* node = this;
    while (node && !path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // "a/b/c" leaves "b/c"; the last part leaves an empty path, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Object* next = nullptr;
        for (auto& child : node->children_)
            if (child->IsAlive() && child->name_ == name) {
                next = child.get();
                break;
            }
        node = next;
    }
    return node && node != this ? Ref<Object>(const_cast<Object*>(node)) : Ref<Object>();
}

// Depth first: everything below the first child is searched before the second child's name is
// compared. The object's own name is not tested.
Ref<Object> Object::FindDeep(std::string_view name) const {
    for (auto& child : children_) {
        if (child->IsAlive() && child->name_ == name) return Ref<Object>(child.get());
        if (auto found = child->FindDeep(name)) return found;
    }
    return {};
}

bool Object::IsAncestorOf(const Object& other) const {
    for (const Object* node = &other; node; node = node->parent_)
        if (node == this) return true;
    return false;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* node = this; node; node = node->parent_)
        if (!node->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Below an inactive parent both answers are false, so the flag is stored but no hook runs.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    if (parent_) ObjectInternals::MarkLayoutDirty(*parent_, false);
    bool now = ActiveInHierarchy();
    if (was == now || destroying_) return;
    if (now) {
        ObjectInternals::MarkLayoutDirty(*this, true);
        ObjectInternals::ActivateTree(*this);
    } else {
        ObjectInternals::DeactivateTree(*this);
    }
}

void Object::Walk(bool includeInactive, const std::function<bool(const Object&)>& visit) const {
    // Answers false once the visit asks to stop.
    std::function<bool(const Object&)> step = [&](const Object& node) {
        // Answering true skips this subtree yet lets the walk go on to the siblings.
        if (!includeInactive && !node.activeSelf_) return true;
        if (!visit(node)) return false;
        // Goes by index and reads the size each turn, so the loop stays valid if a visit appends
        // children.
        for (std::size_t i = 0; i < node.children_.size(); ++i)
            if (!step(*node.children_[i])) return false;
        return true;
    };
    // step looks only at each node's own flag, so inactive parents above the start are checked
    // here.
    if (!includeInactive && !ActiveInHierarchy()) return;
    step(*this);
}

void Object::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw DeadReference("a component was added to a destroyed object: " + name_);
    // Set before Wake, because hooks reach their object through this pointer.
    component->object_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    ObjectInternals::MarkLayoutDirty(*this, false);
    if (!destroying_) ObjectInternals::Wake(*raw);
}

// ---- Component

Object& Component::GetObject() const {
    if (!object_) throw DeadReference("a component that was never attached");
    return *object_;
}

Ref<Object> Component::GetObjectRef() const {
    return Ref<Object>(object_);
}
RectTransform& Component::Rect() const {
    return GetObject().Rect();
}
const std::string& Component::Name() const {
    return GetObject().Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes, and no hook runs here.
    if (!object_ || destroyed_ || object_->destroying_ || !object_->ActiveInHierarchy()) return;
    if (enabled)
        ObjectInternals::Wake(*this);
    else
        RunDisable();
}

bool Component::IsActiveAndEnabled() const {
    // The flag is set before OnEnable and cleared before OnDisable, so this can be true inside the
    // first and is false inside the second.
    return IsAlive() && enabled_ && enabledHookRan_;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!IsAlive()) throw DeadReference("a routine was started on a destroyed component");
    // An inactive object is reported and yields a default id, whereas a destroyed component
    // throws.
    if (!object_ || !object_->ActiveInHierarchy()) {
        ReportGameError("StartRoutine", "a routine cannot start on the inactive object " + Name());
        return {};
    }
    return scheduler::StartRoutine(GetLifetime(), this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    scheduler::StopRoutine(this, id);
}
void Component::StopAllRoutines() {
    scheduler::StopRoutinesOf(this);
}

void Component::Invoke(std::function<void()> action, float seconds) {
    scheduler::AddTimedCall(GetLifetime(), this, seconds, -1, false, std::move(action));
}

void Component::InvokeRepeating(std::function<void()> action, float first, float interval) {
    // Invoke passes -1 as the interval of a single call, so a negative interval is raised to 0
    // here to keep it apart from that.
    scheduler::AddTimedCall(GetLifetime(), this, first, std::max(interval, 0.0f), false, std::move(action));
}

void Component::CancelInvoke() {
    scheduler::CancelTimedCallsOf(this);
}

void Component::RunAwake() {
    if (awoken_) return;
    awoken_ = true;
    World::Guard("Awake", [this] { Awake(); });
}

void Component::RunEnable() {
    if (enabledHookRan_ || destroyed_) return;
    enabledHookRan_ = true;
    // Enabling, disabling and enabling again before Start queues the component twice; started_
    // makes the second RunStart do nothing.
    if (!started_) ObjectInternals::State().startQueue.emplace_back(this);
    World::Guard("OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    // OnDisable runs only to match an earlier RunEnable, so a component that was not enabled is
    // destroyed without it.
    if (!enabledHookRan_) return;
    enabledHookRan_ = false;
    World::Guard("OnDisable", [this] { OnDisable(); });
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    World::Guard("Start", [this] { Start(); });
}

void Component::RunDestroy() {
    if (destroyed_) return;
    // Set before the hook, so an OnDestroy that destroys this component again returns early.
    destroyed_ = true;
    scheduler::CancelTimedCallsOf(this);
    // A component that was not awoken gets no OnDestroy, as it had no Awake to undo.
    if (awoken_) World::Guard("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace engine
