/*
 * Builds a renderer over a memory surface or a hidden window, lets a painter draw frames on it,
 * and reads the pixels back as an image. The canvas owns the surface or window, the renderer and
 * the painter, and lets them go in the reverse of the order they were made. The image and font
 * libraries have an owner of their own.
 */
#include "engine/sdl/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlSystem.h"

namespace engine::sdl {

OffscreenCanvas::OffscreenCanvas(int width, int height, FileLocator pictures, const std::string& rendererDriver)
    : width_(width), height_(height) {
    if (rendererDriver.empty()) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        window_ = SDL_CreateWindow("Lumo Puzzle", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        int index = -1;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && rendererDriver == info.name) index = i;
        }
        // The index stays -1 when no driver has the name asked for; passing that on would let SDL
        // pick a driver itself.
        if (window_ && index >= 0) renderer_ = SDL_CreateRenderer(window_, index, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        // Copied first, since the clean-up calls can change SDL's error text. The destructor does
        // not run when a constructor throws, so the window and surface are freed here.
        std::string error = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        throw DisplayError("cannot make the " + (rendererDriver.empty() ? std::string("software") : rendererDriver) +
                           " renderer: " + error);
    }
    TuneAllocator(renderer_);
    painter_ = std::make_unique<SdlPainter>(renderer_, std::move(pictures), /*presents=*/window_ != nullptr);
}

OffscreenCanvas::~OffscreenCanvas() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::optional<device::Image> OffscreenCanvas::Draw(const render::DrawList& frame, Color clear) {
    return painter_->Render(frame, width_, height_, clear);
}

std::optional<device::Image> OffscreenCanvas::Read() {
    // Four bytes a pixel with no padding between rows: 640 by 480 takes 1,228,800 bytes.
    device::Image image{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), width_ * 4) != 0)
        return std::nullopt;
    return image;
}

FontLibrary::FontLibrary() {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        throw DisplayError(std::string("cannot start the image library: ") + IMG_GetError());
    if (TTF_Init() != 0) throw DisplayError(std::string("cannot start the font library: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    TTF_Quit();
    IMG_Quit();
}

}  // namespace engine::sdl
