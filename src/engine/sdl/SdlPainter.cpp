#include "engine/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "engine/sdl/ShapeCopies.h"
#include "engine/storage/AtomicFile.h"

namespace engine::sdl {

namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color color) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, FileLocator pictures, bool presents)
    : renderer_(renderer),
      // Only SDL's software renderer stretches through fresh surfaces; a GPU stretches for nothing.
      software_(IsSoftware(renderer)),
      copies_(renderer, kCopiesBudget),
      pictures_(renderer, std::move(pictures), software_ ? kSoftwarePictureBudget : kPictureBudget),
      text_(renderer, software_ ? kSoftwareTextBudget : kTextBudget),
      presents_(presents) {
    if (software_) {
        auto forget = [this](SDL_Texture* texture) { copies_.Forget(texture); };
        pictures_.OnDestroy(forget);
        text_.OnDestroy(forget);
        shapes_ = std::make_unique<ShapeCopies>(renderer_, kShapesBudget);
    }
}

SdlPainter::~SdlPainter() = default;

std::size_t SdlPainter::ShapesMade() const {
    return shapes_ ? shapes_->Count() : 0;
}

void SdlPainter::BeginFrame(Color clear) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    box_ = render::Letterbox::Fit(static_cast<float>(width), static_cast<float>(height));
    pictures_.NextFrame();
    text_.NextFrame();
    copies_.NextFrame();
    if (shapes_) shapes_->NextFrame();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The clear colour everywhere, then black bars beside or above and below the canvas: the bars are
    // the smaller area, and a renderer clears faster than it fills.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Color fill = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    barCount_ = 0;
    if (box_.x >= 0.5f) {
        bars_[0] = {0, 0, box_.x, static_cast<float>(height)};
        bars_[1] = {box_.x + box_.width, 0, static_cast<float>(width) - box_.x - box_.width,
                    static_cast<float>(height)};
        barCount_ = 2;
    } else if (box_.y >= 0.5f) {
        bars_[0] = {0, 0, static_cast<float>(width), box_.y};
        bars_[1] = {0, box_.y + box_.height, static_cast<float>(width),
                    static_cast<float>(height) - box_.y - box_.height};
        barCount_ = 2;
    }
    FillBars();
    target_ = {static_cast<float>(width), static_cast<float>(height)};
    // Nothing the game draws reaches the bars, except a backdrop over the whole canvas (DrawTriangles).
    clips_.push_back({box_.x, box_.y, box_.width, box_.height});
    ApplyClip();
}

void SdlPainter::ApplyClip() {
    const Rect& clip = clips_.back();
    SDL_Rect rect{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)), 0, 0};
    rect.w = std::max(0, static_cast<int>(std::ceil(clip.x + clip.width)) - rect.x);
    rect.h = std::max(0, static_cast<int>(std::ceil(clip.y + clip.height)) - rect.y);
    if (rect.w == 0 || rect.h == 0) {
        // SDL reads an empty clip as no clip at all; a one-pixel clip off the target hides everything.
        rect = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlPainter::PushClip(const Rect& canvas) {
    Vec2 topLeft = box_.ToPixels({canvas.x, canvas.y + canvas.height});
    Rect pixels{topLeft.x, topLeft.y, canvas.width * box_.scale, canvas.height * box_.scale};
    const Rect& outer = clips_.empty() ? pixels : clips_.back();
    float left = std::max(pixels.x, outer.x), top = std::max(pixels.y, outer.y);
    float right = std::min(pixels.x + pixels.width, outer.x + outer.width);
    float bottom = std::min(pixels.y + pixels.height, outer.y + outer.height);
    clips_.push_back({left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)});
    ApplyClip();
}

void SdlPainter::PopClip() {
    // The canvas clip from BeginFrame stays.
    if (clips_.size() > 1) clips_.pop_back();
    if (!clips_.empty()) ApplyClip();
}

