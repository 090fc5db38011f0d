#include "engine/sdl/ShapeCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    // FNV-1a: the shapes of a frame are a few thousand bytes.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211u;
    return hash;
}

}  // namespace

bool ShapeCopies::Shape::operator==(const Shape& other) const {
    static_assert(sizeof(SDL_Vertex) == 20, "a vertex compares as bytes");
    return blend == other.blend && width == other.width && height == other.height &&
           vertices.size() == other.vertices.size() && indices == other.indices &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

ShapeCopies::ShapeCopies(SDL_Renderer* renderer, std::size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {}

ShapeCopies::~ShapeCopies() {
    Clear();
}

void ShapeCopies::Clear() {
    for (auto& [hash, made] : made_)
        SDL_DestroyTexture(made.texture);
    made_.clear();
    seen_.clear();
    seenBefore_.clear();
    bytes_ = 0;
}

void ShapeCopies::NextFrame() {
    ++frame_;
    std::swap(seen_, seenBefore_);
    seen_.clear();
    // Now and then, shapes not drawn for a long while go even within the budget.
    if (frame_ % 60 != 0) return;
    for (auto it = made_.begin(); it != made_.end();) {
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        it = made_.erase(it);
    }
}

std::optional<ShapeCopies::Drawn> ShapeCopies::Get(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                                   SDL_BlendMode blend) {
    if (vertices.empty() || indices.size() < 3 || blend != SDL_BLENDMODE_BLEND) return std::nullopt;
    // Where a shape's triangles overlap, translucent ones blend twice on the screen but once into the
    // texture; opaque ones show the last, either way.
    for (const auto& vertex : vertices)
        if (vertex.color.a != 255) return std::nullopt;
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (const auto& vertex : vertices) {
        minX = std::min(minX, vertex.position.x), maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y), maxY = std::max(maxY, vertex.position.y);
    }
    if (!(maxX - minX < 8192 && maxY - minY < 8192)) return std::nullopt;
    // A pixel to spare on every side: the triangles may reach the pixel just past a whole-pixel edge.
    const float left = std::floor(minX) - 1, top = std::floor(minY) - 1;
    const int width = static_cast<int>(std::ceil(maxX) - left) + 1,
              height = static_cast<int>(std::ceil(maxY) - top) + 1;
    if (width < 1 || height < 1) return std::nullopt;
    // A shape over a large part of the screen blits hardly faster than it fills.
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    if (bytes > budget_ / 4) return std::nullopt;

    // Moved by whole pixels, the triangles cover the same pixels in the same colours.
    probe_.vertices.assign(vertices.begin(), vertices.end());
    for (auto& vertex : probe_.vertices)
        vertex.position.x -= left, vertex.position.y -= top;
    probe_.indices.assign(indices.begin(), indices.end());
    probe_.blend = blend;
    probe_.width = width, probe_.height = height;
    std::uint64_t hash = 14695981039346656037u;
    hash = Mix(hash, probe_.vertices.data(), probe_.vertices.size() * sizeof(SDL_Vertex));
    hash = Mix(hash, probe_.indices.data(), probe_.indices.size() * sizeof(int));
    hash = Mix(hash, &blend, sizeof(blend));
    const SDL_FRect at{left, top, static_cast<float>(width), static_cast<float>(height)};

    for (auto [it, end] = made_.equal_range(hash); it != end; ++it)
        if (it->second.shape == probe_) {
            it->second.lastUsed = frame_;
            return Drawn{it->second.texture, at};
        }
    auto sighted = [&](const std::unordered_multimap<std::uint64_t, Shape>& sightings) {
        for (auto [it, end] = sightings.equal_range(hash); it != end; ++it)
            if (it->second == probe_) return true;
        return false;
    };
    const bool recurs = sighted(seenBefore_);
    if (!sighted(seen_)) seen_.emplace(hash, probe_);
    if (!recurs) return std::nullopt;
    if (bytes_ + bytes > budget_) Evict(bytes);
    if (bytes_ + bytes > budget_) return std::nullopt;
    SDL_Texture* texture = Make(probe_);
    if (!texture) return std::nullopt;
    made_.emplace(hash, Made{probe_, texture, bytes, frame_});
    bytes_ += bytes;
    return Drawn{texture, at};
}

SDL_Texture* ShapeCopies::Make(const Shape& shape) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, shape.width, shape.height);
    if (!texture) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);

    // Unblended onto clear pixels, the texture holds the shape's pixels and nothing else; blended over
    // the screen it leaves what lies around the shape as the triangles would have.
    bool made = SDL_SetRenderTarget(renderer_, texture) == 0;
    if (made) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        made = SDL_RenderGeometry(renderer_, nullptr, shape.vertices.data(), static_cast<int>(shape.vertices.size()),
                                  shape.indices.data(), static_cast<int>(shape.indices.size())) == 0;
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    if (!made) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, shape.blend);
    return texture;
}

void ShapeCopies::Evict(std::size_t room) {
    // The least recently drawn first, never one drawn in this frame.
    std::vector<std::unordered_multimap<std::uint64_t, Made>::iterator> order;
    for (auto it = made_.begin(); it != made_.end(); ++it)
        if (it->second.lastUsed < frame_) order.push_back(it);
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : order) {
        if (bytes_ + room <= budget_) break;
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        made_.erase(it);
    }
}

}  // namespace engine::sdl
