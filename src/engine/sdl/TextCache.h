#pragma once

// The game's text through SDL_ttf. Metrics come from the fonts at a fixed reference size and are
// scaled, so layout in canvas units never depends on the window's size. Drawing rasterises each run
// at its real pixel size, once: the white glyphs and, when the run has one, its outline, as textures
// that are tinted when drawn. Runs not drawn for a while are freed once the cache passes its budget.
//
// Text that grows or shrinks with a window opening asks for a new size every frame. While it does, it
// is drawn from the nearest size already made, when that is within a step, rather than rasterised at
// each size with a font opened for it; once it holds still, it is rasterised at its own size.

#include "engine/render/Painter.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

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
        int pixelSize = 0;      // the size it was rasterised at, which may differ from the one asked for
    };
    // The run's textures at `pixelSize` pixels per em, or a Run without textures for blank text. With
    // `mayStandIn`, those at a near size while the text is changing size, and none for a run not yet made
    // once the frame has spent its share on rasterising.
    const Run& Get(const std::string& text, render::FontSpec font, int pixelSize, int outlinePixels,
                   bool mayStandIn = true);
    // How long one frame may spend rasterising text; a new window brings dozens of runs, and those past
    // the share are made in the frames after it. The first run of a frame is always made.
    void SetShare(std::chrono::microseconds share) { share_ = share; }

    void NextFrame();
    // Whether a run since NextFrame was drawn from another size or left for a later frame, so that
    // drawing the frame again, with the text held still, shows all of it at its own size.
    bool Unfinished() const { return unfinished_; }
    void Clear();
    std::size_t Bytes() const { return bytes_; }
    std::size_t Budget() const { return budget_; }
    // Called with each texture just before the cache destroys it, for whoever keeps something made from it.
    void OnDestroy(std::function<void(SDL_Texture*)> listener) { onDestroy_ = std::move(listener); }

    static const char* FontFile(render::FontFamily family);

private:
    struct Entry {
        Run run;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        std::string text;  // the key of its Sizes
    };
    using FontKey = std::tuple<render::FontFamily, bool, int, int>;  // family, bold, pixel size, outline

    // The sizes one text (in one font, with or without an outline) is asked for and made at.
    struct Sizes {
        std::vector<int> askedBefore, asked;            // in the frame before this one, and in this one
        std::uint64_t frame = 0;                        // when `asked` was last added to
        std::vector<std::pair<int, std::string>> made;  // pixel size, key of the run
    };

    TTF_Font* Font(render::FontFamily family, bool bold, int pixelSize, int outline);
    // The run made at the size nearest `pixelSize`, within a step, for text asked for at a new size while
    // it was drawn at another in the frame before; null otherwise.
    Entry* StandIn(Sizes& sizes, int pixelSize);
    void Erase(std::unordered_map<std::string, Entry>::iterator run);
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
    std::unordered_map<std::string, Sizes> sizes_;
    bool unfinished_ = false;
    std::chrono::microseconds share_{5000};
    std::chrono::steady_clock::duration spent_{};  // rasterising, since NextFrame
    std::string key_, textKey_;
    Run blank_;
};

}  // namespace engine::sdl
