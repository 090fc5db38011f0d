#pragma once

// The Painter on an SDL_Renderer: the canvas letterboxed into whatever the renderer draws to (the
// window, or a texture for a capture), its bars filled by the screen's darkened backdrop, triangles through
// SDL_RenderGeometry with pictures rasterised for the real pixel size, nested clips, and text runs from the game's two
// fonts.

#include "engine/core/ContentFiles.h"
#include "engine/device/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Painter.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/ScaledCopies.h"
#include "engine/sdl/TextCache.h"

#include <chrono>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Texture;

namespace engine::sdl {

class ShapeCopies;

class SdlPainter final : public render::Painter {
public:
    // `presents`: EndFrame shows the frame (a window); otherwise the frame stays in the target.
    SdlPainter(SDL_Renderer* renderer, FileLocator pictures, bool presents = true);
    ~SdlPainter() override;

    std::optional<Vec2> PictureSize(std::string_view address) override { return pictures_.DesignSize(address); }
    render::LineMetrics Line(const render::FontSpec& font) override { return text_.Line(font); }
    float Advance(const render::FontSpec& font, char32_t codePoint) override { return text_.Advance(font, codePoint); }

    void BeginFrame(Color clear) override;
    void Prepare(std::span<const render::TriangleBatch* const> pictures,
                 std::span<const render::TextRun* const> texts) override;
    // Text drawn from another size counts as missing, and as arrived: the next frame draws it at its own.
    bool PicturesMissing() override { return pictures_.Missing() || text_.Unfinished(); }
    bool PicturesArrived() override { return pictures_.Arrived() || text_.Unfinished(); }
    void DrawTriangles(const render::TriangleBatch& batch) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void DrawText(const render::TextRun& run) override;
    void EndFrame() override;

    // Draws `frame` into a new target of `width` by `height` pixels and reads it back, with every picture.
    std::optional<device::Image> Render(const render::DrawList& frame, int width, int height, Color clear);

    const render::Letterbox& Box() const { return box_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    PictureCache& Pictures() { return pictures_; }
    TextCache& Text() { return text_; }
    // How long a frame waits for the pictures being made before it is drawn without them.
    void SetPictureWait(std::chrono::microseconds wait) { pictureWait_ = wait; }
    ScaledCopies& Copies() { return copies_; }
    // How many shapes are drawn from textures made of them.
    std::size_t ShapesMade() const;

private:
    static constexpr float kBarShade = 0.55f;  // how bright a backdrop shows in the bars
    // What the caches may hold. A GPU keeps textures off the heap and draws pictures and text from them
    // directly. The software renderer keeps everything on the heap, and draws a still window from the
    // copies made at its sizes: they hold what a window and the home window draw, while the pictures'
    // textures are needed only until their copies are made, and text is quick to make again.
    static constexpr std::size_t kPictureBudget = 48u << 20;
    static constexpr std::size_t kTextBudget = 16u << 20;
    static constexpr std::size_t kSoftwarePictureBudget = 8u << 20;
    static constexpr std::size_t kSoftwareTextBudget = 3u << 20;
    static constexpr std::size_t kCopiesBudget = 12u << 20;
    static constexpr std::size_t kShapesBudget = 3u << 20;

    // The run's textures at the size it is drawn at, rasterised now if the cache lacks them.
    const TextCache::Run& TextOf(const render::TextRun& run);
    void ApplyClip();
    void FillBars();
    // Whether a rectangle in pixels covers the whole canvas; and whether it does so at the top level of a
    // frame with bars.
    bool CoversCanvas(const SDL_FRect& to) const;
    bool FillsCanvas(const SDL_FRect& to) const;
    // Whether a picture is drawn whole across the canvas by the software renderer, which would spend a
    // third of a frame stretching it from a size step: such a picture is rasterised at its drawn size.
    bool DrawnExactly(const render::TriangleBatch& batch) const;
    // Copies `from` of `texture` onto `to` in the texture's tint and blend; on the software renderer a
    // stretch that recurs is drawn from a copy made once at its size, kept under `part` when the texture is
    // a picture's.
    void Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to,
              const ScaledCopies::PicturePart* part = nullptr);
    // Draws a picture batch of upright rectangles from the copies made of it, when each has one; false,
    // having drawn nothing, otherwise. Without `draw`, only says whether it could.
    bool DrawFromCopies(const render::TriangleBatch& batch, bool draw = true);
    // Where a backdrop over the whole canvas is drawn, enlarged, to fill the bars; and a bar's clip.
    SDL_FRect AroundCanvas() const;
    SDL_Rect BarClip(int bar) const;
    // The part of `around` that a bar shows, from its top left, and where that part goes.
    ScaledCopies::PicturePart::Window BarWindow(int bar, const SDL_FRect& around) const;
    // The pixels the software renderer puts `around` on, truncating it.
    static SDL_Rect OnWholePixels(const SDL_FRect& around);
    static SDL_FRect InAround(const ScaledCopies::PicturePart::Window& window, const SDL_FRect& around);

    SDL_Renderer* renderer_;
    bool software_ = false;
    ScaledCopies copies_;                  // before the caches, which tell it what they destroy until their own end
    std::unique_ptr<ShapeCopies> shapes_;  // only on the software renderer
    PictureCache pictures_;
    TextCache text_;
    bool presents_;
    // Most pictures of a new window take a millisecond or two; a full-screen backdrop takes 20 to 30 and
    // comes a frame or two later. The text is rasterised within the wait, so it is seldom all spent.
    std::chrono::microseconds pictureWait_{8000};
    bool waitForPictures_ = false;  // a capture shows the frame whole
    render::Letterbox box_;
    std::vector<Rect> clips_;  // pixels, y down, already intersected
    Vec2 target_;              // the target's size in pixels
    Rect bars_[2]{};           // the letterbox's bars in pixels, when the target is not the canvas's shape
    int barCount_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Texture*> partCopies_;
};

// The image as PNG bytes, through SDL_image; empty when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(const device::Image& image);
// Writes a PNG file beside its target and renames it into place; false, with the reason in SDL_GetError, on failure.
bool SavePng(const device::Image& image, const std::filesystem::path& path);

}  // namespace engine::sdl
