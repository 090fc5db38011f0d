#pragma once

// The colours, type sizes and pictures that every window shares, in one place so that all windows look
// like one game: cream panels with a wooden edge, dark brown text, and one colour per kind of action.

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace kit {

// What a control does, which decides its colour: the main action is green, a second choice blue,
// leaving coral, and anything that pays out gold.
enum class Tone { Main, Second, Leave, Reward };

// 0xrrggbb to a colour.
constexpr engine::Color Rgb(unsigned hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

namespace palette {
inline constexpr engine::Color Cream = Rgb(0xfff8e7);
inline constexpr engine::Color Wood = Rgb(0xd2a05a);
inline constexpr engine::Color Ink = Rgb(0x4a2c17);      // text on cream
inline constexpr engine::Color InkSoft = Rgb(0x6b4a2e);  // secondary text on cream
inline constexpr engine::Color Outline = Rgb(0x3a1f0d);  // the dark outline of light text
inline constexpr engine::Color Backdrop = Rgb(0x2b1a0e, 0.62f);
inline constexpr engine::Color White = engine::Color::White();
}  // namespace palette

// Type sizes in canvas units; none is below the 40 units that stay readable on a phone.
namespace type {
inline constexpr float Title = 72;
inline constexpr float Heading = 60;
inline constexpr float Button = 56;
inline constexpr float Body = 44;
inline constexpr float Small = 40;
inline constexpr float Outline = 5;  // outline width of light text on a coloured plate
}  // namespace type

// Controls are at least this large on each side, so a thumb finds them.
inline constexpr float kMinControl = 130;

// The kit's own pictures, by content address.
namespace art {
std::string Kit(std::string_view name);   // "art/kit/<name>.svg"
std::string Icon(std::string_view name);  // "art/icons/<name>.svg"
std::string ButtonPlate(Tone tone);       // the plate of a button of that tone, lip included
std::string RoundPlate(Tone tone);        // the round plate of an icon button
std::string BarFill(Tone tone);
std::string RibbonBand(Tone tone);
}  // namespace art

}  // namespace kit
