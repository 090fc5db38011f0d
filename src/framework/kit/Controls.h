#pragma once

// The kit's controls: thick buttons with a darker lip in the colour of what they do, round icon
// buttons, bars and sliders, switch rows and tab buttons. Every control is at least 130 units on each
// side. Buttons bounce before they report a click (QuillonButton).

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/kit/Palette.h"
#include "framework/widgets/QuillonButton.h"

#include <functional>
#include <string>

namespace kit {

using Quillon::UI::Component::QuillonButton;

struct ButtonSpec {
    std::string name = "button";
    std::string label{};  // Dosis ExtraBold, light with a dark outline
    engine::Vec2 at{};
    Tone tone = Tone::Main;
    std::string icon{};  // a picture left of the label, or alone in the middle without one
    engine::Vec2 size{420, 160};
    float fontSize = type::Button;
    std::function<void()> onClick{};
};
engine::Ref<QuillonButton> Button(engine::Ref<engine::Object> parent, ButtonSpec options);
// The label of a kit button, for behaviour that changes its text.
engine::Ref<engine::ui::Label> LabelOf(const engine::Ref<QuillonButton>& button);

struct IconButtonSpec {
    std::string name = "iconButton";
    std::string icon{};  // content address
    engine::Vec2 at{};
    Tone tone = Tone::Second;
    float size = 150;
    std::function<void()> onClick{};
};
// A round plate with a picture: close, info, settings, plus.
engine::Ref<QuillonButton> IconButton(engine::Ref<engine::Object> parent, IconButtonSpec options);

struct BarSpec {
    std::string name = "bar";
    engine::Vec2 at{};
    float width = 600;
    float height = 64;
    Tone tone = Tone::Main;
    float value = 0;  // 0 to 1
};
// A read-only bar in a wooden frame; drags pass through it to what it sits in.
engine::Ref<engine::ui::Slider> ProgressBar(engine::Ref<engine::Object> parent, BarSpec options);
// The same bar with a round handle, set by pressing or dragging.
engine::Ref<engine::ui::Slider> Slider(engine::Ref<engine::Object> parent, BarSpec options);

struct ToggleRowSpec {
    std::string name = "toggleRow";
    std::string label{};
    std::string icon{};  // optional picture left of the label
    engine::Vec2 at{};
    float width = 780;
    bool on = true;
};
// A caption and a switch on a card-coloured row; the switch shows green "on", grey "off".
engine::Ref<engine::ui::Toggle> ToggleRow(engine::Ref<engine::Object> parent, ToggleRowSpec options);

struct TabSpec {
    std::string name = "tab";
    std::string icon{};
    std::string label{};
    engine::Vec2 at{};
    engine::Vec2 size{234, 190};
    engine::Ref<engine::ui::ToggleGroup> group{};
};
// A tab of a bar of tabs: raised and labelled while on, a plain icon while off.
engine::Ref<engine::ui::Toggle> TabButton(engine::Ref<engine::Object> parent, TabSpec options);

}  // namespace kit
