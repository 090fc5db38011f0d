#pragma once

// Textures of the game's pictures, rasterised for the size they are drawn at. An SVG is rasterised
// afresh for each size step, so a picture drawn twice as large is twice as fine; the steps are about
// 19% apart, so a picture that scales smoothly (a popup opening) is not rasterised every frame, and is
// never drawn more than that much smaller than its texture. A PNG is loaded once at its own size.
// Pictures not drawn for a while give way once the cache holds more than its budget of pixels.
//
// A frame names its pictures first (Prepare): those lacking are rasterised by a pool of worker threads
// that lives as long as the cache, and the frame waits for them only so long. What is not made by then is
// drawn at another size step already made, or not at all, until it arrives (Arrived) and the frame is
// drawn again. Textures are made on the renderer's thread only.

#include "engine/core/ContentFiles.h"
#include "engine/core/Math.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, FileLocator locate, std::size_t budgetBytes = 48u << 20);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The design size in canvas units, or nothing for an unknown or unreadable picture.
    std::optional<Vec2> DesignSize(std::string_view address);
    // The texture for drawing `address` across `pixels` (width, height in pixels), or null when it
    // cannot be loaded; a failure is logged once per address. A picture still being made answers the same
    // picture at the nearest size step already made, or null, and marks the frame as missing it. An
    // `exact` SVG is rasterised with its longest side at the pixels asked for rather than at a size step,
    // for a picture that would otherwise be stretched across the whole window every frame.
    SDL_Texture* Get(std::string_view address, Vec2 pixels, bool greyscale, bool exact = false);

    // One picture of a frame about to be drawn, as Get will be asked for it.
    struct Use {
        std::string_view address;
        Vec2 pixels;
        bool greyscale = false;
        bool exact = false;
    };
    // Starts rasterising on the workers the textures that Get would make for these uses, and waits up to
    // `wait` for every picture being made; a new window shows dozens of pictures at once, and making them
    // one after the other on the renderer's thread holds up its frame. Nothing means wait for all. The
    // wait counts from the call; `meanwhile`, when given, runs on this thread while the workers make them.
    void Prepare(std::span<const Use> uses, std::optional<std::chrono::microseconds> wait,
                 const std::function<void()>& meanwhile = {});
    // Whether a picture asked for since NextFrame was still being made, so the frame lacks it.
    bool Missing() const { return missing_; }
    // Whether pictures have been made that are not yet textures: drawing again would show them.
    bool Arrived() const;

    // Marks the start of a frame, for deciding what has not been used lately.
    void NextFrame() {
        ++frame_;
        missing_ = false;
    }
    void Clear();
    std::size_t Bytes() const { return bytes_; }
    std::size_t Budget() const { return budget_; }
    // The worker threads rasterising pictures.
    int Workers() const;
    // Called with each texture just before the cache destroys it, for whoever keeps something made from it.
    void OnDestroy(std::function<void(SDL_Texture*)> listener) { onDestroy_ = std::move(listener); }

    // The longest side, in pixels, that a picture drawn `wanted` pixels long is rasterised at.
    static int SizeStep(float wanted);
    // The longest side of an exact raster of a picture drawn `wanted` pixels long.
    static int ExactSize(float wanted);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    // What is known of one address: its file, and a texture per size step and colouring.
    struct Picture {
        std::optional<std::filesystem::path> path;
        bool svg = false;
        bool failed = false;
        std::optional<Vec2> size;
        std::map<int, Entry> textures;  // key: longest side * 2 + grey
        std::set<int> making;           // keys the workers have yet to hand over
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Job;
    class Pool;

    Picture& Find(std::string_view address);
    static int KeyOf(const Picture& picture, Vec2 pixels, bool greyscale, bool exact, int* step = nullptr);
    // The picture's pixels at a size step, greyed when asked; null with the reason in SDL_GetError. Safe on
    // any thread.
    static SDL_Surface* Rasterise(const std::optional<std::filesystem::path>& path, bool svg, std::optional<Vec2> size,
                                  int longestSide, bool greyscale);
    // Makes and keeps the texture of a rasterised surface, which it frees; null when that fails, logged
    // with `why` when there is no surface.
    SDL_Texture* Store(std::string_view address, Picture& picture, int key, SDL_Surface* surface,
                       const std::string& why);
    // Turns what the workers have finished into textures.
    void Collect();
    void Evict();
    void Destroy(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::function<void(SDL_Texture*)> onDestroy_;
    FileLocator locate_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    bool missing_ = false;
    // One entry per file, so that an address written with its extension and one without share their
    // textures; `addresses_` leads each address asked for to its file's entry.
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, Picture*, Hash, std::equal_to<>> addresses_;
    std::unique_ptr<Pool> pool_;
};

}  // namespace engine::sdl