namespace {

// A batch that is one upright rectangle in one colour, with the picture (or a part of it) laid on
// straight: drawn as a copy, which every renderer does faster than triangles.
struct UprightQuad {
    SDL_FRect to;
    float u0, v0, u1, v1;  // picture coordinates at the rectangle's top-left and bottom-right corners
    Color color;
};

// The texels under the quad, or nothing when it is thinner than one: the triangles would stretch that
// sliver, a copy cannot.
std::optional<SDL_Rect> SourceRect(const UprightQuad& quad, int width, int height) {
    SDL_Rect from{static_cast<int>(std::lround(quad.u0 * width)), static_cast<int>(std::lround((1 - quad.v0) * height)),
                  0, 0};
    from.w = static_cast<int>(std::lround(quad.u1 * width)) - from.x;
    from.h = static_cast<int>(std::lround((1 - quad.v1) * height)) - from.y;
    if (from.w <= 0 || from.h <= 0) return std::nullopt;
    return from;
}

// Four corners and the two triangles over them; `base` is the index of the first corner.
std::optional<UprightQuad> AsUprightQuad(std::span<const render::Vertex> v, std::span<const std::uint32_t> i,
                                         std::uint32_t base, const render::Letterbox& box) {
    if (v.size() != 4 || i.size() != 6) return std::nullopt;
    for (int k = 1; k < 4; ++k)
        if (!(v[k].color == v[0].color)) return std::nullopt;
    // The four corners, whatever their order: two distinct x and two distinct y.
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (auto& vertex : v) {
        minX = std::min(minX, vertex.position.x), maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y), maxY = std::max(maxY, vertex.position.y);
    }
    if (maxX <= minX || maxY <= minY) return std::nullopt;
    UprightQuad quad{};
    quad.color = v[0].color;
    bool corners[4] = {false, false, false, false};
    for (auto& vertex : v) {
        bool left = vertex.position.x == minX, right = vertex.position.x == maxX;
        bool bottom = vertex.position.y == minY, top = vertex.position.y == maxY;
        if (!(left || right) || !(top || bottom)) return std::nullopt;
        int corner = (right ? 1 : 0) + (top ? 2 : 0);
        if (corners[corner]) return std::nullopt;
        corners[corner] = true;
        if (corner == 2) quad.u0 = vertex.uv.x, quad.v0 = vertex.uv.y;  // top left
        if (corner == 1) quad.u1 = vertex.uv.x, quad.v1 = vertex.uv.y;  // bottom right
    }
    // The picture must run the same way as the rectangle, u along x and v along y, unflipped.
    for (auto& vertex : v) {
        float tx = (vertex.position.x - minX) / (maxX - minX), ty = (vertex.position.y - minY) / (maxY - minY);
        float u = quad.u0 + (quad.u1 - quad.u0) * tx, vv = quad.v1 + (quad.v0 - quad.v1) * ty;
        if (std::abs(u - vertex.uv.x) > 1e-4f || std::abs(vv - vertex.uv.y) > 1e-4f) return std::nullopt;
    }
    if (quad.u1 < quad.u0 || quad.v0 < quad.v1) return std::nullopt;
    // Both triangles must cover the rectangle: two distinct triangles over the four corners that share
    // exactly one edge.
    if (i[0] == i[1] || i[1] == i[2] || i[0] == i[2] || i[3] == i[4] || i[4] == i[5] || i[3] == i[5])
        return std::nullopt;
    for (auto index : i)
        if (index < base || index > base + 3) return std::nullopt;
    int shared = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = 3; b < 6; ++b)
            shared += i[a] == i[b];
    if (shared != 2) return std::nullopt;
    Vec2 topLeft = box.ToPixels({minX, maxY});
    quad.to = {topLeft.x, topLeft.y, (maxX - minX) * box.scale, (maxY - minY) * box.scale};
    return quad;
}

