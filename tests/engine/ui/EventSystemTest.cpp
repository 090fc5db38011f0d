/*
 * Sends pointer and wheel input to the event system and checks which objects receive it. A
 * recording component writes the events it gets into one log shared by the fixture, so the order
 * across several objects can be compared. Other tests count button clicks and ask which objects
 * can be tapped at the moment. Input is ignored until StartAll has run, so handlers added later in
 * a test need another call.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

// Records what reaches its object.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    // Borrowed from the fixture, and it must be set before the first event, since Note writes
    // through it unchecked.
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& what) { log->push_back(Name() + "." + what); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent& e) override {
        Note("up");
        // Keeps what lay under the pointer on release, which need not be the object that gets the
        // event.
        lastHovered = e.hovered.empty() ? "" : e.hovered.front()->Name();
    }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    void OnScroll(PointerEvent&) override { Note("scroll"); }
    std::string lastHovered;
};

class Events : public UiFixture {
protected:
    // Attaches a recorder and connects it to the fixture's log in one step, so no recorder is left
    // without one.
    Ref<Recorder> Record(const Ref<Object>& object) {
        auto recorder = object->Add<Recorder>();
        recorder->log = &log;
        return recorder;
    }
    std::vector<std::string> log;
    EventSystem& events = EventSystem::Current();
};

using Log = std::vector<std::string>;

TEST_F(Events, ClicksBubbleToTheNearestHandler) {
    auto card = Panel(root, "card", {0, 0, 600, 600});
    Record(card);
    auto icon = Panel(card, "icon", {100, 100, 100, 100});
    StartAll();
    events.Tap({150, 150});
    // The icon has no handlers, so all three events climb to the card.
    EXPECT_EQ(log, (Log{"card.down", "card.up", "card.click"}));
}

TEST_F(Events, ReleaseGoesToThePressedObjectAndClicksOnlyThere) {
    auto a = Panel(root, "a", {0, 0, 300, 300});
    auto b = Panel(root, "b", {400, 0, 300, 300});
    auto recorder = Record(a);
    Record(b);
    StartAll();
    // The recorder also handles drags, so with a lower threshold the move of 400 units would add
    // drag events to the log.
    events.dragThreshold = 1e6f;  // no drag handler here anyway; keep it a press
    events.PointerDown({100, 100});
    events.PointerMove({500, 100});
    events.PointerUp({500, 100});
    // The release goes to the pressed object even though the pointer is over the other one, and
    // neither gets a click.
    EXPECT_EQ(log, (Log{"a.down", "a.up"}));
    EXPECT_EQ(recorder->lastHovered, "b");
}

TEST_F(Events, ADragTakesThePointerFromThePress) {
    auto list = Panel(root, "list", {0, 0, 600, 1200});
    Record(list);
    auto item = Panel(list, "item", {0, 0, 600, 200});
    auto button = item->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    StartAll();
    // The button takes the press, so the list below logs no "down". The list comes in only when
    // the movement becomes a drag, since the button does not handle drags.
    events.PointerDown({300, 100});
    events.PointerMove({300, 110});  // under the threshold: still a press
    // Sixty units from the press is past the threshold: the list gets its begin and its first drag
    // from this one move.
    events.PointerMove({300, 160});
    events.PointerMove({300, 220});
    events.PointerUp({300, 220});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (Log{"list.begin", "list.drag", "list.drag", "list.end"}));
    // A small wobble stays a tap.
    log.clear();
    events.PointerDown({300, 100});
    // The distance is the square root of 25 + 64, about 9.4 units, which is too short for a drag.
    events.PointerMove({305, 108});
    events.PointerUp({305, 108});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ButtonsObeyInteractableGroupsAndEnabledState) {
    auto panel = Panel(root, "panel", {0, 0, 600, 600});
    auto knob = Panel(panel, "knob", {100, 100, 200, 200});
    auto label = Box(knob, "caption", {0, 0, 200, 200});
    label->Add<Label>()->SetText("Play");
    auto button = knob->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    StartAll();

    events.Tap({200, 200});  // on the label: bubbles to the button
    EXPECT_EQ(clicks, 1);
    // A caption is found by its text and a control by its object name, and the object returned is
    // the one that matched.
    EXPECT_EQ(EventSystem::FindTappable("Play"), label);
    EXPECT_EQ(EventSystem::FindTappable("knob"), knob);

    button->SetInteractable(false);
    events.Tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::FindTappable("Play"));
    button->SetInteractable(true);

    auto group = panel->Add<CanvasGroup>();
    // The group sits on the parent, so it blocks the button without changing the button's own
    // setting.
    group->interactable = false;
    events.Tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::IsTappable(*knob));
    group->interactable = true;

    // Covered by something on top: not tappable, and the tap goes to the cover.
    auto cover = Panel(root, "cover", {0, 0, 1170, 2532});
    EXPECT_FALSE(EventSystem::FindTappable("Play"));
    Object::Destroy(cover);
    EXPECT_TRUE(EventSystem::FindTappable("Play"));

    // A disabled button is no handler at all: the click goes on up to the panel's button.
    auto panelButton = panel->Add<Button>();
    int panelClicks = 0;
    panelButton->onClick.Add([&] { ++panelClicks; });
    // The panel's button was added after the first start, so it needs its own before it can take
    // the click.
    StartAll();
    button->SetEnabled(false);
    events.Tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panelClicks, 1);
}

TEST_F(Events, AHandlerMayDestroyItsObject) {
    auto knob = Panel(root, "knob", {0, 0, 200, 200});
    auto button = knob->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] {
        ++clicks;
        // The object goes away while its own click is still being delivered. The second tap finds
        // nothing there.
        Object::Destroy(knob);
    });
    StartAll();
    events.Tap({100, 100});
    events.Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, NothingTakesInputBeforeItsFirstFrame) {
    auto knob = Panel(root, "knob", {0, 0, 200, 200});
    auto button = knob->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // Sent before StartAll, this tap is dropped, not kept for later: the count is 1 at the end,
    // not 2.
    events.Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    StartAll();
    events.Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, WheelGoesToTheNearestScrollHandler) {
    auto list = Panel(root, "list", {0, 0, 600, 600});
    Record(list);
    Panel(list, "row", {0, 0, 600, 100});
    StartAll();
    // The point is over the row, which has no scroll handler, so the event climbs to the list.
    events.Scroll({100, 50}, {0, 1});
    EXPECT_EQ(log, (Log{"list.scroll"}));
}

}  // namespace
}  // namespace engine::ui
