#pragma once

// Untextured opaque shapes (rounded panels, rings) drawn once into a texture of their bounds.
// SDL's software renderer fills triangles pixel by pixel at a cost many times that of a blit, and a
// still window's panels are the same triangles frame after frame; a shape met again in the next frame
// at the same place within a pixel is drawn from its texture, blended as the triangles would be. A shape
// seen only once (one that moves or grows) is drawn directly. Textures not drawn for a while give way
// once the cache holds more than its budget.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

class ShapeCopies {
public:
    explicit ShapeCopies(SDL_Renderer* renderer, std::size_t budgetBytes = 4u << 20);
    ~ShapeCopies();
    ShapeCopies(const ShapeCopies&) = delete;
    ShapeCopies& operator=(const ShapeCopies&) = delete;

    struct Drawn {
        SDL_Texture* texture;  // blended as the shape would be
        SDL_FRect at;          // where it goes, on whole pixels
    };
    // The texture holding these triangles (pixels, untextured) and where to copy it, or nothing when the
    // caller should draw them itself: the first time they are seen, or when they are too large.
    // Making one leaves the renderer's target, clip, draw colour and blend as they were.
    std::optional<Drawn> Get(std::span<const SDL_Vertex> vertices, std::span<const int> indices, SDL_BlendMode blend);

    // Marks the start of a frame: what was seen only in the frame before last is forgotten.
    void NextFrame();
    void Clear();
    std::size_t Bytes() const { return bytes_; }
    std::size_t Count() const { return made_.size(); }

private:
    // The triangles relative to the whole pixel at their top left, as compared: positions, colours,
    // indices and blend.
    struct Shape {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        int width = 0, height = 0;
        bool operator==(const Shape& other) const;
    };
    struct Made {
        Shape shape;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    static constexpr std::uint64_t kKeepFrames = 600;

    SDL_Texture* Make(const Shape& shape);
    void Evict(std::size_t room);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    Shape probe_;  // reused, so that looking a shape up allocates nothing
    std::unordered_multimap<std::uint64_t, Made> made_;
    std::unordered_multimap<std::uint64_t, Shape> seen_, seenBefore_;  // this frame's sightings, and the last's
};

}  // namespace engine::sdl
