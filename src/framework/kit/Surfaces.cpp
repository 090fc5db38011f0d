#include "framework/kit/Surfaces.h"

#include "framework/kit/Art.h"
#include "framework/kit/Layout.h"
#include "framework/kit/Text.h"

#include <algorithm>

namespace kit {

using engine::Ref;

CounterParts Counter(Ref<engine::Object> parent, CounterSpec spec) {
    constexpr float kHeight = 100;
    constexpr float kIcon = 130;
    CounterParts parts;
    parts.root = Place(parent, spec.name, spec.at, {spec.width, kHeight});
    detail::Sliced(parts.root, art::Kit("pill"), detail::kPillBorders, true);
    // The icon overhangs the pill's left end, as a coin laid on it.
    parts.icon = Picture(
        parts.root,
        {.name = "Icon", .picture = spec.icon, .at = {-spec.width / 2 + kIcon / 2 - 24, 0}, .size = {kIcon, kIcon}});
    const float plusRoom = spec.onPlus ? 90.0f : 20.0f;
    const float left = -spec.width / 2 + kIcon - 20;
    const float right = spec.width / 2 - plusRoom;
    parts.value = Label(parts.root, {.text = spec.text,
                                     .at = {(left + right) / 2, 0},
                                     .size = {std::max(0.0f, right - left), 70},
                                     .name = "Value"});
    if (spec.onPlus)
        parts.plus = IconButton(parts.root, {.name = "Plus",
                                             .icon = art::Kit("plus"),
                                             .at = {spec.width / 2 - 20, 0},
                                             .tone = Tone::Main,
                                             .size = kMinControl,
                                             .onClick = std::move(spec.onPlus)});
    return parts;
}

Ref<engine::Object> Card(Ref<engine::Object> parent, CardSpec spec) {
    auto card = Place(parent, spec.name, spec.at, spec.size);
    detail::Sliced(card, art::Kit(spec.highlight ? "card_gold" : "card"), detail::kCardBorders, true);
    return card;
}

Ref<engine::ui::Label> Tooltip(Ref<engine::Object> parent, TooltipSpec spec) {
    auto bubble = Place(parent, spec.name, spec.at, {spec.width, spec.height});
    detail::Sliced(bubble, art::Kit("tooltip"), detail::kTooltipBorders, true);
    Picture(bubble, {.name = "Tail",
                     .picture = art::Kit("tooltip_tail"),
                     .at = {0, -spec.height / 2 - 18},
                     .size = {80, 48},
                     .preserveAspect = false});
    return Body(bubble, {.text = spec.text, .size = {spec.width - 60, spec.height - 40}, .name = "Text"});
}

Ref<engine::ui::Label> Badge(Ref<engine::Object> parent, BadgeSpec spec) {
    const float size = std::max(spec.size, 72.0f);
    auto badge = Place(parent, spec.name, spec.at, {size, size});
    auto dot = badge->Add<engine::ui::Image>();
    dot->picture = art::Kit("badge");
    dot->raycastTarget = false;
    return Heading(
        badge,
        {.text = spec.text, .at = {0, 2}, .size = {size - 12, size - 16}, .fontSize = type::Small, .name = "Text"});
}

Ref<engine::ui::Label> Ribbon(Ref<engine::Object> parent, RibbonSpec spec) {
    constexpr float kHeight = 160;
    auto ribbon = Place(parent, spec.name, spec.at, {spec.width, kHeight});
    detail::Sliced(ribbon, art::RibbonBand(spec.tone), detail::kRibbonBorders);
    return Heading(ribbon, {.text = spec.text,
                            .at = {0, 12},
                            .size = {spec.width - 2 * detail::kRibbonTail, 100},
                            .fontSize = type::Title,
                            .name = "Text"});
}

RewardParts RewardItem(Ref<engine::Object> parent, RewardSpec spec) {
    RewardParts parts;
    parts.root = Place(parent, spec.name, spec.at, {spec.size, spec.size});
    parts.icon = Picture(parts.root, {.name = "Icon",
                                      .picture = spec.icon,
                                      .at = {0, spec.size * 0.08f},
                                      .size = {spec.size * 0.8f, spec.size * 0.8f}});
    parts.amount = Heading(parts.root, {.text = spec.amount,
                                        .at = {0, -spec.size / 2 + 30},
                                        .size = {spec.size, 64},
                                        .fontSize = type::Button,
                                        .name = "Amount"});
    return parts;
}

}  // namespace kit
