#pragma once

// What the painter's tests draw and read back: a picture laid straight over a rectangle, and a pixel of
// a captured frame.

#include <cstddef>
#include <string>
#include <utility>

#include "engine/device/Device.h"
#include "engine/render/Painter.h"

namespace engine::test {

struct Pixel {
    int r, g, b, a;
};

inline Pixel At(const device::Image& image, int x, int y) {
    auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A quad from canvas `rect`, the whole picture across it.
inline render::TriangleBatch Quad(Rect rect, std::string picture = "", Color color = Color::White()) {
    render::TriangleBatch batch;
    batch.picture = std::move(picture);
    batch.pictureSize = {rect.width, rect.height};
    batch.vertices = {{{rect.x, rect.y}, {0, 0}, color},
                      {{rect.x + rect.width, rect.y}, {1, 0}, color},
                      {{rect.x + rect.width, rect.y + rect.height}, {1, 1}, color},
                      {{rect.x, rect.y + rect.height}, {0, 1}, color}};
    batch.indices = {0, 1, 2, 0, 2, 3};
    return batch;
}

}  // namespace engine::test
