#pragma once

// The one control the developer tools need beyond the kit's: a one-line text field on a card, with the
// kit's label voice for its text and the soft ink for its hint.

#include "engine/scene/Object.h"
#include "engine/ui/TextInput.h"

#include <string>

namespace Quillon::DevTools {

struct TextFieldSpec {
    std::string name = "textField";
    engine::Vec2 at{};
    engine::Vec2 size{600, 140};
    std::string text{};
    std::string placeholder{};
    int characterLimit = 12;
};
engine::Ref<engine::ui::TextInput> TextField(engine::Ref<engine::Object> parent, TextFieldSpec options);

}  // namespace Quillon::DevTools
