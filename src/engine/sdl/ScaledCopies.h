#pragma once

// Textures stretched once to the size they keep being drawn at. SDL's software renderer stretches a
// tinted or blended copy through a freshly allocated surface on every call, which makes a full-screen
// backdrop cost more than the rest of its frame; a copy made once at exactly the drawn size is then
// blitted one to one. A size seen only once (a window scaling in) gets no copy: the caller draws it
// directly. Copies not drawn for a while give way once the cache holds more than its budget.
//
// A copy is kept either under the texture it was made from, and dropped as soon as that texture's owner
// says it is destroyed (text), or under the part of a picture it shows, at its size step and colouring:
// that copy outlives the picture's texture, so the picture cache can give back a texture that is no
// longer drawn itself, and a still window holds each picture once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

    // A part of a picture as it is drawn: the picture, the size step and colouring of the texture it is
    // drawn from, and the part in picture coordinates (u right, v up, as the triangles give them).
    struct PicturePart {
        std::string_view address;
        int step = 0;
        bool greyscale = false;
        float u0 = 0, v0 = 1, u1 = 1, v1 = 0;  // top left, bottom right
        // Of the stretch, only this rectangle (pixels from its top left) is kept and drawn, when it has an
        // area: a backdrop enlarged behind the bars shows only there.
        struct Window {
            int x = 0, y = 0, w = 0, h = 0;
            bool operator==(const Window&) const = default;
        } window;
    };

    // A texture of `width` by `height` pixels holding `from` of `source` stretched to that size, to draw
    // one to one in place of the stretched copy; null when the caller should draw the stretch itself: the
    // first time this stretch is asked for, when it is too large for the budget, or when making it fails.
    // Making one leaves the renderer's target and clip as they were.
    SDL_Texture* Get(SDL_Texture* source, const SDL_Rect& from, int width, int height);
    // As Get, for `part` of a picture whose texture at that step is `source`, `from` being the part in its
    // pixels; the copy is kept under the picture, whatever becomes of `source`.
    SDL_Texture* Get(const PicturePart& part, SDL_Texture* source, const SDL_Rect& from, int width, int height);
    // The copy of `part` at `width` by `height` made earlier, or null; finding it counts as drawing it. The
    // caller need not ask for the picture's texture at all. A copy of a window is that window's size.
    SDL_Texture* Find(const PicturePart& part, int width, int height);
    // Drops every copy kept under `source`, which is about to be destroyed.
    void Forget(SDL_Texture* source);

    // Draws what falls inside `window`, a rectangle of the target, of `from` of `source` stretched onto
    // `to`, whose corner is on a whole pixel; in the source's tint and blend, leaving the clip unset. Only
    // the source under the window is stretched, where the software renderer would stretch it all and clip.
    static bool StretchWithin(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& from, const SDL_Rect& to,
                              const SDL_Rect& window);

    // Marks the start of a frame, for telling a recurring stretch from a passing one.
    void NextFrame();
    void Clear();
    std::size_t Bytes() const { return bytes_; }
    std::size_t Budget() const { return budget_; }
    // How many copies are made, not counting stretches seen once.
    std::size_t Count() const;

private:
    struct Key {
        SDL_Texture* source = nullptr;  // null for a copy kept under a picture
        std::string picture;
        int step = 0;    // the size step * 2 + grey, for a picture
        int x, y, w, h;  // the part of the source in pixels, or the bits of a picture's coordinates
        int width, height;
        PicturePart::Window window;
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

    // Fills probe_ with the key of `part` at that size.
    void Probe(const PicturePart& part, int width, int height);
    SDL_Texture* Obtain(const Key& key, SDL_Texture* source, const SDL_Rect& from);
    SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& from, int width, int height,
                      const PicturePart::Window& window);
    void Drop(Entry& entry);
    // Takes an entry about to be erased off the list of its source texture.
    void Unlist(const Key& key);
    void Evict(std::size_t room);

    // A stretch seen within this many frames counts as recurring.
    static constexpr std::uint64_t kRecurWithin = 2;
    // Copies and sightings unused this long are dropped even within the budget.
    static constexpr std::uint64_t kKeepFrames = 600;
    // A new window recurs in a hundred stretches at once, and making a copy costs several times the
    // stretch, in proportion to its pixels: the copies are spread over the frames that follow, at most
    // one and a half times the target's pixels a frame, and at least one.
    static constexpr std::size_t kHalfScreensPerFrame = 3;

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t madeThisFrame_ = 0;  // pixels
    std::size_t makePerFrame_ = 0;   // pixels
    Key probe_{};                    // reused, so that looking a picture up allocates nothing
    std::unordered_map<Key, Entry, KeyHash> entries_;
    // The keys of the entries kept under each source texture, so that forgetting one is not a search.
    std::unordered_map<SDL_Texture*, std::vector<Key>> bySource_;
};

}  // namespace engine::sdl
