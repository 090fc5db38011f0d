#pragma once

// The scene tree. An Object is a named node with ordered children (order is draw and hit order), a
// rectangle on the canvas and a list of components. Game code holds objects and components through a
// weak Ref<T>, which tests false once its target is destroyed and throws, never dangles, when used then.
//
// Lifetime, as the game leans on it:
// - Object::Destroy first runs the whole subtree's OnDisable hooks (for what was active and enabled),
//   then its OnDestroy hooks, while every Ref into it still holds; then the object leaves its parent at
//   once and every Ref into it tests false; its memory goes at the end of the frame. Destroying inside
//   the object's own callback, and destroying twice, are safe.
// - Hooks: Awake (created, first time active), OnEnable, Start (before the first Update, after the
//   creating code has finished), Update, FixedUpdate (0.02 s steps), LateUpdate, OnDisable, OnDestroy,
//   OnApplicationPause, OnApplicationFocus, OnApplicationQuit.
// - While a Construction is open (a template being built), Awake and OnEnable are held back and run
//   together, in creation order, when the outermost Construction closes, so that every reference the
//   template sets is in place before any hook runs. Activating what is active does nothing.

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class Component;
class Scene;
class Routine;

// Names one routine started on a component, for Component::StopRoutine.
struct RoutineId {
    std::uint64_t value = 0;
    constexpr bool operator==(const RoutineId&) const = default;
};

// Thrown when a Ref is used after its target was destroyed, or when it never had one.
class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::string& what) : std::logic_error(what) {}
};

// What a Ref shares with its target: it goes false when the target is destroyed.
struct Lifetime {
    bool alive = true;
};

// Base of everything a Ref can point to.
class Trackable {
public:
    Trackable() : lifetime_(std::make_shared<Lifetime>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    // Whatever is freed is dead, whichever way it went.
    virtual ~Trackable() { lifetime_->alive = false; }

    bool IsAlive() const { return lifetime_->alive; }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return lifetime_; }

protected:
    void MarkDead() { lifetime_->alive = false; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

// A weak reference to an Object or a Component (or anything Trackable).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->GetLifetime() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.Raw()), life_(other.RawLifetime()) {}

    explicit operator bool() const { return life_ && life_->alive; }
    bool IsAlive() const { return static_cast<bool>(*this); }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    // The target, or nullptr once it is gone.
    T* Get() const { return *this ? target_ : nullptr; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

    // Equal when they name the same target, alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.RawLifetime();
    }
    bool operator==(std::nullptr_t) const { return !*this; }

    // For Ref's own conversions; game code uses Get().
    T* Raw() const { return target_; }
    const std::shared_ptr<Lifetime>& RawLifetime() const { return life_; }

private:
    T& Checked() const {
        if (!*this) throw DeadReference(std::string("use of a destroyed or empty reference to ") + typeid(T).name());
        return *target_;
    }

    T* target_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

// The rectangle of an object, laid out like a canvas UI: anchors in the parent's rectangle, a pivot,
// a position of the pivot from the anchors, a size beyond the anchors' span, a scale and a rotation.
// Canvas units, y up. Every read is current: it first resolves pending anchors and layout groups above.
class RectTransform {
public:
    // The canvas that root objects lay out in; also the screen in canvas units.
    static constexpr Vec2 CanvasSize{1170, 2532};

    explicit RectTransform(Object& owner) : owner_(owner) {}

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const;
    Vec2 LocalScale() const { return scale_; }
    float LocalRotation() const { return rotation_; }  // degrees, counter-clockwise

    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform}); }
    void SetLocalRotation(float degrees);
    // Stretch to fill the parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The size of the rectangle itself, before scale.
    Vec2 Size() const;
    void SetSize(Vec2 size);  // keeps the anchors, changes sizeDelta
    // The rectangle in the parent's pivot space, before this object's scale and rotation.
    Rect LocalRect() const;
    // Position of the pivot relative to the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    // Position of the pivot on the canvas.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    // Product of the scales from the canvas down.
    Vec2 LossyScale() const;
    // The axis-aligned bounds on the canvas of the scaled, rotated rectangle.
    Rect WorldRect() const;
    // Canvas point to this object's pivot space and back.
    Vec2 WorldToLocal(Vec2 world) const;
    Vec2 LocalToWorld(Vec2 local) const;

    // Marks this rectangle's layout as out of date; layout groups above and below it will run again.
    void MarkLayoutDirty();

