/*
 * Builds the three voices on one shared base. MakeText places the box, adds the label and applies
 * what the voices have in common, and then Heading, Label and Body set the family, size, colour
 * and wrapping on the label it returns. Nothing is stored here; the caller gets the finished label
 * and may still change it.
 */
#include "framework/kit/Text.h"

#include "framework/kit/Layout.h"
#include "framework/kit/Palette.h"

#include <algorithm>

namespace kit {

namespace {

engine::Ref<engine::ui::Label> MakeText(engine::Ref<engine::Object> parent, const TextSpec& options,
                                        std::string_view voice) {
    // An unnamed text takes its voice as object name, which is why each caller passes one.
    auto label = Place(parent, options.name.empty() ? std::string(voice) : options.name, options.at, options.size)
                     ->Add<engine::ui::Label>();
    label->SetText(options.text);
    label->align = options.align;
    // Captions don't take part in tap tests, so a tap on a button's text is left to the button.
    label->raycastTarget = false;
    // Text never spills out of its box: it shrinks first, but never below the readable size.
    label->shrinkToFit = true;
    label->minFontSize = type::Small;
    return label;
}

}  // namespace

engine::Ref<engine::ui::Label> Heading(engine::Ref<engine::Object> parent, TextSpec options) {
    auto label = MakeText(parent, options, "Heading");
    label->family = engine::render::FontFamily::Heading;
    // A size of 0 or less means the voice's own. A positive one is raised to type::Small, the same
    // floor MakeText gives minFontSize, so the starting size never lies below the shrinking limit.
    label->fontSize = options.fontSize > 0 ? std::max(options.fontSize, type::Small) : type::Heading;
    label->color = palette::White;
    label->outlineWidth = type::Outline;
    label->outlineColor = palette::Outline;
    label->wrap = false;
    return label;
}

engine::Ref<engine::ui::Label> Label(engine::Ref<engine::Object> parent, TextSpec options) {
    auto label = MakeText(parent, options, "Label");
    label->family = engine::render::FontFamily::Heading;
    label->fontSize = options.fontSize > 0 ? std::max(options.fontSize, type::Small) : type::Button;
    label->color = palette::Ink;
    label->wrap = false;
    return label;
}

engine::Ref<engine::ui::Label> Body(engine::Ref<engine::Object> parent, TextSpec options) {
    auto label = MakeText(parent, options, "Body");
    label->family = engine::render::FontFamily::Body;
    label->fontSize = options.fontSize > 0 ? std::max(options.fontSize, type::Small) : type::Body;
    label->color = palette::Ink;
    label->wrap = true;
    label->lineSpacing = 1.15f;
    return label;
}

}  // namespace kit
