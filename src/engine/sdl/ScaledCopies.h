#pragma once

// Textures stretched once to the size they keep being drawn at. SDL's software renderer stretches a
// tinted or blended copy through a freshly allocated surface on every call, which makes a full-screen
// backdrop cost more than the rest of its frame; a copy made once at exactly the drawn size is then
// blitted one to one. A size seen only once (a window scaling in) gets no copy: the caller draws it
// directly. Copies not drawn for a while give way once the cache holds more than its budget, and the
// copies of a source are dropped as soon as its owner says it is destroyed.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine::sdl {

class ScaledCopies {
public:
    ScaledCopies(SDL_Renderer* renderer, std::size_t budgetBytes = 12u << 20);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // A texture of `width` by `height` pixels holding `from` of `source` stretched to that size, to draw
    // one to one in place of the stretched copy; null when the caller should draw the stretch itself: the
    // first time this stretch is asked for, when it is too large for the budget, or when making it fails.
    // Making one leaves the renderer's target and clip as they were.
    SDL_Texture* Get(SDL_Texture* source, const SDL_Rect& from, int width, int height);
    // Drops every copy made from `source`, which is about to be destroyed.
    void Forget(SDL_Texture* source);

    // Marks the start of a frame, for telling a recurring stretch from a passing one.
    void NextFrame();
    void Clear();
    std::size_t Bytes() const { return bytes_; }
    std::size_t Budget() const { return budget_; }
    // How many copies are made, not counting stretches seen once.
    std::size_t Count() const;

private:
    struct Key {
        SDL_Texture* source;
        int x, y, w, h;  // the part of the source
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;  // null while the stretch has been seen only once
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        bool failed = false;
    };

    SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& from, int width, int height);
    void Evict(std::size_t room);

    // A stretch seen within this many frames counts as recurring.
    static constexpr std::uint64_t kRecurWithin = 2;
    // Copies and sightings unused this long are dropped even within the budget.
    static constexpr std::uint64_t kKeepFrames = 600;

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine::sdl
