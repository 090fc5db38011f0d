#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine::sdl {

namespace {

// Metrics are read at this many pixels per em and scaled; large enough that rounding is negligible.
constexpr int ReferenceSize = 256;
// Text that grows or shrinks with a popup asks for a new pixel size every frame, and each size is a font of
// its own with its glyph cache; past this many, those not used lately are closed.
constexpr std::size_t FontsKept = 24;
// Text that changes size is drawn from a run made at most this much larger or smaller, as pictures are
// from their size steps.
constexpr float StandInStep = 1.19f;

// Decodes the leading UTF-8 sequence by its lead byte: C3 A9 gives 3 << 6 | 0x29, which is 0xE9. A
// lone byte comes back as it is, and a three- or four-byte lead cut short gives 0.
char32_t FirstCodePoint(const std::string& text) {
    auto byte = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
    if (byte < 0x80 || text.size() < 2) return byte;
    if ((byte & 0xE0) == 0xC0) return char32_t(byte & 0x1F) << 6 | (text[1] & 0x3F);
    if ((byte & 0xF0) == 0xE0 && text.size() >= 3)
        return char32_t(byte & 0x0F) << 12 | char32_t(text[1] & 0x3F) << 6 | (text[2] & 0x3F);
    if (text.size() >= 4)
        return char32_t(byte & 0x07) << 18 | char32_t(text[1] & 0x3F) << 12 | char32_t(text[2] & 0x3F) << 6 |
               (text[3] & 0x3F);
    return 0;
}

}  // namespace

