#pragma once

// Routes the one pointer and the keyboard to the UI. The frame loop's input phase calls it with
// events in canvas units. The pointer hits the topmost graphic under it (see-through graphics too;
// scaled-to-nothing and inactive ones not; canvas groups that do not block raycasts let it through).
// A press goes to the nearest press or click handler above what was hit; the release goes to that same
// pressed object, and it counts as a click when the release lands on it again and no drag began
// meanwhile. Moving past the drag threshold begins a drag on the nearest drag handler, which then
// takes the pointer: the pressed object, if another, is released without a click. Keys and typed
// text go to the selected object (the last one pressed that can be selected).

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

#include <optional>
#include <variant>

namespace engine::ui {

// Input as the platform reads it, to be delivered in the frame's input phase.
struct PointerDownInput {
    Vec2 position;
    int button = 0;
};
struct PointerMoveInput {
    Vec2 position;
};
struct PointerUpInput {
    Vec2 position;
    int button = 0;
};
struct ScrollInput {
    Vec2 position;
    Vec2 delta;
};
struct TextInputEvent {
    std::string text;
};
using InputEvent =
    std::variant<PointerDownInput, PointerMoveInput, PointerUpInput, ScrollInput, KeyEvent, TextInputEvent>;

class EventSystem {
public:
    static EventSystem& Current();

    // Keeps `event` for the next input phase; the platform calls it as it reads its events.
    void Queue(InputEvent event) { queue_.push_back(std::move(event)); }
    // Delivers what was queued, in order.
    void DeliverQueued();
    // Adds DeliverQueued to the frame loop's input phase, once.
    void InstallInWorld();

    float dragThreshold = 20;  // canvas units
    bool enabled = true;       // off: every event is dropped
    // Every key, before the selected object gets it: shortcuts that hold whatever has the focus.
    Signal<const KeyEvent&> onKey;

    void PointerDown(Vec2 position, int button = 0);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position, int button = 0);
    void Scroll(Vec2 position, Vec2 delta);
    void Key(const KeyEvent& event);
    void TextInput(std::string_view text);
    // Ends a press or drag without a click (the window lost focus).
    void CancelPointer();
    // Forgets the pointer, the selection and the queue, and leaves the frame loop.
    void Reset();

    bool IsPointerDown() const { return down_; }
    Vec2 PointerPosition() const { return event_.position; }
    const PointerEvent& Pointer() const { return event_; }

    Ref<Object> Selected() const { return selected_; }
    void SetSelected(Ref<Object> object);

    // The topmost object whose graphic the point hits, or none.
    static Ref<Object> Raycast(Vec2 point);
    // Every object hit at the point, topmost first.
    static std::vector<Ref<Object>> RaycastAll(Vec2 point);

    // Where a tap on `object` would land: the middle of its rectangle as far as masks leave it visible.
    static std::optional<Vec2> TapPoint(const Object& object);
    // Whether a tap at TapPoint reaches `object` (or what it sits in or holds) and finds a press or
    // click handler there that is interactable.
    static bool IsTappable(const Object& object);
    // The topmost tappable object named `nameOrText`, or holding a label that reads so.
    static Ref<Object> FindTappable(std::string_view nameOrText);

    // A press and release at one point.
    void Tap(Vec2 position);
    // A press at `from`, `steps` moves to `to`, a release there.
    void Drag(Vec2 from, Vec2 to, int steps = 8);

private:
    void Deliver(InputEvent& event);
    void Move(Vec2 position);
    void UpdateHovered();

    PointerEvent event_;
    std::vector<InputEvent> queue_;
    int hook_ = 0;
    bool down_ = false;
    Ref<Object> selected_;
};

}  // namespace engine::ui
