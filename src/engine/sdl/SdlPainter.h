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
    void PreparePictures(std::span<const render::TriangleBatch* const> batches) override;
    bool PicturesMissing() override { return pictures_.Missing(); }
    bool PicturesArrived() override { return pictures_.Arrived(); }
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
    // How long a frame waits for the pictures being made before it is drawn without them.
    void SetPictureWait(std::chrono::microseconds wait) { pictureWait_ = wait; }
    ScaledCopies& Copies() { return copies_; }
    // How many shapes are drawn from textures made of them.
    std::size_t ShapesMade() const;

private:
    static constexpr float kBarShade = 0.55f;  // how bright a backdrop shows in the bars

    void ApplyClip();
    void FillBars();
    // Whether a rectangle in pixels covers the whole canvas, at the top level of a frame with bars.
    bool FillsCanvas(const SDL_FRect& to) const;
    // Copies `from` of `texture` onto `to` in the texture's tint and blend; on the software renderer a
    // stretch that recurs is drawn from a copy made once at its size.
    void Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to);

    SDL_Renderer* renderer_;
    bool software_ = false;
    ScaledCopies copies_;                  // before the caches, which tell it what they destroy until their own end
    std::unique_ptr<ShapeCopies> shapes_;  // only on the software renderer
    PictureCache pictures_;
    TextCache text_;
    bool presents_;
    // Most pictures of a new window take a millisecond or two; a full-screen backdrop takes 20 to 30 and
    // comes a frame or two later.
    std::chrono::microseconds pictureWait_{8000};
    bool waitForPictures_ = false;  // a capture shows the frame whole
    render::Letterbox box_;
    std::vector<Rect> clips_;  // pixels, y down, already intersected
    Vec2 target_;              // the target's size in pixels
    Rect bars_[2]{};           // the letterbox's bars in pixels, when the target is not the canvas's shape
    int barCount_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// The image as PNG bytes, through SDL_image; empty when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(const device::Image& image);
// Writes a PNG file beside its target and renames it into place; false, with the reason in SDL_GetError, on failure.
bool SavePng(const device::Image& image, const std::filesystem::path& path);

}  // namespace engine::sdl
