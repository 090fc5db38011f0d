#pragma once

// What the event system tells components about the pointer and the keyboard. A component takes part
// by deriving from the handler interfaces it cares about; an event goes to the nearest object, from
// the one hit upwards, that has an enabled component with that interface, and to every such component
// on it.

#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace engine::ui {

struct PointerEvent {
    Vec2 position;                     // canvas units
    Vec2 pressPosition;                // where the press began
    Vec2 delta;                        // movement since the previous pointer event
    Vec2 scrollDelta;                  // wheel notches; y positive scrolls up
    int button = 0;                    // 0 primary, 1 secondary, 2 middle
    Ref<Object> hit;                   // the topmost object under the pointer now
    Ref<Object> pressed;               // the object the press went to
    Ref<Object> dragged;               // the object receiving the drag
    std::vector<Ref<Object>> hovered;  // the object under the pointer and its ancestors, innermost first
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;  // set by a handler that consumed the event
};

struct KeyEvent {
    std::string key;  // "Return", "Escape", "Backspace", "Delete", "Left", "Right", "Home", "End", "Tab", a letter...
    bool shift = false;
    bool control = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
// Sent at the press to the object that would receive a drag, before any movement.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};
// Keyboard focus: the selected object gets keys and typed text.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    virtual void OnKey(const KeyEvent& event) = 0;
    virtual void OnTextInput(std::string_view text) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

// Something that can be switched off for input (buttons, toggles, sliders): the driver taps only what is on.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool IsInteractable() const = 0;
};

// Whether `component` takes events now: alive, active and enabled, and past its first-frame hook, since
// nothing takes input before that hook has run.
inline bool TakesEvents(const Component& component) {
    return component.IsAlive() && component.IsActiveAndEnabled() && component.HasStarted();
}

// The nearest object from `from` upwards with a component of interface T that takes events; with
// `interactableOnly`, controls that are switched off are passed over.
template <class T>
Ref<Object> FindHandler(const Object* from, bool interactableOnly = false) {
    for (const Object* node = from; node; node = node->Parent().Get()) {
        for (auto& component : node->Components()) {
            if (!TakesEvents(*component) || !dynamic_cast<T*>(component.get())) continue;
            auto* control = dynamic_cast<IInteractable*>(component.get());
            if (interactableOnly && control && !control->IsInteractable()) continue;
            return Ref<Object>(const_cast<Object*>(node));
        }
    }
    return {};
}

// Calls `call` on every active, enabled T of `target`. Returns whether there was one.
template <class T, class F>
bool Execute(const Ref<Object>& target, F&& call) {
    Object* object = target.Get();
    if (!object) return false;
    std::vector<std::pair<Ref<Component>, T*>> handlers;
    for (auto& component : object->Components())
        if (TakesEvents(*component))
            if (auto* handler = dynamic_cast<T*>(component.get())) handlers.emplace_back(component.get(), handler);
    // Each is checked again before its call: an earlier handler may destroy or disable the later ones.
    for (auto& [component, handler] : handlers)
        if (component && TakesEvents(*component)) call(*handler);
    return !handlers.empty();
}

// Sends to the nearest handler of T from `from` upwards; returns the object that took it, or none.
template <class T, class F>
Ref<Object> ExecuteUpwards(const Object* from, F&& call) {
    Ref<Object> target = FindHandler<T>(from);
    Execute<T>(target, std::forward<F>(call));
    return target;
}

}  // namespace engine::ui
