#include "engine/sdl/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

namespace engine::sdl {

std::size_t ScaledCopies::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.source) ^ std::hash<std::string>{}(key.picture);
    for (int part : {key.step, key.x, key.y, key.w, key.h, key.width, key.height, key.window.x, key.window.y,
                     key.window.w, key.window.h})
        hash = hash * 1000003u ^ std::hash<int>{}(part);
    return hash;
}

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {}

ScaledCopies::~ScaledCopies() {
    Clear();
}

void ScaledCopies::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.copy) SDL_DestroyTexture(entry.copy);
    entries_.clear();
    bySource_.clear();
    bytes_ = 0;
}

std::size_t ScaledCopies::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& item) { return item.second.copy != nullptr; }));
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* source, const SDL_Rect& from, int width, int height) {
    if (!source) return nullptr;
    return Obtain(Key{source, {}, 0, from.x, from.y, from.w, from.h, width, height, {}}, source, from);
}

void ScaledCopies::Probe(const PicturePart& part, int width, int height) {
    probe_.source = nullptr;
    probe_.picture.assign(part.address);
    probe_.step = part.step * 2 + (part.greyscale ? 1 : 0);
    probe_.x = std::bit_cast<int>(part.u0);
    probe_.y = std::bit_cast<int>(part.v0);
    probe_.w = std::bit_cast<int>(part.u1);
    probe_.h = std::bit_cast<int>(part.v1);
    probe_.width = width;
    probe_.height = height;
    probe_.window = part.window;
}

SDL_Texture* ScaledCopies::Get(const PicturePart& part, SDL_Texture* source, const SDL_Rect& from, int width,
                               int height) {
    if (!source || part.address.empty()) return nullptr;
    Probe(part, width, height);
    return Obtain(probe_, source, from);
}

SDL_Texture* ScaledCopies::Find(const PicturePart& part, int width, int height) {
    if (part.address.empty()) return nullptr;
    Probe(part, width, height);
    auto found = entries_.find(probe_);
    if (found == entries_.end() || !found->second.copy) return nullptr;
    found->second.lastUsed = frame_;
    return found->second.copy;
}

SDL_Texture* ScaledCopies::Obtain(const Key& key, SDL_Texture* source, const SDL_Rect& from) {
    const int width = key.width, height = key.height;
    if (width < 1 || height < 1 || from.w < 1 || from.h < 1) return nullptr;
    const auto& window = key.window;
    const bool whole = window.w < 1 || window.h < 1;
    if (!whole && (window.x < 0 || window.y < 0 || window.x + window.w > width || window.y + window.h > height))
        return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(whole ? width : window.w) * (whole ? height : window.h) * 4;
    // One copy may take at most half the budget, so that a few large ones do not push each other out.
    if (bytes > budget_ / 2) return nullptr;
    auto found = entries_.find(key);
    const bool added = found == entries_.end();
    if (added) {
        found = entries_.emplace(key, Entry{}).first;
        if (key.source) bySource_[key.source].push_back(key);
    }
    Entry& entry = found->second;
    const std::uint64_t seen = entry.lastUsed;
    entry.lastUsed = frame_;
    if (entry.copy || added || entry.failed) return entry.copy;
    if (frame_ - seen > kRecurWithin) return nullptr;  // seen long ago: a sighting again, not yet a recurrence
    if (madeThisFrame_ > 0 && madeThisFrame_ + bytes / 4 > makePerFrame_)
        return nullptr;  // made in a later frame, where it still recurs
    if (bytes_ + bytes > budget_) Evict(bytes);
    if (bytes_ + bytes > budget_) return nullptr;  // everything kept is drawn in this very frame
    madeThisFrame_ += bytes / 4;
    entry.copy = Make(source, from, width, height, window);
    if (!entry.copy) {
        // Failing once (no target textures, out of memory) means drawing this stretch directly from now on.
        entry.failed = true;
        return nullptr;
    }
    entry.bytes = bytes;
    bytes_ += bytes;
    return entry.copy;
}

