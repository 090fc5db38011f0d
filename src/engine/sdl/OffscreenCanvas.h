#pragma once

// Drawing with no screen: an SdlPainter on a renderer of its own, either SDL's software renderer on a
// plain surface (no video driver at all: the test driver's shots) or a named renderer driver in a
// hidden window (benchmarks compare "opengl" and "software" under the offscreen video driver). It
// draws a frame's commands and hands back the pixels.

#include "engine/core/ContentFiles.h"
#include "engine/device/Device.h"
#include "engine/render/DrawList.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine::sdl {

class SdlPainter;

class OffscreenCanvas {
public:
    // `rendererDriver` empty: the software renderer on a surface. Throws DisplayError when the
    // renderer cannot be made. The fonts and image library must be started (SdlSystem, or FontLibrary).
    OffscreenCanvas(int width, int height, FileLocator pictures, const std::string& rendererDriver = "");
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SdlPainter& Painter() { return *painter_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws `frame` at the canvas size and reads it back; nothing when the renderer fails.
    std::optional<device::Image> Draw(const render::DrawList& frame, Color clear = Color::Black());
    // Reads what the renderer holds now (after the painter's own EndFrame).
    std::optional<device::Image> Read();

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

// Starts the image and font libraries alone, without video: enough for an OffscreenCanvas on the
// software renderer.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
};

}  // namespace engine::sdl
