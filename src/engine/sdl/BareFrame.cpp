/*
 * Rasterises SVG pictures into textures up front, then draws them in list order with one copy
 * each, so later pictures cover earlier ones. Pictures with the same address share a texture.
 * Finish() is called separately after Draw() when the drawing time must be included.
 */
#include "engine/sdl/BareFrame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace engine::sdl {

BareFrame::BareFrame(SDL_Renderer* renderer, const FileLocator& locate, std::vector<Picture> pictures)
    : renderer_(renderer), pictures_(std::move(pictures)) {
    std::map<std::string, SDL_Texture*> byAddress;
    for (auto& picture : pictures_) {
        auto& texture = byAddress[picture.address];
        if (!texture) {
            auto path = locate(picture.address);
            if (!path) throw std::runtime_error("no picture " + picture.address);
            SDL_RWops* file = SDL_RWFromFile(path->c_str(), "rb");
            // The first picture with an address fixes the raster size, rounded to whole pixels:
            // 31.6 becomes 32. A later one drawn at 64 stretches that same texture.
            SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, static_cast<int>(std::lround(picture.rect.width)),
                                                              static_cast<int>(std::lround(picture.rect.height)))
                                        : nullptr;
            // The loader leaves the stream open, so it is closed here whether or not loading
            // worked.
            if (file) SDL_RWclose(file);
            if (!surface) throw std::runtime_error("cannot rasterise " + picture.address + ": " + SDL_GetError());
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            owned_.push_back(texture);
        }
        textures_.push_back(texture);
    }
}

// Goes through owned_, which holds each texture once; textures_ repeats shared ones and would
// destroy them twice. The renderer must still exist here.
BareFrame::~BareFrame() {
    for (auto* texture : owned_)
        SDL_DestroyTexture(texture);
}

void BareFrame::Draw() {
    // The clear uses the renderer's current draw colour, which other code on the same renderer may
    // have changed.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const Rect& r = pictures_[i].rect;
        SDL_FRect to{r.x, r.y, r.width, r.height};
        SDL_RenderCopyF(renderer_, textures_[i], nullptr, &to);
    }
    SDL_RenderPresent(renderer_);
}

void Finish(SDL_Renderer* renderer) {
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
}

}  // namespace engine::sdl
