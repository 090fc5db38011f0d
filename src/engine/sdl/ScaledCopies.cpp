#include "engine/sdl/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace engine::sdl {

std::size_t ScaledCopies::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.source);
    for (int part : {key.x, key.y, key.w, key.h, key.width, key.height})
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
    bytes_ = 0;
}

std::size_t ScaledCopies::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& item) { return item.second.copy != nullptr; }));
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* source, const SDL_Rect& from, int width, int height) {
    if (!source || width < 1 || height < 1 || from.w < 1 || from.h < 1) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    // One copy may take at most half the budget, so that a few large ones do not push each other out.
    if (bytes > budget_ / 2) return nullptr;
    Key key{source, from.x, from.y, from.w, from.h, width, height};
    auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    const std::uint64_t seen = entry.lastUsed;
    entry.lastUsed = frame_;
    if (entry.copy || added || entry.failed) return entry.copy;
    if (frame_ - seen > kRecurWithin) return nullptr;  // seen long ago: a sighting again, not yet a recurrence
    if (bytes_ + bytes > budget_) Evict(bytes);
    if (bytes_ + bytes > budget_) return nullptr;  // everything kept is drawn in this very frame
    entry.copy = Make(source, from, width, height);
    if (!entry.copy) {
        // Failing once (no target textures, out of memory) means drawing this stretch directly from now on.
        entry.failed = true;
        return nullptr;
    }
    entry.bytes = bytes;
    bytes_ += bytes;
    return entry.copy;
}

SDL_Texture* ScaledCopies::Make(SDL_Texture* source, const SDL_Rect& from, int width, int height) {
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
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
        made = SDL_RenderCopy(renderer_, source, &from, nullptr) == 0;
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

void ScaledCopies::Forget(SDL_Texture* source) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.source != source) {
            ++it;
            continue;
        }
        if (it->second.copy) {
            SDL_DestroyTexture(it->second.copy);
            bytes_ -= it->second.bytes;
        }
        it = entries_.erase(it);
    }
}

void ScaledCopies::NextFrame() {
    ++frame_;
    // Now and then, what has not been drawn for a long while goes, copies and sightings alike.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        if (it->second.copy) {
            SDL_DestroyTexture(it->second.copy);
            bytes_ -= it->second.bytes;
        }
        it = entries_.erase(it);
    }
}

void ScaledCopies::Evict(std::size_t room) {
    // The least recently drawn copies first, never one drawn in this frame: it may be drawn again in it.
    std::vector<std::unordered_map<Key, Entry, KeyHash>::iterator> copies;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.copy && it->second.lastUsed < frame_) copies.push_back(it);
    std::sort(copies.begin(), copies.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : copies) {
        if (bytes_ + room <= budget_) break;
        SDL_DestroyTexture(it->second.copy);
        bytes_ -= it->second.bytes;
        it->second.copy = nullptr;
        it->second.bytes = 0;
    }
}

}  // namespace engine::sdl