// A batch of several upright rectangles, four corners and six indices each in turn, as nine-slices, fills
// and bands are built: each is drawn as a copy, which a software renderer does many times faster than
// the triangles. Their edges are put on whole pixels, so that neighbours meet without a seam or an
// overlap whatever the renderer rounds; nothing when any part is not such a rectangle.
std::vector<UprightQuad> AsUprightQuads(const render::TriangleBatch& batch, const render::Letterbox& box) {
    const std::size_t count = batch.vertices.size() / 4;
    if (count < 2 || batch.vertices.size() != count * 4 || batch.indices.size() != count * 6) return {};
    std::vector<UprightQuad> quads;
    quads.reserve(count);
    const std::span<const render::Vertex> vertices(batch.vertices);
    const std::span<const std::uint32_t> indices(batch.indices);
    for (std::size_t q = 0; q < count; ++q) {
        auto quad = AsUprightQuad(vertices.subspan(q * 4, 4), indices.subspan(q * 6, 6),
                                  static_cast<std::uint32_t>(q * 4), box);
        if (!quad) return {};
        const float left = std::round(quad->to.x), top = std::round(quad->to.y);
        quad->to = {left, top, std::round(quad->to.x + quad->to.w) - left, std::round(quad->to.y + quad->to.h) - top};
        quads.push_back(*quad);
    }
    return quads;
}

}  // namespace

void SdlPainter::Prepare(std::span<const render::TriangleBatch* const> pictures,
                         std::span<const render::TextRun* const> texts) {
    std::vector<PictureCache::Use> uses;
    uses.reserve(pictures.size());
    for (const auto* batch : pictures) {
        // A picture drawn from its copies needs no texture: making one again would undo giving it back.
        if (software_ && !batch->picture.empty() && DrawFromCopies(*batch, false)) continue;
        uses.push_back({batch->picture, batch->pictureSize * box_.scale, batch->greyscale, DrawnExactly(*batch)});
    }
    // The text of a new window takes as long to rasterise as its pictures, so it is made while the workers
    // make them, within the time the frame waits for those.
    pictures_.Prepare(uses, waitForPictures_ ? std::nullopt : std::optional(pictureWait_), [&] {
        for (const auto* run : texts)
            if (!run->text.empty() && run->color.a > 0) TextOf(*run);
    });
}

namespace {

// The part of the batch's picture that the quad shows, from the texture Get would give for it.
ScaledCopies::PicturePart PartOf(const render::TriangleBatch& batch, const UprightQuad& quad,
                                 const render::Letterbox& box) {
    const Vec2 pixels = batch.pictureSize * box.scale;
    return {
        batch.picture, PictureCache::SizeStep(std::max(pixels.x, pixels.y)), batch.greyscale, quad.u0, quad.v0, quad.u1,
        quad.v1};
}

// Draws a made copy one to one onto the whole pixels of `to`, as the software renderer places a stretch.
void DrawCopy(SDL_Renderer* renderer, SDL_Texture* copy, const SDL_FRect& to, SDL_Color tint, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(copy, blend);
    SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy, tint.a);
    const SDL_FRect at{static_cast<float>(static_cast<int>(to.x)), static_cast<float>(static_cast<int>(to.y)),
                       static_cast<float>(static_cast<int>(to.w)), static_cast<float>(static_cast<int>(to.h))};
    SDL_RenderCopyF(renderer, copy, nullptr, &at);
}

}  // namespace

