/*
 * Turns picture names and tones into content addresses. The four tone functions share ToneName, so
 * a new colour word needs a picture for each prefix: Tone::Leave gives "art/kit/button_coral.svg"
 * and "art/kit/ribbon_coral.svg".
 */
#include "framework/kit/Palette.h"

namespace kit::art {

std::string Kit(std::string_view name) {
    return "art/kit/" + std::string(name) + ".svg";
}

std::string Icon(std::string_view name) {
    return "art/icons/" + std::string(name) + ".svg";
}

namespace {
std::string_view ToneName(Tone tone) {
    switch (tone) {
        case Tone::Second: return "blue";
        case Tone::Leave: return "coral";
        case Tone::Reward: return "gold";
        // Shares the default, so a value outside the enum also gets green.
        case Tone::Main:
        default: return "green";
    }
}
}  // namespace

std::string ButtonPlate(Tone tone) {
    return Kit("button_" + std::string(ToneName(tone)));
}

std::string RoundPlate(Tone tone) {
    return Kit("round_" + std::string(ToneName(tone)));
}

std::string BarFill(Tone tone) {
    return Kit("bar_fill_" + std::string(ToneName(tone)));
}

std::string RibbonBand(Tone tone) {
    return Kit("ribbon_" + std::string(ToneName(tone)));
}

}  // namespace kit::art
