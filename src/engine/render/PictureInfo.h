#pragma once

// The design size of a picture file, read from its header without rasterising it: an SVG's width and
// height (or its viewBox when they are missing or relative), a PNG's pixel size. This is the picture's
// size in canvas units.

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::render {

std::optional<Vec2> SvgSize(std::string_view text);
std::optional<Vec2> PngSize(std::string_view bytes);
// By the file's contents, whatever its name.
std::optional<Vec2> PictureFileSize(const std::filesystem::path& path);

}  // namespace engine::render