bool SdlPainter::DrawFromCopies(const render::TriangleBatch& batch, bool draw) {
    const SDL_BlendMode blend = batch.blend == render::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Every part must have its copy, or the picture's texture is needed after all.
    auto copyOf = [&](const UprightQuad& quad, const SDL_FRect& to) {
        return copies_.Find(PartOf(batch, quad, box_), static_cast<int>(to.w), static_cast<int>(to.h));
    };
    if (auto quad = AsUprightQuad(batch.vertices, batch.indices, 0, box_)) {
        SDL_Texture* copy = copyOf(*quad, quad->to);
        if (!copy) return false;
        if (!draw && !FillsCanvas(quad->to)) return true;
        SDL_Color tint = ToSdl(quad->color);
        if (FillsCanvas(quad->to)) {
            const SDL_FRect around = AroundCanvas();
            SDL_Texture* bars[2] = {nullptr, nullptr};
            for (int bar = 0; bar < barCount_; ++bar) {
                ScaledCopies::PicturePart part = PartOf(batch, *quad, box_);
                part.window = BarWindow(bar, around);
                if (part.window.w < 1 || part.window.h < 1) continue;
                bars[bar] = copies_.Find(part, static_cast<int>(around.w), static_cast<int>(around.h));
                if (!bars[bar]) return false;
            }
            if (!draw) return true;
            const SDL_Color shaded{static_cast<std::uint8_t>(tint.r * kBarShade),
                                   static_cast<std::uint8_t>(tint.g * kBarShade),
                                   static_cast<std::uint8_t>(tint.b * kBarShade), tint.a};
            SDL_RenderSetClipRect(renderer_, nullptr);  // the bars lie outside the canvas
            for (int bar = 0; bar < barCount_; ++bar)
                if (bars[bar]) DrawCopy(renderer_, bars[bar], InAround(BarWindow(bar, around), around), shaded, blend);
            ApplyClip();
        }
        DrawCopy(renderer_, copy, quad->to, tint, blend);
        return true;
    }
    auto quads = AsUprightQuads(batch, box_);
    if (quads.empty()) return false;
    std::vector<SDL_Texture*>& made = partCopies_;
    made.assign(quads.size(), nullptr);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].to.w <= 0 || quads[i].to.h <= 0) continue;
        if (!(made[i] = copyOf(quads[i], quads[i].to))) return false;
    }
    if (!draw) return true;
    for (std::size_t i = 0; i < quads.size(); ++i)
        if (made[i]) DrawCopy(renderer_, made[i], quads[i].to, ToSdl(quads[i].color), blend);
    return true;
}

