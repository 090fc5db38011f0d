#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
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

// Writes each pixel as a 32-bit value, so the surface must have four bytes a pixel; Rasterise
// converts it first. Pure red, 255, 0, 0, becomes 76 in all three channels, and alpha is kept.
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

// One texture to make: what the worker needs of its picture is copied, so that it reads nothing the
// renderer's thread may change.
struct PictureCache::Job {
    std::string address;
    // Stays valid while the job is under way: an unordered_map does not move its entries when it
    // grows, and nothing erases one from pictures_.
    Picture* picture;  // the cache's own entry, touched on the renderer's thread only
    int key;
    std::optional<std::filesystem::path> path;
    bool svg;
    std::optional<Vec2> size;
    int step;
    bool greyscale;
    SDL_Surface* surface = nullptr;
    std::string error;  // why there is no surface: SDL keeps its error text per thread
};

// Worker threads that live as long as the cache and take jobs in the order given.
class PictureCache::Pool {
public:
    Pool() {
        // One thread is the renderer's; rasterising many at once past that only holds more pixels in memory.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        // Eight cores give seven workers, sixteen give eight, and an unknown count, reported as 0,
        // gives one.
        const unsigned count = std::clamp(cores - 1, 1u, 8u);
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] { Work(); });
    }
    // Jobs still queued are dropped, but one being rasterised runs to its end before its thread
    // sees stopping_. Only after the joins can done_ be read without the lock and its surfaces,
    // which nobody will take, be freed.
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_)
            thread.join();
        for (auto& job : done_)
            if (job.surface) SDL_FreeSurface(job.surface);
    }

    int Size() const { return static_cast<int>(threads_.size()); }

    void Add(std::vector<Job> jobs) {
        if (jobs.empty()) return;
        {
            std::lock_guard lock(mutex_);
            for (auto& job : jobs)
                queue_.push_back(std::move(job));
            outstanding_ += jobs.size();
        }
        wake_.notify_all();
    }

    // Waits until every job given is done, or `until` comes.
    void Wait(std::optional<std::chrono::steady_clock::time_point> until) {
        std::unique_lock lock(mutex_);
        // Finished jobs count as outstanding until taken. With five given and three done, 5 is not
        // 3 and the wait goes on; a pool with nothing to do has 0 and 0 and returns at once.
        auto idle = [&] { return outstanding_ == done_.size(); };
        if (until)
            finished_.wait_until(lock, *until, idle);
        else
            finished_.wait(lock, idle);
    }

    std::vector<Job> TakeDone() {
        std::lock_guard lock(mutex_);
        std::vector<Job> done(std::make_move_iterator(done_.begin()), std::make_move_iterator(done_.end()));
        outstanding_ -= done_.size();
        done_.clear();
        return done;
    }

    bool AnyDone() const {
        std::lock_guard lock(mutex_);
        return !done_.empty();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job.surface = Rasterise(job.path, job.svg, job.size, job.step, job.greyscale);
            if (!job.surface) job.error = SDL_GetError();
            lock.lock();
            done_.push_back(std::move(job));
            finished_.notify_all();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Job> queue_;
    std::vector<Job> done_;
    std::size_t outstanding_ = 0;  // given and not yet taken back
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

PictureCache::PictureCache(SDL_Renderer* renderer, FileLocator locate, std::size_t budgetBytes)
    : renderer_(renderer), locate_(std::move(locate)), budget_(budgetBytes) {}

PictureCache::~PictureCache() {
    pool_.reset();
    Clear();
}

// Empties the textures but keeps the picture entries, since addresses_ and jobs under way point to
// them. Such a job can still become a texture at a later Collect.
void PictureCache::Clear() {
    for (auto& [file, picture] : pictures_) {
        for (auto& [key, entry] : picture.textures)
            Destroy(entry.texture);
        picture.textures.clear();
    }
    bytes_ = 0;
}

int PictureCache::Workers() const {
    return pool_ ? pool_->Size() : 0;
}

int PictureCache::SizeStep(float wanted) {
    // Steps of 2^(1/4) from 8 pixels up to 4096.
    if (!(wanted > 8)) return 8;
    // The small subtraction keeps float error from pushing a size that is already a step, such as
    // 16, up to the next one. For 100, log2(12.5) * 4 is about 14.58, which rounds up to 15; 8 *
    // 2^3.75 is about 107.6, so the side is 108.
    float exponent = std::ceil(std::log2(std::min(wanted, 4096.0f) / 8.0f) * 4.0f - 1e-3f) / 4.0f;
    return std::min(4096, static_cast<int>(std::ceil(8.0f * std::exp2(exponent))));
}

PictureCache::Picture& PictureCache::Find(std::string_view address) {
    if (auto found = addresses_.find(address); found != addresses_.end()) return *found->second;
    auto path = locate_(address);
    // A picture that is not there keeps an entry of its own address, which no file's path can equal.
    auto [entry, added] = pictures_.try_emplace(path ? path->string() : "\n" + std::string(address));
    Picture& picture = entry->second;
    if (added && path) {
        picture.path = path;
        picture.svg = IsSvg(*path);
        picture.size = render::PictureFileSize(*path);
    }
    // Recorded even when no file was found, so locate_ is asked once for each address.
    addresses_.emplace(std::string(address), &picture);
    return picture;
}

std::optional<Vec2> PictureCache::DesignSize(std::string_view address) {
    return Find(address).size;
}

SDL_Surface* PictureCache::Rasterise(const std::optional<std::filesystem::path>& path, bool svg,
                                     std::optional<Vec2> size, int longestSide, bool greyscale) {
    if (!path) {
        SDL_SetError("no such picture in the content");
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (!svg) {
        surface = IMG_Load(path->c_str());
    } else {
        // Without a known design size the raster is square. A 200 by 50 picture at 108 becomes 108
        // by 27, and max keeps a very thin one at least a pixel across.
        auto design = size.value_or(Vec2{1, 1});
        int width = longestSide, height = longestSide;
        if (design.x >= design.y)
            height = std::max(1, static_cast<int>(std::lround(longestSide * design.y / design.x)));
        else
            width = std::max(1, static_cast<int>(std::lround(longestSide * design.x / design.y)));
        SDL_RWops* file = SDL_RWFromFile(path->c_str(), "rb");
        if (!file) return nullptr;
        surface = IMG_LoadSizedSVG_RW(file, width, height);
        SDL_RWclose(file);
    }
    if (surface && greyscale) {
        // MakeGrey needs 32-bit pixels, and a PNG may load in another format. If the conversion
        // fails, the null result leaves SDL's error for the caller to read.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
        if (surface) MakeGrey(surface);
    }
    return surface;
}

int PictureCache::ExactSize(float wanted) {
    // Truncated, as the software renderer truncates the rectangle it draws on, so that the raster is
    // drawn one to one.
    if (!(wanted > 8)) return 8;
    // The 0.01 absorbs float error: 299.995 gives 300 rather than 299, while 640.4 still gives
    // 640.
    return std::min(4096, static_cast<int>(wanted + 0.01f));
}

int PictureCache::KeyOf(const Picture& picture, Vec2 pixels, bool greyscale, bool exact, int* step) {
    // An exact size and a size step of the same length are the same raster, and share one texture.
    const float longest = std::max(pixels.x, pixels.y);
    // A picture that is not an SVG has size 0 at any scale, so its keys are only 0 and 1. An SVG
    // at 108 has key 216 plain and 217 grey.
    int size = picture.svg ? (exact ? ExactSize(longest) : SizeStep(longest)) : 0;
    if (step) *step = size;
    return size * 2 + (greyscale ? 1 : 0);
}

SDL_Texture* PictureCache::Get(std::string_view address, Vec2 pixels, bool greyscale, bool exact) {
    if (address.empty()) return nullptr;
    Picture& picture = Find(address);
    if (picture.failed) return nullptr;
    int step = 0;
    int key = KeyOf(picture, pixels, greyscale, exact, &step);
    if (auto found = picture.textures.find(key); found != picture.textures.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture;
    }
    if (picture.making.count(key)) {
        missing_ = true;
        // The nearest size step in the same colouring stands in; keys of one colouring are two apart.
        Entry* nearest = nullptr;
        // Wanting 216 with 182 and 256 at hand, the distances are 34 and 40, so 182 is taken. On a
        // tie the smaller stays, as the map is walked in rising order.
        int distance = 0;
        for (auto& [other, entry] : picture.textures) {
            if (other % 2 != key % 2) continue;
            int apart = std::abs(other - key);
            if (!nearest || apart < distance) nearest = &entry, distance = apart;
        }
        if (!nearest) return nullptr;
        nearest->lastUsed = frame_;
        return nearest->texture;
    }
    SDL_Surface* surface = Rasterise(picture.path, picture.svg, picture.size, step, greyscale);
    return Store(address, picture, key, surface, surface ? std::string() : SDL_GetError());
}

void PictureCache::Prepare(std::span<const Use> uses, std::optional<std::chrono::microseconds> wait,
                           const std::function<void()>& meanwhile) {
    // Read before anything else, so time spent in meanwhile is part of the wait: of 8 ms, a call
    // taking 5 leaves at most 3.
    const auto began = std::chrono::steady_clock::now();
    std::vector<Job> jobs;
    for (const auto& use : uses) {
        if (use.address.empty()) continue;
        Picture& picture = Find(use.address);
        if (picture.failed) continue;
        int step = 0;
        int key = KeyOf(picture, use.pixels, use.greyscale, use.exact, &step);
        // What this frame draws is marked first, so that making room for what arrives spares it.
        if (auto found = picture.textures.find(key); found != picture.textures.end()) {
            found->second.lastUsed = frame_;
            continue;
        }
        // Fails when the key is already being made, for an earlier frame or an earlier use in this
        // list, so each key has one job at a time.
        if (!picture.making.insert(key).second) continue;
        jobs.push_back(
            {std::string(use.address), &picture, key, picture.path, picture.svg, picture.size, step, use.greyscale});
    }
    Collect();
    if (!jobs.empty()) {
        if (!pool_) pool_ = std::make_unique<Pool>();
        pool_->Add(std::move(jobs));
    }
    if (meanwhile) meanwhile();
    if (!pool_) return;
    if (wait)
        pool_->Wait(began + *wait);
    else
        pool_->Wait(std::nullopt);
    Collect();
}

bool PictureCache::Arrived() const {
    return pool_ && pool_->AnyDone();
}

void PictureCache::Collect() {
    if (!pool_) return;
    for (auto& job : pool_->TakeDone()) {
        job.picture->making.erase(job.key);
        // Another size of the picture may have failed meanwhile; Store, which would free the
        // surface, is then skipped.
        if (job.picture->failed) {
            if (job.surface) SDL_FreeSurface(job.surface);
            continue;
        }
        Store(job.address, *job.picture, job.key, job.surface, job.error);
    }
}

SDL_Texture* PictureCache::Store(std::string_view address, Picture& picture, int key, SDL_Surface* surface,
                                 const std::string& why) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        Log::Warning("cannot draw picture \"" + std::string(address) + "\": " + (surface ? SDL_GetError() : why));
        picture.failed = true;
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Four bytes a pixel: 108 by 27 counts as 11,664. Bearing this frame's number, the new entry
    // survives the Evict below, and the texture returned stays valid.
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
    for (auto& [file, picture] : pictures_)
        for (auto& [key, entry] : picture.textures)
            if (entry.lastUsed < frame_) order.push_back({entry.lastUsed, &picture, key});
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.lastUsed < b.lastUsed; });
    for (auto& candidate : order) {
        // Goes below the limit to leave room before the next eviction: a budget of 48 MiB stops at
        // 36. If this frame uses everything, nothing is destroyed and the cache stays over its
        // budget.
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
