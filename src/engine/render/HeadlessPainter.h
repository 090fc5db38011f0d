#pragma once

// A painter with no pixels, for tests and the test driver. Its metrics are fixed so that layouts can be
// worked out by hand: every glyph advances half the font size, a line is 1.2 sizes from baseline to
// baseline with an ascent of 0.8 and a descent of 0.2 sizes; bold changes nothing. Pictures have the
// sizes they are given, and any other address is unknown. It keeps the last frame's commands so a test
// can see what was drawn.

#include "engine/render/DrawList.h"

#include <map>
#include <string>

namespace engine::render {

class HeadlessPainter final : public Painter {
public:
    static constexpr float AdvanceFactor = 0.5f;
    static constexpr float LineFactor = 1.2f;
    static constexpr float AscentFactor = 0.8f;
    static constexpr float DescentFactor = 0.2f;

    void SetPictureSize(std::string address, Vec2 size) { pictures_[std::move(address)] = size; }

    std::optional<Vec2> PictureSize(std::string_view address) override;
    LineMetrics Line(const FontSpec& font) override;
    float Advance(const FontSpec& font, char32_t codePoint) override;

    void BeginFrame(Color clear) override;
    void DrawTriangles(const TriangleBatch& batch) override { frame_.Triangles(batch); }
    void PushClip(const Rect& rect) override { frame_.PushClip(rect); }
    void PopClip() override { frame_.PopClip(); }
    void DrawText(const TextRun& run) override { frame_.Text(run); }
    void EndFrame() override;

    // The commands of the last finished frame, and how many frames were drawn.
    const DrawList& LastFrame() const { return last_; }
    int FramesDrawn() const { return frames_; }

private:
    std::map<std::string, Vec2, std::less<>> pictures_;
    DrawList frame_;
    DrawList last_;
    int frames_ = 0;
};

}  // namespace engine::render