private:
    // Geometry without resolving layout; public reads resolve once, then use these.
    void Resolve() const;
    engine::Rect RawParentRect() const;
    Vec2 RawSize() const;
    Vec2 RawLocalPosition() const;
    Vec2 RawLocalToWorld(Vec2 local) const;
    Vec2 RawWorldToLocal(Vec2 world) const;
    void Changed(bool sizeChanged);

    Object& owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
};

// Opens a construction: hooks of objects created meanwhile wait until the outermost one closes.
class Construction {
public:
    Construction();
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
};

class Object final : public Trackable {
public:
    // A new active object, last child of `parent`, or a root of the active scene without one.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    // Destroys the object with its children and components, as the header describes.
    static void Destroy(Ref<Object> object);
    static void Destroy(Ref<Component> component);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Ref<Object> Parent() const { return parent_ ? Ref<Object>(parent_) : Ref<Object>(); }
    // Moves the object under `parent` (a root of its scene when empty), at `index` or last.
    // keepWorldPosition keeps where it shows on the canvas.
    void SetParent(Ref<Object> parent, bool keepWorldPosition = false, int index = -1);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> Child(int index) const;
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by a path of names ("Panel/Title"), or empty.
    Ref<Object> Find(std::string_view path) const;
    // The first descendant of that name at any depth, or empty.
    Ref<Object> FindDeep(std::string_view name) const;
    // True when `other` is this object or lies below it.
    bool IsAncestorOf(const Object& other) const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Scene* GetScene() const { return scene_; }

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return Ref<T>(raw);
    }
    template <class T>
    Ref<T> Get() const {
        for (auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found && found->IsAlive()) return Ref<T>(found);
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        for (auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) found.emplace_back(match);
        return found;
    }
    // This object first, then its descendants depth-first in child order.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        Ref<T> result;
        Walk(includeInactive, [&](const Object& node) {
            if (!result) result = node.Get<T>();
            return !result;
        });
        return result;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Walk(includeInactive, [&](const Object& node) {
            for (auto& match : node.GetAll<T>())
                found.push_back(match);
            return true;
        });
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    Ref<T> GetInParent() const {
        for (const Object* node = this; node; node = node->parent_)
            if (auto found = node->Get<T>()) return found;
        return {};
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls `visit` on this object and then its descendants, depth-first in child order, while it answers true.
    void Walk(bool includeInactive, const std::function<bool(const Object&)>& visit) const;

    ~Object() override;

private:
    friend class Component;
    friend class Scene;
    friend class RectTransform;
    friend class World;
    friend class SceneManager;
    friend class ObjectInternals;

    explicit Object(std::string name);
    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_{*this};
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool layoutDirty_ = true;
    bool applyingLayout_ = false;
};

// Base of every behaviour attached to an Object.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const;
    Ref<Object> GetObjectRef() const;
    RectTransform& Rect() const;
    const std::string& Name() const;

    // A disabled component gets no Update and no input, and its OnDisable has run.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs `routine` at once up to its first wait, then until it ends, this component is destroyed or its
    // object is deactivated. On an inactive object nothing starts: the error is counted and the id is empty.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls `action` after `seconds` of scaled time, in a later frame, unless this component is destroyed
    // first. Disabling or deactivating does not stop it.
    void Invoke(std::function<void()> action, float seconds);
    // Calls `action` after `first` seconds and then every `interval` seconds (at most once a frame),
    // while this component lives; the first run comes after its tree's enable and Start hooks.
    void InvokeRepeating(std::function<void()> action, float first, float interval);
    void CancelInvoke();

    // Called by the world; game code overrides the protected hooks instead.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();
    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }

    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Called before this object's children are read while its layout is dirty (layout groups).
    virtual void ApplyLayout() {}
    virtual bool ControlsLayout() const { return false; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    friend class ObjectInternals;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledHookRan_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
