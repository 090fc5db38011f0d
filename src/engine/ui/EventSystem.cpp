/*
 * Turns raw pointer, scroll and key input into calls on the handlers of scene objects. Queued
 * events are delivered one by one to the same methods that Tap and Drag call directly. A press
 * raycasts through the canvas layers and stores its targets in event_; later moves and the release
 * work from those stored targets, so the order down, move, up matters. The release raycasts again
 * to decide whether a click happened. The tappable queries use the same raycast, so they agree
 * with what a real press would hit.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiKind.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Collects hits under `object`, topmost first: later children draw over earlier ones and over their parent.
void CollectHits(const Object& object, const Canvas* layer, Vec2 point, bool firstOnly,
                 std::vector<Ref<Object>>& hits) {
    if (!object.ActiveSelf()) return;
    for (auto& component : object.Components()) {
        Component* c = component.get();
        if (!c->IsAlive() || !c->Enabled()) continue;
        switch (UiKindOf(*c)) {
            case UiKind::Canvas:
                if (c != layer && static_cast<Canvas*>(c)->overrideSorting) return;  // hit as a layer of its own
                break;
            case UiKind::RectMask:
                if (!static_cast<RectMask*>(c)->ClipRect().Contains(point)) return;
                break;
            default: break;
        }
    }
    // Children are tried before the object's own graphics because they draw over it. With
    // firstOnly, the first hit ends the search.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (auto child = object.Child(i)) CollectHits(*child, layer, point, firstOnly, hits);
        if (firstOnly && !hits.empty()) return;
    }
    for (auto& component : object.Components()) {
        Component* c = component.get();
        if (!c->IsAlive() || UiKindOf(*c) != UiKind::Graphic || !static_cast<Graphic*>(c)->Hits(point)) continue;
        // Checked only once a graphic is hit, and after the children had their turn, so a child
        // whose group ignores its parents can still be hit under a group that lets raycasts
        // through.
        if (!CanvasGroup::AllowsRaycasts(object)) return;
        hits.emplace_back(const_cast<Object*>(&object));
        // One entry per object, however many of its graphics the point hits.
        return;
    }
}

std::vector<Ref<Object>> Hits(Vec2 point, bool firstOnly) {
    std::vector<Ref<Object>> hits;
    auto layers = Canvas::Layers();
    // Layers come bottom first, so they are walked backwards to meet the topmost one first.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        CollectHits((*it)->GetObject(), *it, point, firstOnly, hits);
        if (firstOnly && !hits.empty()) break;
    }
    return hits;
}

std::vector<Ref<Object>> Chain(const Ref<Object>& hit) {
    std::vector<Ref<Object>> chain;
    for (Ref<Object> node = hit; node; node = node->Parent())
        chain.push_back(node);
    return chain;
}

bool Related(const Object& a, const Object& b) {
    return a.IsAncestorOf(b) || b.IsAncestorOf(a);
}

// An object without any interactable component counts as interactable. Canvas groups are not
// looked at here; IsTappable asks them separately.
bool Interactable(const Object& object) {
    for (auto& component : object.Components())
        if (auto* interactable = dynamic_cast<IInteractable*>(component.get());
            interactable && TakesEvents(*component) && !interactable->IsInteractable())
            return false;
    return true;
}

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

// Each event is guarded on its own, so a throwing handler does not swallow the events after it.
void EventSystem::DeliverQueued() {
    std::vector<InputEvent> events;
    // Emptying the queue first means that events queued by a handler wait for the next delivery
    // and cannot disturb the loop below.
    events.swap(queue_);
    for (auto& event : events) {
        World::Guard("input", [&] { Deliver(event); });
    }
}

void EventSystem::Deliver(InputEvent& event) {
    {
        std::visit(
            [this](auto& e) {
                using E = std::decay_t<decltype(e)>;
                // The last branch takes TextInputEvent, the only kind left. A new kind of
                // InputEvent needs its own branch, or it falls through to there.
                if constexpr (std::is_same_v<E, PointerDownInput>)
                    PointerDown(e.position, e.button);
                else if constexpr (std::is_same_v<E, PointerMoveInput>)
                    PointerMove(e.position);
                else if constexpr (std::is_same_v<E, PointerUpInput>)
                    PointerUp(e.position, e.button);
                else if constexpr (std::is_same_v<E, ScrollInput>)
                    Scroll(e.position, e.delta);
                else if constexpr (std::is_same_v<E, KeyEvent>)
                    Key(e);
                else
                    TextInput(e.text);
            },
            event);
    }
}

void EventSystem::InstallInWorld() {
    if (hook_ != 0) return;
    hook_ = World::AddHook(World::Phase::Input, [this] { DeliverQueued(); });
}

Ref<Object> EventSystem::Raycast(Vec2 point) {
    auto hits = Hits(point, true);
    return hits.empty() ? Ref<Object>() : hits.front();
}

std::vector<Ref<Object>> EventSystem::RaycastAll(Vec2 point) {
    return Hits(point, false);
}

void EventSystem::SetSelected(Ref<Object> object) {
    if (object == selected_) return;
    Ref<Object> previous = selected_;
    // Set before either callback, so a handler that asks for Selected during OnDeselect already
    // sees the new object.
    selected_ = object;
    Execute<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(selected_, [](ISelectHandler& h) { h.OnSelect(); });
}

// Runs on press and release only: during a move, hit and hovered still describe the press.
void EventSystem::UpdateHovered() {
    event_.hit = Raycast(event_.position);
    event_.hovered = Chain(event_.hit);
}

void EventSystem::PointerDown(Vec2 position, int button) {
    if (!enabled) return;
    // A second press while one is held, say with another button, first ends the old one without a
    // click, so its handlers still get their release.
    if (down_) CancelPointer();
    event_ = PointerEvent{};
    event_.position = position;
    event_.pressPosition = position;
    event_.button = button;
    UpdateHovered();
    down_ = true;
    event_.eligibleForClick = true;
    const Object* hit = event_.hit.Get();
    // pressed is filled in after the handler returns, so OnPointerDown itself sees it empty.
    event_.pressed = ExecuteUpwards<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(event_); });
    // With no press handler above the hit, the click handler is remembered instead, which
    // PointerUp needs for its comparison. If a press handler on another object takes the press, no
    // click follows.
    if (!event_.pressed) event_.pressed = FindHandler<IPointerClickHandler>(hit);
    event_.dragged = FindHandler<IDragHandler>(hit, true);
    Execute<IInitializePotentialDragHandler>(
        event_.dragged, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event_); });
    // Pressing where nothing can be selected clears the selection.
    SetSelected(FindHandler<ISelectHandler>(hit));
}

void EventSystem::Move(Vec2 position) {
    event_.delta = position - event_.position;
    event_.position = position;
    if (!down_) return;
    // Measured from the press point and not from the last move, so slow movement adds up. With a
    // threshold of 20, a press at (0, 0) begins to drag at (12, 16), whose distance is exactly 20.
    if (event_.dragged && !event_.dragging && (position - event_.pressPosition).Length() >= dragThreshold) {
        event_.dragging = true;
        Execute<IBeginDragHandler>(event_.dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(event_); });
        if (event_.pressed && !(event_.pressed == event_.dragged)) {
            Execute<IPointerUpHandler>(event_.pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event_); });
            // Cleared so that PointerUp does not release the same object a second time. An object
            // that is both pressed and dragged keeps its press until the real release.
            event_.pressed.Reset();
        }
        event_.eligibleForClick = false;
    }
    // The move that begins a drag also delivers its first OnDrag, right after OnBeginDrag.
    if (event_.dragging) Execute<IDragHandler>(event_.dragged, [&](IDragHandler& h) { h.OnDrag(event_); });
}

void EventSystem::PointerMove(Vec2 position) {
    if (!enabled) return;
    if (position == event_.position) return;
    Move(position);
}

void EventSystem::PointerUp(Vec2 position, int button) {
    if (!enabled || !down_) return;
    // Makes up for a move that was not reported. A press at (0, 0) released at (0, 30) can thus
    // still begin a drag here, and then it is no click.
    if (!(position == event_.position)) Move(position);
    event_.button = button;
    event_.delta = {};
    UpdateHovered();
    // Cleared before the handlers run, so a CancelPointer from one of them does nothing instead of
    // releasing again.
    down_ = false;
    // A reference of its own keeps the click test tied to the object that was pressed, even if
    // OnPointerUp changes the event.
    Ref<Object> pressed = event_.pressed;
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event_); });
    Ref<Object> clickTarget = FindHandler<IPointerClickHandler>(event_.hit.Get());
    // The handlers run in a fixed order: release, click, end of drag. A release over a different
    // click handler, or over none, gives no click.
    if (pressed && event_.eligibleForClick && clickTarget == pressed)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(event_); });
    if (event_.dragging) Execute<IEndDragHandler>(event_.dragged, [&](IEndDragHandler& h) { h.OnEndDrag(event_); });
    event_.dragging = false;
    event_.pressed.Reset();
    event_.dragged.Reset();
}

void EventSystem::CancelPointer() {
    if (!down_) return;
    event_.eligibleForClick = false;
    PointerUp(event_.position, event_.button);
}

// Drops everything silently: no release, end of drag or deselect reaches the objects involved.
// With hook_ back at 0, InstallInWorld can add the hook again.
void EventSystem::Reset() {
    if (hook_ != 0) World::RemoveHook(hook_);
    hook_ = 0;
    event_ = PointerEvent{};
    queue_.clear();
    down_ = false;
    selected_.Reset();
    onKey.RemoveAll();
}

void EventSystem::Scroll(Vec2 position, Vec2 delta) {
    if (!enabled) return;
    // Works on a copy, so scrolling during a press or drag leaves the stored hit and position
    // alone.
    PointerEvent event = event_;
    event.position = position;
    event.scrollDelta = delta;
    event.hit = Raycast(position);
    event.hovered = Chain(event.hit);
    ExecuteUpwards<IScrollHandler>(event.hit.Get(), [&](IScrollHandler& h) { h.OnScroll(event); });
}

void EventSystem::Key(const KeyEvent& event) {
    if (!enabled) return;
    onKey.Invoke(event);
    // Read after onKey has run, so a shortcut that changes the selection also changes who receives
    // this key.
    Execute<IKeyHandler>(selected_, [&](IKeyHandler& h) { h.OnKey(event); });
}

void EventSystem::TextInput(std::string_view text) {
    if (!enabled) return;
    Execute<IKeyHandler>(selected_, [&](IKeyHandler& h) { h.OnTextInput(text); });
}

std::optional<Vec2> EventSystem::TapPoint(const Object& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    engine::Rect area = object.Rect().WorldRect();
    // Starts at the object itself and narrows the area by each enabled mask on the way up. An area
    // from x 0 to 100 under a mask from 60 to 200 leaves 60 to 100, so the tap lands at x 80.
    for (const Object* node = &object; node; node = node->Parent().Get()) {
        auto mask = node->Get<RectMask>();
        if (!mask || !mask->Enabled()) continue;
        engine::Rect clip = mask->ClipRect();
        float left = std::max(area.x, clip.x), bottom = std::max(area.y, clip.y);
        float right = std::min(area.x + area.width, clip.x + clip.width);
        float top = std::min(area.y + area.height, clip.y + clip.height);
        // Only a real gap counts as hidden; an area that just touches the mask's edge still yields
        // a point.
        if (right < left || top < bottom) return std::nullopt;
        area = {left, bottom, right - left, top - bottom};
    }
    return area.Center();
}

bool EventSystem::IsTappable(const Object& object) {
    auto point = TapPoint(object);
    if (!point) return false;
    Ref<Object> hit = Raycast(*point);
    // The topmost graphic may be a child such as a label, or a parent that holds the object.
    // Anything unrelated is covering it.
    if (!hit || !Related(*hit, object)) return false;
    // Searched from what was hit and not from `object`, since that is where a press would start
    // looking.
    Ref<Object> handler = FindHandler<IPointerClickHandler>(hit.Get());
    if (!handler) handler = FindHandler<IPointerDownHandler>(hit.Get());
    if (!handler) return false;
    return Interactable(*handler) && CanvasGroup::AllowsInteraction(*handler);
}

Ref<Object> EventSystem::FindTappable(std::string_view nameOrText) {
    Ref<Object> found;
    auto layers = Canvas::Layers();
    for (auto it = layers.rbegin(); it != layers.rend() && !found; ++it) {
        std::vector<const Object*> candidates;
        (*it)->GetObject().Walk(false, [&](const Object& node) {
            bool named = node.Name() == nameOrText;
            if (!named)
                for (auto& label : node.GetAll<Label>())
                    named = named || (label->Enabled() && label->PlainText() == nameOrText);
            // Gathered in tree order first, because IsTappable raycasts through all layers and
            // need run only for matches, last one first.
            if (named) candidates.push_back(&node);
            return true;
        });
        // Later in the tree draws on top, so it is the one a finger would reach.
        for (auto c = candidates.rbegin(); c != candidates.rend() && !found; ++c)
            if (IsTappable(**c)) found = Ref<Object>(const_cast<Object*>(*c));
    }
    return found;
}

// Calls the handlers at once and not through the queue, so their effects are visible when it
// returns.
void EventSystem::Tap(Vec2 position) {
    PointerMove(position);
    PointerDown(position);
    PointerUp(position);
}

void EventSystem::Drag(Vec2 from, Vec2 to, int steps) {
    PointerMove(from);
    PointerDown(from);
    // At least one step keeps the division below valid, and the last step lands on `to`. From x 0
    // to 80 in 8 steps each move covers 10, so a threshold of 20 is reached on the second.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(to);
}

}  // namespace engine::ui