void SdlPainter::DrawTriangles(const render::TriangleBatch& batch) {
    if (batch.vertices.empty() || batch.indices.size() < 3) return;
    // A still picture is drawn from its copies without asking for its texture, which the picture cache
    // may then give back.
    if (software_ && !batch.picture.empty() && DrawFromCopies(batch)) return;
    SDL_BlendMode blend = batch.blend == render::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    bool keepUnderPicture = true;
    const bool exact = !batch.picture.empty() && DrawnExactly(batch);
    if (!batch.picture.empty()) {
        texture = pictures_.Get(batch.picture, batch.pictureSize * box_.scale, batch.greyscale, exact);
        if (!texture) return;  // a missing picture draws nothing rather than a coloured block
        // While pictures are still being made, one may stand in at another size step; what is copied of it
        // must not be kept as the picture at this step.
        if (pictures_.Missing()) keepUnderPicture = false;
    }

    if (auto quad = AsUprightQuad(batch.vertices, batch.indices, 0, box_)) {
        SDL_Color tint = ToSdl(batch.vertices[0].color);
        const bool fillsCanvas = FillsCanvas(quad->to);
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
            SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
            SDL_RenderFillRectF(renderer_, &quad->to);
            // A dim over the whole canvas dims the bars with it.
            if (fillsCanvas) {
                SDL_RenderSetClipRect(renderer_, nullptr);
                FillBars();
                ApplyClip();
            }
            return;
        }
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_Rect from{static_cast<int>(std::lround(quad->u0 * width)),
                      static_cast<int>(std::lround((1 - quad->v0) * height)), 0, 0};
        from.w = static_cast<int>(std::lround(quad->u1 * width)) - from.x;
        from.h = static_cast<int>(std::lround((1 - quad->v1) * height)) - from.y;
        if (exact) {
            // A raster can come out a pixel larger than asked for; it loses that pixel rather than be stretched.
            const int wide = static_cast<int>(quad->to.w), high = static_cast<int>(quad->to.h);
            if (from.w == wide + 1) from.w = wide;
            if (from.h == high + 1) from.h = high;
        }
        if (from.w > 0 && from.h > 0) {
            const ScaledCopies::PicturePart part = PartOf(batch, *quad, box_);
            const ScaledCopies::PicturePart* kept = keepUnderPicture ? &part : nullptr;
            SDL_SetTextureBlendMode(texture, blend);
            if (fillsCanvas) {
                // A screen's backdrop, enlarged to cover the window and darkened, fills the bars, so a window
                // of another shape shows the scene around the game rather than black.
                SDL_SetTextureColorMod(texture, static_cast<std::uint8_t>(tint.r * kBarShade),
                                       static_cast<std::uint8_t>(tint.g * kBarShade),
                                       static_cast<std::uint8_t>(tint.b * kBarShade));
                SDL_SetTextureAlphaMod(texture, tint.a);
                const SDL_FRect around = AroundCanvas();
                for (int bar = 0; bar < barCount_; ++bar) {
                    // Only what the bar shows of the enlarged backdrop is copied.
                    ScaledCopies::PicturePart window = part;
                    window.window = BarWindow(bar, around);
                    if (window.window.w < 1 || window.window.h < 1) continue;
                    SDL_Texture* copy = kept ? copies_.Get(window, texture, from, static_cast<int>(around.w),
                                                           static_cast<int>(around.h))
                                             : nullptr;
                    if (copy) {
                        SDL_RenderSetClipRect(renderer_, nullptr);  // the bars lie outside the canvas
                        SDL_Color shaded{255, 255, 255, 255};
                        SDL_GetTextureColorMod(texture, &shaded.r, &shaded.g, &shaded.b);
                        SDL_GetTextureAlphaMod(texture, &shaded.a);
                        DrawCopy(renderer_, copy, InAround(window.window, around), shaded, blend);
                        continue;
                    }
                    ScaledCopies::StretchWithin(renderer_, texture, from, OnWholePixels(around), BarClip(bar));
                }
                ApplyClip();
            }
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            Copy(texture, from, quad->to, kept);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            return;
        }
    }

    if (auto quads = AsUprightQuads(batch, box_); !quads.empty()) {
        int width = 0, height = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        if (std::all_of(quads.begin(), quads.end(),
                        [&](const UprightQuad& quad) { return !texture || SourceRect(quad, width, height); })) {
            if (texture)
                SDL_SetTextureBlendMode(texture, blend);
            else
                SDL_SetRenderDrawBlendMode(renderer_, blend);
            for (const auto& part : quads) {
                if (part.to.w <= 0 || part.to.h <= 0) continue;  // narrower than half a pixel: it covers none
                SDL_Color tint = ToSdl(part.color);
                if (!texture) {
                    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
                    SDL_RenderFillRectF(renderer_, &part.to);
                    continue;
                }
                SDL_Rect from = *SourceRect(part, width, height);
                SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(texture, tint.a);
                const ScaledCopies::PicturePart picturePart = PartOf(batch, part, box_);
                Copy(texture, from, part.to, keepUnderPicture ? &picturePart : nullptr);
            }
            if (texture) {
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
            return;
        }
    }

    vertices_.resize(batch.vertices.size());
    for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
        const auto& from = batch.vertices[i];
        Vec2 at = box_.ToPixels(from.position);
        vertices_[i] = SDL_Vertex{{at.x, at.y}, ToSdl(from.color), {from.uv.x, 1 - from.uv.y}};
    }
    indices_.resize(batch.indices.size() - batch.indices.size() % 3);
    int count = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        auto index = static_cast<int>(batch.indices[i]);
        indices_[i] = index < count ? index : 0;
    }
    if (!texture && shapes_) {
        if (auto drawn = shapes_->Get(vertices_, indices_, blend)) {
            SDL_RenderCopyF(renderer_, drawn->texture, nullptr, &drawn->at);
            return;
        }
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), count, indices_.data(), static_cast<int>(indices_.size()));
}