SDL_Texture* ScaledCopies::Make(SDL_Texture* source, const SDL_Rect& from, int width, int height,
                                const PicturePart::Window& window) {
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    const bool whole = window.w < 1 || window.h < 1;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, whole ? width : window.w,
                                          whole ? height : window.h);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(source, &blend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);

    // Unblended and untinted, the stretch is one linear pass straight into the copy; the tint and the
    // blend are applied when the copy is drawn, as they would be after the stretch.
    bool made = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (made) {
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        // A window is the stretch placed so that the window's corner falls on the copy's.
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (whole) {
            const SDL_Rect to{0, 0, width, height};
            made = SDL_RenderCopy(renderer_, source, &from, &to) == 0;
        } else {
            made = StretchWithin(renderer_, source, from, {-window.x, -window.y, width, height},
                                 {0, 0, window.w, window.h});
        }
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, a);
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, blend);
    return copy;
}

bool ScaledCopies::StretchWithin(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& from, const SDL_Rect& to,
                                 const SDL_Rect& window) {
    if (from.w < 1 || from.h < 1 || to.w < 1 || to.h < 1) return true;
    // The window, from the stretch's corner.
    const int left = std::max(window.x, to.x) - to.x, right = std::min(window.x + window.w, to.x + to.w) - to.x;
    const int top = std::max(window.y, to.y) - to.y, bottom = std::min(window.y + window.h, to.y + to.h) - to.y;
    if (right <= left || bottom <= top) return true;
    // The source texels under it, widened to whole ones, and where they land in the stretch. Every
    // position is taken from the stretch's corner, so that the same window of a stretch gives the same
    // pixels wherever the stretch lies.
    const double across = static_cast<double>(from.w) / to.w, down = static_cast<double>(from.h) / to.h;
    const int x0 = static_cast<int>(std::floor(left * across));
    const int x1 = std::min(from.w, static_cast<int>(std::ceil(right * across)));
    const int y0 = static_cast<int>(std::floor(top * down));
    const int y1 = std::min(from.h, static_cast<int>(std::ceil(bottom * down)));
    const SDL_Rect part{from.x + x0, from.y + y0, x1 - x0, y1 - y0};
    const int atX = static_cast<int>(std::floor(x0 / across)), atY = static_cast<int>(std::floor(y0 / down));
    const SDL_Rect onto{to.x + atX, to.y + atY, static_cast<int>(std::ceil(x1 / across)) - atX,
                        static_cast<int>(std::ceil(y1 / down)) - atY};
    SDL_RenderSetClipRect(renderer, &window);
    const bool drawn = SDL_RenderCopy(renderer, source, &part, &onto) == 0;
    SDL_RenderSetClipRect(renderer, nullptr);
    return drawn;
}

void ScaledCopies::Drop(Entry& entry) {
    if (!entry.copy) return;
    SDL_DestroyTexture(entry.copy);
    bytes_ -= entry.bytes;
    entry.copy = nullptr;
    entry.bytes = 0;
}

void ScaledCopies::Forget(SDL_Texture* source) {
    // Pictures' textures, most of those destroyed, have nothing kept under them.
    auto kept = bySource_.find(source);
    if (kept == bySource_.end()) return;
    for (const Key& key : kept->second)
        if (auto found = entries_.find(key); found != entries_.end()) {
            Drop(found->second);
            entries_.erase(found);
        }
    bySource_.erase(kept);
}

void ScaledCopies::NextFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    makePerFrame_ = static_cast<std::size_t>(std::max(width, 1)) * std::max(height, 1) * kHalfScreensPerFrame / 2;
    // Now and then, what has not been drawn for a long while goes, copies and sightings alike.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        Unlist(it->first);
        Drop(it->second);
        it = entries_.erase(it);
    }
}

void ScaledCopies::Unlist(const Key& key) {
    if (!key.source) return;
    auto kept = bySource_.find(key.source);
    if (kept == bySource_.end()) return;
    std::erase(kept->second, key);
    if (kept->second.empty()) bySource_.erase(kept);
}

void ScaledCopies::Evict(std::size_t room) {
    // The least recently drawn copies first, never one drawn in this frame: it may be drawn again in it.
    std::vector<std::unordered_map<Key, Entry, KeyHash>::iterator> copies;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.copy && it->second.lastUsed < frame_) copies.push_back(it);
    std::sort(copies.begin(), copies.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    // Down to three quarters, when the copies drawn in this frame allow: a new window makes copies by the
    // dozen, and each would otherwise sort them all again.
    for (auto it : copies) {
        if (bytes_ + room <= budget_ * 3 / 4) break;
        Drop(it->second);
    }
}

}  // namespace engine::sdl