// Bold does not choose another file; Font has SDL_ttf embolden the same one.
const char* TextCache::FontFile(render::FontFamily family) {
    return family == render::FontFamily::Heading ? "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"
                                                 : "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

TextCache::TextCache(SDL_Renderer* renderer, std::size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {
    // These two stay open until the destructor, as CloseUnusedFonts passes over the reference
    // size; their bold forms join them when first measured.
    for (auto family : {render::FontFamily::Heading, render::FontFamily::Body})
        Font(family, false, ReferenceSize, 0);
}

// Must run while the renderer and SDL_ttf are still up, since it destroys textures and closes
// fonts.
TextCache::~TextCache() {
    Clear();
    for (auto& [key, open] : fonts_)
        TTF_CloseFont(open.font);
}

// Ends every Run reference handed out by Get. Fonts and advances stay, as they do not depend on
// the textures.
void TextCache::Clear() {
    for (auto& [key, entry] : runs_) {
        Destroy(entry.run.fill);
        if (entry.run.outline) Destroy(entry.run.outline);
    }
    runs_.clear();
    sizes_.clear();
    bytes_ = 0;
}

void TextCache::NextFrame() {
    ++frame_;
    unfinished_ = false;
    spent_ = {};
    // Now and then, what is known of text no longer drawn, and no longer kept, goes.
    if (frame_ % 60 != 0) return;
    // At frame 120 this drops records last asked for in frame 117 or before. One with runs still
    // made stays, because StandIn finds those runs through it.
    std::erase_if(sizes_, [&](const auto& item) { return item.second.made.empty() && item.second.frame + 2 < frame_; });
}

TTF_Font* TextCache::Font(render::FontFamily family, bool bold, int pixelSize, int outline) {
    FontKey key{family, bold, pixelSize, outline};
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        found->second.lastUsed = frame_;
        return found->second.font;
    }
    // Fonts used in this frame are not closed, so a frame that needs many sizes can take the table
    // past the limit.
    if (fonts_.size() >= FontsKept) CloseUnusedFonts();
    TTF_Font* font = TTF_OpenFont(FontFile(family), pixelSize);
    if (!font) throw std::runtime_error(std::string("cannot open font ") + FontFile(family) + ": " + TTF_GetError());
    // The UI places every glyph itself, so the rasterised run must not add kerning of its own.
    TTF_SetFontKerning(font, 0);
    // Unhinted glyphs keep their true proportions, so reference metrics scale to any size; drawn
    // sizes are hinted lightly.
    TTF_SetFontHinting(font, pixelSize == ReferenceSize ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, OpenFont{font, frame_});
    return font;
}

void TextCache::CloseUnusedFonts() {
    // Oldest first; never the reference sizes, which measure all text, nor one this frame uses.
    std::vector<std::pair<std::uint64_t, FontKey>> order;
    for (auto& [key, open] : fonts_)
        if (std::get<2>(key) != ReferenceSize && open.lastUsed < frame_) order.emplace_back(open.lastUsed, key);
    std::sort(order.begin(), order.end());
    for (auto& [used, key] : order) {
        // Stops at 17 fonts, not 23, so the next few new sizes open without another sweep.
        if (fonts_.size() < FontsKept * 3 / 4) break;
        auto found = fonts_.find(key);
        TTF_CloseFont(found->second.font);
        fonts_.erase(found);
    }
}

render::LineMetrics TextCache::Line(const render::FontSpec& options) {
    TTF_Font* font = Font(options.family, options.bold, ReferenceSize, 0);
    float perPixel = options.size / ReferenceSize;
    // SDL_ttf gives the descent as a negative number below the baseline; here it becomes a
    // positive distance.
    return {TTF_FontAscent(font) * perPixel, -TTF_FontDescent(font) * perPixel, TTF_FontLineSkip(font) * perPixel};
}

float TextCache::Advance(const render::FontSpec& options, char32_t codePoint) {
    auto key = std::make_tuple(options.family, options.bold, codePoint);
    auto found = advances_.find(key);
    if (found == advances_.end()) {
        int advance = 0;
        if (TTF_GlyphMetrics32(Font(options.family, options.bold, ReferenceSize, 0), codePoint, nullptr, nullptr,
                               nullptr, nullptr, &advance) != 0)
            advance = 0;
        // Stored per em: an advance of 128 at the reference size is kept as 0.5 and gives 10 at
        // size 20. A failed lookup is stored as 0 and not tried again.
        found = advances_.emplace(key, static_cast<float>(advance) / ReferenceSize).first;
    }
    return found->second * options.size;
}

// The reference returned stays good for the rest of the frame unless Clear is called: the map does
// not move its entries, and Evict spares runs used in this frame.
const TextCache::Run& TextCache::Get(const std::string& text, render::FontSpec font, int pixelSize, int outlinePixels,
                                     bool mayStandIn) {
    if (text.empty() || pixelSize < 1) return blank_;
    pixelSize = std::min(pixelSize, 1024);
    textKey_.assign(text);
    textKey_ += '\x1f';
    textKey_ += std::to_string(static_cast<int>(font.family) * 2 + (font.bold ? 1 : 0));
    // Only whether there is an outline goes in here, not its width, so text whose outline widens
    // as it grows still shares one size record.
    textKey_ += outlinePixels > 0 ? ",o" : ",f";
    key_.assign(textKey_);
    key_ += ',';
    key_ += std::to_string(pixelSize);
    key_ += ',';
    key_ += std::to_string(outlinePixels);

    Sizes& sizes = sizes_[textKey_];
    // First request of the frame: sizes asked for in the frame just before move to askedBefore.
    // After a gap that list is emptied, so the text counts as new and gets its own size.
    if (sizes.frame != frame_) {
        if (sizes.frame + 1 == frame_)
            std::swap(sizes.askedBefore, sizes.asked);
        else
            sizes.askedBefore.clear();
        sizes.asked.clear();
        sizes.frame = frame_;
    }
    // Noted before the lookup so that a cached run counts as asked for too; StandIn reads this
    // list in the next frame.
    if (std::find(sizes.asked.begin(), sizes.asked.end(), pixelSize) == sizes.asked.end())
        sizes.asked.push_back(pixelSize);
    if (auto found = runs_.find(key_); found != runs_.end()) {
        found->second.lastUsed = frame_;
        return found->second.run;
    }
    if (Entry* standIn = mayStandIn ? StandIn(sizes, pixelSize) : nullptr) {
        standIn->lastUsed = frame_;
        unfinished_ = true;
        return standIn->run;
    }
    // With a share of 5 ms and runs of 3 ms each, two are made and the third waits. The test for
    // zero lets the first run through even when the share is 0.
    if (mayStandIn && spent_ > std::chrono::steady_clock::duration::zero() && spent_ >= share_) {
        unfinished_ = true;
        return blank_;
    }
    const auto began = std::chrono::steady_clock::now();
    // Adds the time on every way out below, so opening fonts, failed rendering and eviction count
    // too.
    struct Spent {
        std::chrono::steady_clock::duration& total;
        std::chrono::steady_clock::time_point began;
        ~Spent() { total += std::chrono::steady_clock::now() - began; }
    } spent{spent_, began};

    TTF_Font* fillFont = Font(font.family, font.bold, pixelSize, 0);
    SDL_Surface* fill = TTF_RenderUTF8_Blended(fillFont, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!fill) return blank_;  // nothing the font can show, such as spaces alone
    Entry entry;
    entry.run.pixelSize = pixelSize;
    entry.text = textKey_;
    entry.run.width = fill->w;
    entry.run.height = fill->h;
    entry.run.ascent = static_cast<float>(TTF_FontAscent(fillFont));
    int minX = 0;
    // A first glyph that reaches 3 pixels left of the pen gives a left of -3; one that starts at
    // or right of it leaves 0.
    if (TTF_GlyphMetrics32(fillFont, FirstCodePoint(text), &minX, nullptr, nullptr, nullptr, nullptr) == 0 && minX < 0)
        entry.run.left = static_cast<float>(minX);
    entry.run.fill = SDL_CreateTextureFromSurface(renderer_, fill);
    // Counted at four bytes a pixel: a 200 by 50 fill is 40,000 bytes, and an outline adds its
    // own.
    entry.bytes = static_cast<std::size_t>(fill->w) * fill->h * 4;
    SDL_FreeSurface(fill);
    if (outlinePixels > 0) {
        // The outline width is a setting of the font, so it needs a font of its own. If this
        // rendering fails, the run is kept with its fill alone.
        SDL_Surface* outline = TTF_RenderUTF8_Blended(Font(font.family, font.bold, pixelSize, outlinePixels),
                                                      text.c_str(), SDL_Color{255, 255, 255, 255});
        if (outline) {
            entry.run.outline = SDL_CreateTextureFromSurface(renderer_, outline);
            entry.run.outlinePixels = outlinePixels;
            entry.bytes += static_cast<std::size_t>(outline->w) * outline->h * 4;
            SDL_FreeSurface(outline);
        }
    }
    for (SDL_Texture* texture : {entry.run.fill, entry.run.outline}) {
        if (!texture) continue;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    entry.lastUsed = frame_;
    bytes_ += entry.bytes;
    auto& stored = runs_.emplace(key_, entry).first->second;
    sizes.made.emplace_back(pixelSize, key_);
    // The new run carries this frame's stamp, so it survives and the reference holds. If the other
    // runs are in use too, the cache stays over budget for now.
    if (bytes_ > budget_) Evict();
    return stored.run;
}

TextCache::Entry* TextCache::StandIn(Sizes& sizes, int pixelSize) {
    // Text new this frame, or asked for at this size in the last, is held still: it gets its own size.
    if (sizes.askedBefore.empty() ||
        std::find(sizes.askedBefore.begin(), sizes.askedBefore.end(), pixelSize) != sizes.askedBefore.end())
        return nullptr;
    const std::string* nearest = nullptr;
    float apart = 0;
    for (const auto& [made, key] : sizes.made) {
        // The larger over the smaller, so growing and shrinking compare alike. For 44 pixels, a
        // run at 40 is 1.10 away and fits, while one at 36 is 1.22 away and does not.
        const float ratio =
            made > pixelSize ? static_cast<float>(made) / pixelSize : static_cast<float>(pixelSize) / made;
        if (ratio <= StandInStep && (!nearest || ratio < apart)) nearest = &key, apart = ratio;
    }
    if (!nearest) return nullptr;
    auto found = runs_.find(*nearest);
    return found == runs_.end() ? nullptr : &found->second;
}

// The map entry goes last, since the steps before it read its key, text and textures.
void TextCache::Erase(std::unordered_map<std::string, Entry>::iterator run) {
    if (auto sizes = sizes_.find(run->second.text); sizes != sizes_.end())
        std::erase_if(sizes->second.made, [&](const auto& made) { return made.second == run->first; });
    Destroy(run->second.run.fill);
    if (run->second.run.outline) Destroy(run->second.run.outline);
    bytes_ -= run->second.bytes;
    runs_.erase(run);
}

void TextCache::Evict() {
    std::vector<std::pair<std::uint64_t, std::string>> order;
    for (auto& [key, entry] : runs_)
        if (entry.lastUsed < frame_) order.emplace_back(entry.lastUsed, key);
    std::sort(order.begin(), order.end());
    for (auto& [used, key] : order) {
        // Frees down to three quarters, 12 MiB of the default 16, so that the next new run does
        // not evict again.
        if (bytes_ <= budget_ * 3 / 4) break;
        Erase(runs_.find(key));
    }
}

void TextCache::Destroy(SDL_Texture* texture) {
    if (onDestroy_) onDestroy_(texture);
    SDL_DestroyTexture(texture);
}

}  // namespace engine::sdl
