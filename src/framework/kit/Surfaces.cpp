/*
 * Composes display pieces from the kit's pictures and text: a placed root, its background where it
 * has one, then icon and text as children. Offsets are taken from the root's centre, so half the
 * width or height marks an edge. Builders return the parts that callers are likely to update, such
 * as a label, or a struct when there are several.
 */
#include "framework/kit/Surfaces.h"

#include "framework/kit/Art.h"
#include "framework/kit/Layout.h"
#include "framework/kit/Text.h"

#include <algorithm>

namespace kit {

using engine::Ref;

// Lays the value out between the icon and the right end. At the default width of 320 the icon
// covers -184 to -54, which is 24 beyond the pill, and the text starts at -50.
CounterParts Counter(Ref<engine::Object> parent, CounterSpec options) {
    constexpr float kHeight = 100;
    constexpr float kIcon = 130;
    CounterParts parts;
    parts.root = Place(parent, options.name, options.at, {options.width, kHeight});
    detail::Sliced(parts.root, art::Kit("pill"), detail::kPillBorders, true);
    // The icon overhangs the pill's left end, as a coin laid on it.
    parts.icon = Picture(parts.root, {.name = "Icon",
                                      .picture = options.icon,
                                      .at = {-options.width / 2 + kIcon / 2 - 24, 0},
                                      .size = {kIcon, kIcon}});
    // Reads onPlus before it is moved into the button below. At width 320 the text ends at 70 with
    // a plus and at 140 without.
    const float plusRoom = options.onPlus ? 90.0f : 20.0f;
    const float left = -options.width / 2 + kIcon - 20;
    const float right = options.width / 2 - plusRoom;
    // The width is held at zero because a counter narrower than 200 with a plus, or 130 without,
    // leaves no room between the two ends.
    parts.value = Label(parts.root, {.text = options.text,
                                     .at = {(left + right) / 2, 0},
                                     .size = {std::max(0.0f, right - left), 70},
                                     .name = "Value"});
    // Without a handler parts.plus stays empty, so callers must test it. The button is centred 20
    // inside the right end and therefore reaches 45 beyond the pill.
    if (options.onPlus)
        parts.plus = IconButton(parts.root, {.name = "Plus",
                                             .icon = art::Kit("plus"),
                                             .at = {options.width / 2 - 20, 0},
                                             .tone = Tone::Main,
                                             .size = kMinControl,
                                             .onClick = std::move(options.onPlus)});
    return parts;
}

Ref<engine::Object> Card(Ref<engine::Object> parent, CardSpec options) {
    auto card = Place(parent, options.name, options.at, options.size);
    detail::Sliced(card, art::Kit(options.highlight ? "card_gold" : "card"), detail::kCardBorders, true);
    return card;
}

// The asked height covers the bubble alone. At 200 high the tail runs from -94 to -142, so it
// overlaps the bubble by 6 and hangs 42 below it.
Ref<engine::ui::Label> Tooltip(Ref<engine::Object> parent, TooltipSpec options) {
    auto bubble = Place(parent, options.name, options.at, {options.width, options.height});
    detail::Sliced(bubble, art::Kit("tooltip"), detail::kTooltipBorders, true);
    Picture(bubble, {.name = "Tail",
                     .picture = art::Kit("tooltip_tail"),
                     .at = {0, -options.height / 2 - 18},
                     .size = {80, 48},
                     .preserveAspect = false});
    return Body(bubble, {.text = options.text, .size = {options.width - 60, options.height - 40}, .name = "Text"});
}

Ref<engine::ui::Label> Badge(Ref<engine::Object> parent, BadgeSpec options) {
    // Smaller sizes are raised to 72, which leaves the text 60 by 56.
    const float size = std::max(options.size, 72.0f);
    auto badge = Place(parent, options.name, options.at, {size, size});
    auto dot = badge->Add<engine::ui::Image>();
    dot->picture = art::Kit("badge");
    dot->raycastTarget = false;
    return Heading(
        badge,
        {.text = options.text, .at = {0, 2}, .size = {size - 12, size - 16}, .fontSize = type::Small, .name = "Text"});
}

Ref<engine::ui::Label> Ribbon(Ref<engine::Object> parent, RibbonSpec options) {
    constexpr float kHeight = 160;
    auto ribbon = Place(parent, options.name, options.at, {options.width, kHeight});
    detail::Sliced(ribbon, art::RibbonBand(options.tone), detail::kRibbonBorders);
    // The text keeps clear of both folded ends: a ribbon of 760 leaves it 540. A width of 220 or
    // less would leave nothing.
    return Heading(ribbon, {.text = options.text,
                            .at = {0, 12},
                            .size = {options.width - 2 * detail::kRibbonTail, 100},
                            .fontSize = type::Title,
                            .name = "Text"});
}

// Scales the icon with the item but keeps the amount's height and type size fixed. At size 200 the
// icon covers -64 to 96 and the amount -102 to -38, so the number overlaps the icon's foot by 26;
// a smaller item overlaps in other proportions.
RewardParts RewardItem(Ref<engine::Object> parent, RewardSpec options) {
    RewardParts parts;
    parts.root = Place(parent, options.name, options.at, {options.size, options.size});
    parts.icon = Picture(parts.root, {.name = "Icon",
                                      .picture = options.icon,
                                      .at = {0, options.size * 0.08f},
                                      .size = {options.size * 0.8f, options.size * 0.8f}});
    parts.amount = Heading(parts.root, {.text = options.amount,
                                        .at = {0, -options.size / 2 + 30},
                                        .size = {options.size, 64},
                                        .fontSize = type::Button,
                                        .name = "Amount"});
    return parts;
}

}  // namespace kit
