/*
 * Opens an SDL window with a renderer and turns window positions into canvas positions. The
 * constructor builds in a fixed order: window, then renderer, then icon. A missing window or
 * renderer throws, while a missing icon only logs a warning. Mouse and touch positions are first
 * turned into renderer pixels and then passed through the letterbox, which is worked out afresh
 * from the current output size on each call, so a resize needs no extra bookkeeping here.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdl/SdlSystem.h"

namespace engine::sdl {

namespace {

// The caller owns the returned surface and must free it. Null stands for an empty path, a file
// that does not open and an image that does not decode.
SDL_Surface* LoadIcon(const std::filesystem::path& path) {
    if (path.empty()) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    // 128 pixels is as large as a desktop shows a window's icon; every doubling quadruples the time to draw
    // it, which the player waits for before the first frame.
    SDL_Surface* icon =
        path.extension() == ".svg" ? IMG_LoadSizedSVG_RW(file, 128, 128) : IMG_Load_RW(file, /*freesrc=*/0);
    // Neither loader closes the stream, since freesrc is 0 for one and the SVG loader leaves it
    // open, so this one close serves both.
    SDL_RWclose(file);
    return icon;
}

}  // namespace

Window::Window(const Options& options) {
    // Keep the compositor running: the game is not a fullscreen video player.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Vec2 size = options.size;
    // One non-positive side is enough to drop the whole requested size.
    if (size.x <= 0 || size.y <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 1080, 1920};
        // Leave room for the title bar, which the window manager adds inside the usable height.
        constexpr float titleBar = 40;
        // A usable area of 1920 x 1040 is passed on as 1920 x 1000; a very low one is raised to a
        // height of 320.
        size = render::PortraitWindowSize(
            {static_cast<float>(usable.w), std::max(320.0f, static_cast<float>(usable.h) - titleBar)});
    }
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window_) throw DisplayError("cannot open a window on " + SdlSystem::DisplayName() + ": " + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 234, 506);

    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        // The message is copied before the clean-up calls SDL again. The window is destroyed by
        // hand because a constructor that throws never reaches its destructor.
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw DisplayError("cannot draw on " + SdlSystem::DisplayName() + ": " + error);
    }
    TuneAllocator(renderer_);

    if (SDL_Surface* icon = LoadIcon(options.icon)) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    } else if (!options.icon.empty()) {
        Log::Warning("cannot read the app icon " + options.icon.string() + ": " + SDL_GetError());
    }
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string Window::RendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // The name stays null if the query fails, and a std::string must not be built from null.
    return info.name ? info.name : "";
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

render::Letterbox Window::Box() const {
    Vec2 pixels = PixelSize();
    return render::Letterbox::Fit(pixels.x, pixels.y);
}

Vec2 Window::ToCanvas(float windowX, float windowY) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    Vec2 pixels = PixelSize();
    // If a 400-unit-wide window has 800 pixels, the scale is 2 and x = 100 becomes pixel 200. A
    // zero side takes scale 1 to avoid dividing by zero.
    float scaleX = width > 0 ? pixels.x / width : 1, scaleY = height > 0 ? pixels.y / height : 1;
    return Box().ToCanvas({windowX * scaleX, windowY * scaleY});
}

Vec2 Window::FractionToCanvas(float x, float y) const {
    Vec2 pixels = PixelSize();
    return Box().ToCanvas({x * pixels.x, y * pixels.y});
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // A negative index means SDL cannot tell the display, so no mode is asked for.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

}  // namespace engine::sdl
