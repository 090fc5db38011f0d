#pragma once

// The kit's surfaces: counters (an icon and a number on a pill, for coins, lives and lotus), cards,
// tooltips, badges, ribbons and reward items (an icon and an amount).

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/kit/Controls.h"

#include <functional>
#include <string>

namespace kit {

struct CounterSpec {
    std::string name = "counter";
    std::string icon{};
    engine::Vec2 at{};
    float width = 320;
    std::string text = "0";
    std::function<void()> onPlus{};  // shows a green plus at the right end when set
};
struct CounterParts {
    engine::Ref<engine::Object> root{};
    engine::Ref<engine::ui::Image> icon{};
    engine::Ref<engine::ui::Label> value{};
    engine::Ref<QuillonButton> plus{};
};
CounterParts Counter(engine::Ref<engine::Object> parent, CounterSpec options);

struct CardSpec {
    std::string name = "card";
    engine::Vec2 at{};
    engine::Vec2 size{460, 560};
    bool highlight = false;  // a gold edge, for the offer to look at first
};
engine::Ref<engine::Object> Card(engine::Ref<engine::Object> parent, CardSpec options);

struct TooltipSpec {
    std::string name = "tooltip";
    std::string text{};
    engine::Vec2 at{};  // the bubble's centre; its tail points down from it
    float width = 620;
    float height = 200;
};
// A speech bubble; answers its text.
engine::Ref<engine::ui::Label> Tooltip(engine::Ref<engine::Object> parent, TooltipSpec options);

struct BadgeSpec {
    std::string name = "badge";
    std::string text = "!";
    engine::Vec2 at{};
    float size = 72;
};
// A small coral dot with a number or a mark, on the corner of a button.
engine::Ref<engine::ui::Label> Badge(engine::Ref<engine::Object> parent, BadgeSpec options);

struct RibbonSpec {
    std::string name = "ribbon";
    std::string text{};
    engine::Vec2 at{};
    float width = 760;
    Tone tone = Tone::Reward;
};
engine::Ref<engine::ui::Label> Ribbon(engine::Ref<engine::Object> parent, RibbonSpec options);

struct RewardSpec {
    std::string name = "reward";
    std::string icon{};
    std::string amount{};  // "x3", "500", "30m"
    engine::Vec2 at{};
    float size = 200;
};
struct RewardParts {
    engine::Ref<engine::Object> root{};
    engine::Ref<engine::ui::Image> icon{};
    engine::Ref<engine::ui::Label> amount{};
};
RewardParts RewardItem(engine::Ref<engine::Object> parent, RewardSpec options);

}  // namespace kit
