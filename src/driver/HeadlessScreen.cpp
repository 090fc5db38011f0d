/*
 * Serves picture sizes from a cache filled on first request, and screen captures by asking the
 * driver to draw a frame.
 */
#include "driver/HeadlessScreen.h"

#include "engine/render/PictureInfo.h"
#include "engine/sdl/SdlPainter.h"

namespace Quillon::driver {

std::optional<engine::Vec2> HeadlessScreenPainter::PictureSize(std::string_view address) {
    if (auto found = sizes_.find(address); found != sizes_.end()) return found->second;
    std::optional<engine::Vec2> size;
    if (auto path = pictures_(address)) size = engine::render::PictureFileSize(*path);
    // A picture without a size is cached too, as an empty optional, so later requests skip the
    // lookup.
    sizes_.emplace(std::string(address), size);
    return size;
}

std::optional<engine::device::Image> HeadlessScreenDevice::CaptureScreen() {
    if (!driver) return std::nullopt;
    try {
        return driver->Capture(585, 1266);
    } catch (const std::exception&) {
        // A failed capture reads as no image.
        return std::nullopt;
    }
}

std::vector<std::uint8_t> HeadlessScreenDevice::EncodePng(const engine::device::Image& image) {
    return engine::sdl::EncodePng(image);
}

}  // namespace Quillon::driver
