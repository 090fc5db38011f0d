#pragma once

// The game's text through SDL_ttf. Metrics come from the fonts at a fixed reference size and are
// scaled, so layout in canvas units never depends on the window's size. Drawing rasterises each run
// at its real pixel size, once: the white glyphs and, when the run has one, its outline, as textures
// that are tinted when drawn. Runs not drawn for a while are freed once the cache passes its budget.

#include "engine/render/Painter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class TextCache {
public:
    // The fonts are opened at once; a missing one throws std::runtime_error naming the file.
    explicit TextCache(SDL_Renderer* renderer, std::size_t budgetBytes = 16u << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    render::LineMetrics Line(const render::FontSpec& font);
    float Advance(const render::FontSpec& font, char32_t codePoint);

    struct Run {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // null without an outline
        int width = 0;                   // of `fill`, pixels
        int height = 0;
        int outlinePixels = 0;  // how far `outline` reaches past `fill` on every side
        float left = 0;         // from the pen's start to the texture's left edge, pixels
        float ascent = 0;       // from the texture's top to the baseline, pixels
    };
    // The run's textures at `pixelSize` pixels per em, or a Run without textures for blank text.
    const Run& Get(const std::string& text, render::FontSpec font, int pixelSize, int outlinePixels);

    void NextFrame() { ++frame_; }
    void Clear();
    // Called with each texture just before the cache destroys it, for whoever keeps something made from it.
    void OnDestroy(std::function<void(SDL_Texture*)> listener) { onDestroy_ = std::move(listener); }

    static const char* FontFile(render::FontFamily family);

private:
    struct Entry {
        Run run;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    using FontKey = std::tuple<render::FontFamily, bool, int, int>;  // family, bold, pixel size, outline

    TTF_Font* Font(render::FontFamily family, bool bold, int pixelSize, int outline);
    void Evict();
    void Destroy(SDL_Texture* texture);
    void CloseUnusedFonts();

    SDL_Renderer* renderer_;
    std::function<void(SDL_Texture*)> onDestroy_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::map<FontKey, OpenFont> fonts_;
    std::map<std::tuple<render::FontFamily, bool, char32_t>, float> advances_;  // per em
    std::unordered_map<std::string, Entry> runs_;
    std::string key_;
    Run blank_;
};

}  // namespace engine::sdl
