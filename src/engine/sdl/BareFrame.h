#pragma once

// The yardstick of the drawing budget: the same pictures that a frame of the game draws, drawn by a
// bare SDL loop with nothing of the engine in between (textures rasterised once, one copy each).
// Benchmarks draw it beside the painter, on the same renderer, in the same run.

#include "engine/core/ContentFiles.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class BareFrame {
public:
    struct Picture {
        std::string address;
        Rect rect;  // pixels, y down
    };

    // Rasterises each distinct picture once at the size it is drawn. Throws std::runtime_error when
    // one cannot be read.
    BareFrame(SDL_Renderer* renderer, const FileLocator& locate, std::vector<Picture> pictures);
    ~BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    // Clears, copies every picture, presents.
    void Draw();

private:
    SDL_Renderer* renderer_;
    std::vector<Picture> pictures_;
    std::vector<SDL_Texture*> textures_;  // one per picture, shared where the address repeats
    std::vector<SDL_Texture*> owned_;
};

// Waits until the renderer has finished what it was given (by reading one pixel back), so that a
// frame's time includes its drawing.
void Finish(SDL_Renderer* renderer);

}  // namespace engine::sdl
