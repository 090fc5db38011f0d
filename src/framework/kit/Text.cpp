#include "framework/kit/Text.h"

#include "framework/kit/Layout.h"
#include "framework/kit/Palette.h"

#include <algorithm>

namespace kit {

namespace {

engine::Ref<engine::ui::Label> MakeText(engine::Ref<engine::Object> parent, const TextSpec& spec,
                                        std::string_view voice) {
    auto label =
        Place(parent, spec.name.empty() ? std::string(voice) : spec.name, spec.at, spec.size)->Add<engine::ui::Label>();
    label->SetText(spec.text);
    label->align = spec.align;
    label->raycastTarget = false;
    // Text never spills out of its box: it shrinks first, but never below the readable size.
    label->shrinkToFit = true;
    label->minFontSize = type::Small;
    return label;
}

}  // namespace

engine::Ref<engine::ui::Label> Heading(engine::Ref<engine::Object> parent, TextSpec spec) {
    auto label = MakeText(parent, spec, "Heading");
    label->family = engine::render::FontFamily::Heading;
    label->fontSize = spec.fontSize > 0 ? std::max(spec.fontSize, type::Small) : type::Heading;
    label->color = palette::White;
    label->outlineWidth = type::Outline;
    label->outlineColor = palette::Outline;
    label->wrap = false;
    return label;
}

engine::Ref<engine::ui::Label> Label(engine::Ref<engine::Object> parent, TextSpec spec) {
    auto label = MakeText(parent, spec, "Label");
    label->family = engine::render::FontFamily::Heading;
    label->fontSize = spec.fontSize > 0 ? std::max(spec.fontSize, type::Small) : type::Button;
    label->color = palette::Ink;
    label->wrap = false;
    return label;
}

engine::Ref<engine::ui::Label> Body(engine::Ref<engine::Object> parent, TextSpec spec) {
    auto label = MakeText(parent, spec, "Body");
    label->family = engine::render::FontFamily::Body;
    label->fontSize = spec.fontSize > 0 ? std::max(spec.fontSize, type::Small) : type::Body;
    label->color = palette::Ink;
    label->wrap = true;
    label->lineSpacing = 1.15f;
    return label;
}

}  // namespace kit
