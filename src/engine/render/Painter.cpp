/*
 * Converts font family names both ways and holds the one painter pointer that the whole process
 * shares.
 */
#include "engine/render/Painter.h"

#include "engine/render/HeadlessPainter.h"

namespace engine::render {

namespace {
Painter* current = nullptr;
}

FontFamily FontFamilyFromName(std::string_view name) {
    return name == "heading" ? FontFamily::Heading : FontFamily::Body;
}

std::string_view FontFamilyName(FontFamily family) {
    return family == FontFamily::Heading ? "heading" : "body";
}

Painter& Painter::Current() {
    // Built on the first call and then kept, so each fallback reaches the same instance.
    static HeadlessPainter fallback;
    return current ? *current : fallback;
}

void Painter::SetCurrent(Painter* painter) {
    current = painter;
}

}  // namespace engine::render
