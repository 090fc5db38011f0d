#pragma once

// The game's window: titled "Lumo Puzzle", with the app icon, resizable and HiDPI-aware, opening in the
// canvas's portrait shape as tall as the display's usable area allows. It owns the renderer (the
// accelerated one when there is one, else SDL's software renderer) and maps window positions to the
// letterboxed canvas.

#include "engine/render/Letterbox.h"

#include <filesystem>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class Window {
public:
    struct Options {
        std::string title = "Lumo Puzzle";
        std::filesystem::path icon;  // an SVG or PNG; none when empty or unreadable
        bool visible = true;         // hidden windows serve benchmarks and offscreen drawing
        Vec2 size;                   // pixels; zero: as tall as the display allows
    };

    // Throws DisplayError when the window or its renderer cannot be made.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    std::string RendererName() const;

    // The drawable size in real pixels, and the canvas inside it.
    Vec2 PixelSize() const;
    render::Letterbox Box() const;
    // A position in window coordinates (as mouse events give them) on the canvas.
    Vec2 ToCanvas(float windowX, float windowY) const;
    // A position as a fraction of the window (as touch events give them) on the canvas.
    Vec2 FractionToCanvas(float x, float y) const;

    bool IsMinimised() const;
    // The refresh rate in hertz of the display the window is on; 0 when the system does not say.
    int RefreshRate() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::sdl