void SdlPainter::Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to,
                      const ScaledCopies::PicturePart* part) {
    if (software_) {
        // The software renderer puts a copy on whole pixels by truncating its rectangle, as DrawCopy does, so
        // the made copy lands on exactly the pixels the stretch would.
        const int width = static_cast<int>(to.w), height = static_cast<int>(to.h);
        if (width != from.w || height != from.h) {
            SDL_Texture* copy =
                part ? copies_.Get(*part, texture, from, width, height) : copies_.Get(texture, from, width, height);
            if (copy) {
                SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
                SDL_Color tint{255, 255, 255, 255};
                SDL_GetTextureBlendMode(texture, &blend);
                SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
                SDL_GetTextureAlphaMod(texture, &tint.a);
                DrawCopy(renderer_, copy, to, tint, blend);
                return;
            }
        }
    }
    SDL_RenderCopyF(renderer_, texture, &from, &to);
}

SDL_FRect SdlPainter::AroundCanvas() const {
    const float cover = std::max(target_.x / box_.width, target_.y / box_.height);
    return {(target_.x - box_.width * cover) / 2, (target_.y - box_.height * cover) / 2, box_.width * cover,
            box_.height * cover};
}

ScaledCopies::PicturePart::Window SdlPainter::BarWindow(int bar, const SDL_FRect& around) const {
    // On the whole pixels that the software renderer puts the enlarged backdrop on.
    const SDL_Rect clip = BarClip(bar);
    const int x = static_cast<int>(around.x), y = static_cast<int>(around.y);
    const int left = std::max(clip.x, x), top = std::max(clip.y, y);
    const int right = std::min(clip.x + clip.w, x + static_cast<int>(around.w));
    const int bottom = std::min(clip.y + clip.h, y + static_cast<int>(around.h));
    return {left - x, top - y, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect SdlPainter::OnWholePixels(const SDL_FRect& around) {
    return {static_cast<int>(around.x), static_cast<int>(around.y), static_cast<int>(around.w),
            static_cast<int>(around.h)};
}

SDL_FRect SdlPainter::InAround(const ScaledCopies::PicturePart::Window& window, const SDL_FRect& around) {
    return {static_cast<float>(static_cast<int>(around.x) + window.x),
            static_cast<float>(static_cast<int>(around.y) + window.y), static_cast<float>(window.w),
            static_cast<float>(window.h)};
}

SDL_Rect SdlPainter::BarClip(int bar) const {
    return {static_cast<int>(std::floor(bars_[bar].x)), static_cast<int>(std::floor(bars_[bar].y)),
            static_cast<int>(std::ceil(bars_[bar].width)), static_cast<int>(std::ceil(bars_[bar].height))};
}

void SdlPainter::FillBars() {
    // In the colour and blend set last.
    for (int bar = 0; bar < barCount_; ++bar) {
        SDL_FRect rect{bars_[bar].x, bars_[bar].y, bars_[bar].width, bars_[bar].height};
        SDL_RenderFillRectF(renderer_, &rect);
    }
}

bool SdlPainter::DrawnExactly(const render::TriangleBatch& batch) const {
    if (!software_ || clips_.size() != 1) return false;
    auto quad = AsUprightQuad(batch.vertices, batch.indices, 0, box_);
    if (!quad || std::abs(quad->u1 - quad->u0) < 0.999f || std::abs(quad->v1 - quad->v0) < 0.999f) return false;
    return CoversCanvas(quad->to);
}

bool SdlPainter::FillsCanvas(const SDL_FRect& to) const {
    // Only at the top level: a full rectangle inside a scrolled or clipped part is no backdrop.
    return barCount_ > 0 && clips_.size() == 1 && CoversCanvas(to);
}

bool SdlPainter::CoversCanvas(const SDL_FRect& to) const {
    return to.x <= box_.x + 0.5f && to.y <= box_.y + 0.5f && to.x + to.w >= box_.x + box_.width - 0.5f &&
           to.y + to.h >= box_.y + box_.height - 0.5f;
}

const TextCache::Run& SdlPainter::TextOf(const render::TextRun& run) {
    const int pixelSize = static_cast<int>(std::lround(run.font.size * box_.scale));
    const int outline =
        run.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(run.outlineWidth * box_.scale))) : 0;
    // A capture shows every run, each at its own size.
    return text_.Get(run.text, run.font, pixelSize, outline, !waitForPictures_);
}

