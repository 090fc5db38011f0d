/*
 * Drives buttons, toggles, sliders and text fields through the event system, as taps, presses and
 * keys would, and checks both their state and what their listeners hear. Each test builds its
 * controls under the fixture's root and calls StartAll before it sends input they should react to.
 * Coordinates passed to the event system are picked to fall inside or outside the rectangles given
 * to Panel and Box. Setters are also called directly, to separate changes that notify from those
 * that stay silent.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using Controls = UiFixture;

TEST_F(Controls, ButtonTintsWhilePressedAndDisabled) {
    auto knob = Panel(root, "knob", {0, 0, 200, 200});
    auto button = knob->Add<Button>();
    auto image = knob->Get<Image>();
    StartAll();
    auto& events = EventSystem::Current();
    events.PointerDown({100, 100});
    EXPECT_EQ(image->stateTint, button->pressedColor);
    events.PointerUp({100, 100});
    EXPECT_EQ(image->stateTint, button->normalColor);
    button->SetInteractable(false);
    EXPECT_EQ(image->stateTint, button->disabledColor);
    EXPECT_EQ(image->color, Color::White());  // the graphic's own colour is left alone
    button->transition = Selectable::Transition::None;
    // transition is a plain field, so the new setting shows once the state is refreshed. With no
    // transition the tint returns to white, although the button is still not interactable.
    button->RefreshState();
    EXPECT_EQ(image->stateTint, Color::White());
}

TEST_F(Controls, ScaleTransitionShrinksWhilePressed) {
    auto knob = Panel(root, "knob", {0, 0, 200, 200});
    // The scale is set before the button exists: pressing multiplies the object's own scale, 1.2 *
    // 0.95 = 1.14, and releasing must bring back 1.2, not 1.
    knob->Rect().SetLocalScale(1.2f);
    auto button = knob->Add<Button>();
    button->transition = Selectable::Transition::Scale;
    StartAll();
    auto& events = EventSystem::Current();
    events.PointerDown({100, 100});
    EXPECT_FLOAT_EQ(knob->Rect().LocalScale().x, 1.2f * 0.95f);
    events.PointerUp({100, 100});
    EXPECT_FLOAT_EQ(knob->Rect().LocalScale().x, 1.2f);
}

TEST_F(Controls, ToggleGroupKeepsOneOn) {
    auto group = root->Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // The boxes start at x = 0, 300 and 600 and are 200 wide, so x = 700 falls in the third.
        auto box = Panel(root, "t" + std::to_string(i), {i * 300.0f, 0, 200, 200});
        auto check = Panel(box, "check", {50, 50, 100, 100});
        auto toggle = box->Add<Toggle>();
        toggle->graphic = check->Get<Image>();
        toggle->SetGroup(group);
        toggle->onValueChanged.Add([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    StartAll();
    toggles[0]->SetIsOn(true);
    auto& events = EventSystem::Current();
    events.Tap({700, 100});  // the third
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(toggles[2]->graphic->Enabled());
    EXPECT_FALSE(toggles[0]->graphic->Enabled());
    events.Tap({700, 100});  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    // The old toggle reports off before the new one reports on, and the second tap on the lit
    // toggle reports nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}));
    // With switching off allowed, the same tap turns the last toggle off and adds a fourth entry,
    // "2-".
    group->allowSwitchOff = true;
    events.Tap({700, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    // The silent setter changes the state without adding an entry.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Controls, SliderClampsRoundsAndStretchesItsFill) {
    auto bar = Panel(root, "bar", {0, 0, 1000, 50});
    auto area = Box(bar, "area", {0, 0, 1000, 50});
    auto fill = Panel(area, "fill", {0, 0, 0, 0});
    auto slider = bar->Add<Slider>();
    slider->fillRect = fill;
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float v) { heard.push_back(v); });
    slider->SetWholeNumbers(true);
    slider->SetRange(0, 480);
    slider->SetValue(120.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 120);
    // The fill is stretched through its anchor: 120 / 480 = 0.25 of the area.
    EXPECT_FLOAT_EQ(fill->Rect().AnchorMax().x, 0.25f);
    slider->SetValue(999);
    EXPECT_FLOAT_EQ(slider->Value(), 480);
    slider->SetValue(480);  // no change: nothing heard
    EXPECT_EQ(heard, (std::vector<float>{120, 480}));
    slider->SetValueWithoutNotify(0);
    EXPECT_EQ(heard.size(), 2u);

    StartAll();
    // 750 of the bar's 1000 units is 0.75, and 0.75 * 480 = 360.
    EventSystem::Current().Tap({750, 25});  // pressing sets the value where the finger is
    EXPECT_FLOAT_EQ(slider->Value(), 360);
    slider->SetInteractable(false);
    // A slider that still took input would move to 120 here.
    EventSystem::Current().Tap({250, 25});
    EXPECT_FLOAT_EQ(slider->Value(), 360);
}

TEST_F(Controls, TextInputTypesAtTheCaret) {
    auto field = Panel(root, "field", {0, 0, 600, 100});
    auto textBox = Box(field, "text", {0, 0, 600, 100});
    auto text = textBox->Add<Label>();
    // Lets the tap pass through the label to the field behind it.
    text->raycastTarget = false;
    auto input = field->Add<TextInput>();
    input->textLabel = text;
    input->characterLimit = 8;
    std::string submitted, ended;
    input->onSubmit.Add([&](const std::string& s) { submitted = s; });
    input->onEndEdit.Add([&](const std::string& s) { ended = s; });
    StartAll();
    auto& events = EventSystem::Current();
    events.TextInput("ignored");  // not selected yet
    EXPECT_EQ(input->Text(), "");
    events.Tap({300, 50});
    EXPECT_TRUE(input->IsFocused());
    // The two escaped bytes are one character in UTF-8, so the text has five characters and the
    // caret stands at 5.
    events.TextInput("h\xc3\xa9llo");
    events.Key({"Left"});
    events.Key({"Left"});
    // Two steps left put the caret at 3, between the two l's. Backspace removes the first of them
    // and moves the caret to 2, where "L" is then typed.
    events.Key({"Backspace"});
    events.TextInput("L");
    EXPECT_EQ(input->Text(), "h\xc3\xa9Llo");
    // The caret counts characters; a byte offset would be 4.
    EXPECT_EQ(input->Caret(), 3);
    // The limit applies to the text after insertion, not to the room left before it: the digits go
    // in at the caret, and the result is cut to eight characters, which drops "lo" and the 6.
    events.TextInput("123456");  // the limit cuts it
    EXPECT_EQ(input->Text(), "h\xc3\xa9L12345");
    events.Key({"Return"});
    EXPECT_EQ(submitted, input->Text());
    EXPECT_EQ(text->Text(), input->Text());
    events.Tap({900, 1000});  // elsewhere: the field lets go
    EXPECT_FALSE(input->IsFocused());
    EXPECT_EQ(ended, input->Text());
}

TEST_F(Controls, ShortcutsHearEveryKeyWhateverIsSelected) {
    auto field = Panel(root, "field", {0, 0, 600, 100});
    auto text = Box(field, "text", {0, 0, 600, 100})->Add<Label>();
    text->raycastTarget = false;
    auto input = field->Add<TextInput>();
    input->textLabel = text;
    auto owner = Box(root, "owner", {0, 0, 10, 10});
    std::vector<std::string> heard;
    auto& events = EventSystem::Current();
    // Passing an owner ties the listener to that object's life, so F2, sent after the owner is
    // destroyed, goes unheard.
    events.onKey.Add([&](const KeyEvent& key) { heard.push_back(key.key); }, owner);
    StartAll();
    events.Key({"F1"});  // nothing selected
    events.Tap({300, 50});
    events.TextInput("ab");
    events.Key({"Left"});
    events.TextInput("x");
    EXPECT_EQ(input->Text(), "axb") << "the selected field still gets the key";
    Object::Destroy(owner);
    events.Key({"F2"});
    // Typed text arrives by a separate route and is not reported as keys.
    EXPECT_EQ(heard, (std::vector<std::string>{"F1", "Left"}));
}

}  // namespace
}  // namespace engine::ui
