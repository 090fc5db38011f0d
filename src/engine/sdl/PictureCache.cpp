#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PictureInfo.h"

namespace engine::sdl {

namespace {

bool IsSvg(const std::filesystem::path& path) {
    auto extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return extension == ".svg";
}

void MakeGrey(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            auto* pixel = reinterpret_cast<std::uint32_t*>(row) + x;
            std::uint8_t r, g, b, a;
            SDL_GetRGBA(*pixel, surface->format, &r, &g, &b, &a);
            auto luminance = static_cast<std::uint8_t>(std::lround(0.299 * r + 0.587 * g + 0.114 * b));
            *pixel = SDL_MapRGBA(surface->format, luminance, luminance, luminance, a);
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, FileLocator locate, std::size_t budgetBytes)
    : renderer_(renderer), locate_(std::move(locate)), budget_(budgetBytes) {}

PictureCache::~PictureCache() {
    Clear();
}

void PictureCache::Clear() {
    for (auto& [address, picture] : pictures_) {
        for (auto& [key, entry] : picture.textures)
            Destroy(entry.texture);
        picture.textures.clear();
    }
    bytes_ = 0;
}

int PictureCache::SizeStep(float wanted) {
    // Steps of 2^(1/4) from 8 pixels up to 4096.
    if (!(wanted > 8)) return 8;
    float exponent = std::ceil(std::log2(std::min(wanted, 4096.0f) / 8.0f) * 4.0f - 1e-3f) / 4.0f;
    return std::min(4096, static_cast<int>(std::ceil(8.0f * std::exp2(exponent))));
}

PictureCache::Picture& PictureCache::Find(std::string_view address) {
    if (auto found = pictures_.find(address); found != pictures_.end()) return found->second;
    Picture picture;
    picture.path = locate_(address);
    if (picture.path) {
        picture.svg = IsSvg(*picture.path);
        picture.size = render::PictureFileSize(*picture.path);
    }
    return pictures_.emplace(std::string(address), std::move(picture)).first->second;
}

std::optional<Vec2> PictureCache::DesignSize(std::string_view address) {
    return Find(address).size;
}

SDL_Surface* PictureCache::Rasterise(const Picture& picture, int longestSide) {
    if (!picture.path) {
        SDL_SetError("no such picture in the content");
        return nullptr;
    }
    if (!picture.svg) return IMG_Load(picture.path->c_str());
    auto design = picture.size.value_or(Vec2{1, 1});
    int width = longestSide, height = longestSide;
    if (design.x >= design.y)
        height = std::max(1, static_cast<int>(std::lround(longestSide * design.y / design.x)));
    else
        width = std::max(1, static_cast<int>(std::lround(longestSide * design.x / design.y)));
    SDL_RWops* file = SDL_RWFromFile(picture.path->c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    return surface;
}

int PictureCache::KeyOf(const Picture& picture, Vec2 pixels, bool greyscale, int* step) {
    int size = picture.svg ? SizeStep(std::max(pixels.x, pixels.y)) : 0;
    if (step) *step = size;
    return size * 2 + (greyscale ? 1 : 0);
}

SDL_Texture* PictureCache::Get(std::string_view address, Vec2 pixels, bool greyscale) {
    if (address.empty()) return nullptr;
    Picture& picture = Find(address);
    if (picture.failed) return nullptr;
    int step = 0;
    int key = KeyOf(picture, pixels, greyscale, &step);
    if (auto found = picture.textures.find(key); found != picture.textures.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture;
    }
    return Store(address, picture, key, Rasterise(picture, step), greyscale);
}

void PictureCache::Prepare(std::span<const Use> uses) {
    struct Job {
        std::string_view address;
        Picture* picture;
        int key;
        int step;
        bool greyscale;
        SDL_Surface* surface = nullptr;
    };
    std::vector<Job> jobs;
    for (const auto& use : uses) {
        if (use.address.empty()) continue;
        Picture& picture = Find(use.address);
        if (picture.failed) continue;
        int step = 0;
        int key = KeyOf(picture, use.pixels, use.greyscale, &step);
        if (picture.textures.count(key)) continue;
        bool listed = std::any_of(jobs.begin(), jobs.end(),
                                  [&](const Job& job) { return job.picture == &picture && job.key == key; });
        if (!listed) jobs.push_back({use.address, &picture, key, step, use.greyscale});
    }
    // One picture is made where it is drawn; threads pay off from two on.
    if (jobs.size() < 2) return;

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t index; (index = next.fetch_add(1)) < jobs.size();)
            jobs[index].surface = Rasterise(*jobs[index].picture, jobs[index].step);
    };
    const std::size_t threads =
        std::min<std::size_t>({jobs.size(), 4, std::max(1u, std::thread::hardware_concurrency())});
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    for (auto& worker : workers)
        worker.join();
    // Textures belong to the renderer's thread. A picture that failed here is left to Get, which reports why
    // (the error text is kept per thread).
    for (auto& job : jobs)
        if (job.surface) Store(job.address, *job.picture, job.key, job.surface, job.greyscale);
}

SDL_Texture* PictureCache::Store(std::string_view address, Picture& picture, int key, SDL_Surface* surface,
                                 bool greyscale) {
    if (surface && greyscale) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
        if (surface) MakeGrey(surface);
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        Log::Warning("cannot draw picture \"" + std::string(address) + "\": " + SDL_GetError());
        picture.failed = true;
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Entry entry{texture, static_cast<std::size_t>(surface->w) * surface->h * 4, frame_};
    SDL_FreeSurface(surface);
    bytes_ += entry.bytes;
    picture.textures.emplace(key, entry);
    if (bytes_ > budget_) Evict();
    return texture;
}

void PictureCache::Evict() {
    // Oldest first, never what this frame uses.
    struct Candidate {
        std::uint64_t lastUsed;
        Picture* picture;
        int key;
    };
    std::vector<Candidate> order;
    for (auto& [address, picture] : pictures_)
        for (auto& [key, entry] : picture.textures)
            if (entry.lastUsed < frame_) order.push_back({entry.lastUsed, &picture, key});
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.lastUsed < b.lastUsed; });
    for (auto& candidate : order) {
        if (bytes_ <= budget_ * 3 / 4) break;
        auto found = candidate.picture->textures.find(candidate.key);
        bytes_ -= found->second.bytes;
        Destroy(found->second.texture);
        candidate.picture->textures.erase(found);
    }
}

void PictureCache::Destroy(SDL_Texture* texture) {
    if (onDestroy_) onDestroy_(texture);
    SDL_DestroyTexture(texture);
}

}  // namespace engine::sdl
