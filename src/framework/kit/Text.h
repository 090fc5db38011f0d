#pragma once

// Text in the kit's three voices: headings (Dosis ExtraBold, light with a dark outline, for titles on
// ribbons and plates), labels (Dosis ExtraBold in ink, for numbers and short captions) and body text
// (Quicksand Bold in ink, wrapped, for sentences). Positions are the text box's centre relative to the
// parent's centre.

#include "engine/scene/Object.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Label.h"

#include <string>

namespace kit {

struct TextSpec {
    std::string text{};
    engine::Vec2 at{};
    engine::Vec2 size{800, 90};
    float fontSize = 0;  // 0: the voice's own size; never below 40
    engine::ui::Align align = engine::ui::Align::MiddleCenter;
    std::string name{};  // default: the voice's name
};

engine::Ref<engine::ui::Label> Heading(engine::Ref<engine::Object> parent, TextSpec options);
engine::Ref<engine::ui::Label> Label(engine::Ref<engine::Object> parent, TextSpec options);
engine::Ref<engine::ui::Label> Body(engine::Ref<engine::Object> parent, TextSpec options);

}  // namespace kit