void SdlPainter::DrawText(const render::TextRun& run) {
    if (run.text.empty() || run.color.a <= 0) return;
    const TextCache::Run& text = TextOf(run);
    if (!text.fill) return;
    const int pixelSize = text.pixelSize;

    // Stretch the rasterised run to the advances the UI laid it out with, so it ends where the layout says.
    float laidOut = 0;
    for (std::size_t i = 0; i < run.text.size();) {
        auto byte = static_cast<unsigned char>(run.text[i]);
        int length = byte < 0x80 ? 1 : (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : 4;
        char32_t code = byte < 0x80 ? byte : 0;
        if (length > 1 && i + length <= run.text.size()) {
            code = byte & (0x7F >> length);
            for (int k = 1; k < length; ++k)
                code = code << 6 | (run.text[i + k] & 0x3F);
        }
        laidOut += text_.Advance(run.font, code);
        i += length;
    }
    float pixelScale = pixelSize > 0 ? box_.scale * run.font.size / pixelSize : 1;
    float stretch = 1;
    if (text.width > 0 && laidOut > 0)
        stretch = std::clamp(laidOut * box_.scale / (text.width * pixelScale), 0.8f, 1.25f);

    Vec2 origin = box_.ToPixels(run.origin);
    SDL_FPoint pivot{0, 0};
    auto draw = [&](SDL_Texture* texture, float grow, Color color) {
        SDL_FRect to{origin.x + (text.left - grow) * pixelScale * stretch, origin.y - (text.ascent + grow) * pixelScale,
                     0, 0};
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        to.w = width * pixelScale * stretch;
        to.h = height * pixelScale;
        pivot = {origin.x - to.x, origin.y - to.y};
        SDL_Color tint = ToSdl(color);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // The software renderer turns every rotated copy through fresh surfaces, even by no angle.
        if (software_ && run.rotation == 0) return Copy(texture, {0, 0, width, height}, to);
        // Canvas rotation is counter-clockwise with y up; SDL turns clockwise with y down.
        SDL_RenderCopyExF(renderer_, texture, nullptr, &to, -run.rotation, &pivot, SDL_FLIP_NONE);
    };
    if (text.outline)
        draw(text.outline, static_cast<float>(text.outlinePixels),
             run.outlineColor.WithAlpha(run.outlineColor.a * run.color.a));
    draw(text.fill, 0, run.color);
}

void SdlPainter::EndFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (presents_) SDL_RenderPresent(renderer_);
}

std::optional<device::Image> SdlPainter::Render(const render::DrawList& frame, int width, int height, Color clear) {
    if (width < 1 || height < 1) return std::nullopt;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return std::nullopt;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool presents = presents_;
    presents_ = false;
    SDL_SetRenderTarget(renderer_, target);
    waitForPictures_ = true;
    frame.Replay(*this, clear);
    waitForPictures_ = false;
    device::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    presents_ = presents;
    SDL_DestroyTexture(target);
    if (!read) return std::nullopt;
    return image;
}

std::vector<std::uint8_t> EncodePng(const device::Image& image) {
    std::vector<std::uint8_t> bytes;
    if (image.width < 1 || image.height < 1 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return bytes;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return bytes;
    // SDL_image writes through an RWops; a growing memory buffer is not one SDL offers, so count first.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(image.width) * image.height * 5 + 65536);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (out && IMG_SavePNG_RW(surface, out, 0) == 0) {
        auto size = static_cast<std::size_t>(SDL_RWtell(out));
        bytes.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
    }
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

bool SavePng(const device::Image& image, const std::filesystem::path& path) {
    auto bytes = EncodePng(image);
    if (bytes.empty()) {
        SDL_SetError("cannot encode a %dx%d image as PNG", image.width, image.height);
        return false;
    }
    try {
        AtomicFile::Write(path, std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& error) {
        SDL_SetError("%s", error.what());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
