#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <cstdlib>
#include <string_view>

namespace engine::sdl {

SdlSystem::SdlSystem(Video video) {
    if (video == Video::Offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The game handles closing itself, so a close or a signal arrives as an event, not an exit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // With the software renderer, SDL would present the window through OpenGL, loading all of Mesa
    // (some 60 MB) to show a bitmap that the window system can show by itself.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (video == Video::Window && !set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
        throw DisplayError("cannot open " + DisplayName());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw DisplayError("cannot open " + DisplayName() + ": " + SDL_GetError());
    // Without a display SDL falls back on a driver that shows nothing; a window nobody can see is no
    // window, unless that driver was asked for by name.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (video == Video::Window && (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw DisplayError("cannot open " + DisplayName());
    }
    // Rumble is a nicety: a machine without controller support still runs the game.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::string error = IMG_GetError();
        SDL_Quit();
        throw DisplayError("cannot start the image library: " + error);
    }
    if (TTF_Init() != 0) {
        std::string error = TTF_GetError();
        IMG_Quit();
        SDL_Quit();
        throw DisplayError("cannot start the font library: " + error);
    }
}

SdlSystem::~SdlSystem() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

std::string SdlSystem::DisplayName() {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::string_view driver = hint ? hint : "";
    if (driver == "offscreen" || driver == "dummy") return "the " + std::string(driver) + " video driver";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    if (driver == "wayland" || (driver.empty() && wayland && *wayland && !(x11 && *x11)))
        return std::string("Wayland display ") + (wayland && *wayland ? wayland : "(WAYLAND_DISPLAY is not set)");
    if (x11 && *x11) return std::string("X display ") + x11;
    if (!driver.empty() && driver != "x11") return "the " + std::string(driver) + " video driver";
    return "a display (DISPLAY is not set)";
}

void TuneAllocator(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return;
    if (std::string_view(info.name).rfind("opengl", 0) != 0) {
        // A texture of the software renderer is its pixels on the heap: a fixed threshold keeps each one
        // past an icon's size in its own mapping, given back whole when it goes, where glibc's moving
        // threshold would leave the heap holed with them; the copies made at drawn sizes come and go often.
        mallopt(M_MMAP_THRESHOLD, 64 * 1024);
        return;
    }
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
}

}  // namespace engine::sdl
