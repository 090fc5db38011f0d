/*
 * Composes the field from kit parts: one card holds two labels of equal size, one for the text and
 * one for the hint, and the input component added to that card is pointed at both.
 */
#include "devtools/DevWidgets.h"

#include <algorithm>

#include "framework/kit/Kit.h"

namespace Quillon::DevTools {

engine::Ref<engine::ui::TextInput> TextField(engine::Ref<engine::Object> parent, TextFieldSpec options) {
    const engine::Vec2 size{std::max(options.size.x, kit::kMinControl), std::max(options.size.y, kit::kMinControl)};
    auto card = kit::Card(parent, {.name = options.name, .at = options.at, .size = size});
    // The labels keep clear of the card's edge: a 600 by 140 card leaves 540 by 100.
    const engine::Vec2 inner{size.x - 60, size.y - 40};
    auto text = kit::Label(card, {.text = "", .size = inner, .name = "Text"});
    auto hint = kit::Label(card, {.text = options.placeholder, .size = inner, .name = "Placeholder"});
    hint->color = kit::palette::InkSoft;
    auto input = card->Add<engine::ui::TextInput>();
    input->textLabel = text;
    input->placeholder = hint;
    input->characterLimit = options.characterLimit;
    input->caretColor = kit::palette::Ink;
    input->SetText(options.text, false);
    return input;
}

}  // namespace Quillon::DevTools
