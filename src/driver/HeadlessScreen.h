#pragma once

// What the driver runs the game on instead of a screen. The painter measures text with the headless
// painter's fixed metrics, so journeys lay out alike on every machine, and knows each picture's real
// design size from its file; it draws nothing. The device keeps the clipboard in memory, has no
// haptics, and captures the screen by drawing the frame offscreen.

#include "driver/Driver.h"
#include "engine/core/ContentFiles.h"
#include "engine/device/Device.h"
#include "engine/render/HeadlessPainter.h"

#include <map>

namespace Quillon::driver {

class HeadlessScreenPainter final : public engine::render::Painter {
public:
    explicit HeadlessScreenPainter(engine::FileLocator pictures) : pictures_(std::move(pictures)) {}

    std::optional<engine::Vec2> PictureSize(std::string_view address) override;
    engine::render::LineMetrics Line(const engine::render::FontSpec& font) override { return text_.Line(font); }
    float Advance(const engine::render::FontSpec& font, char32_t codePoint) override {
        return text_.Advance(font, codePoint);
    }

    void BeginFrame(engine::Color) override {}
    void DrawTriangles(const engine::render::TriangleBatch&) override {}
    void PushClip(const engine::Rect&) override {}
    void PopClip() override {}
    void DrawText(const engine::render::TextRun&) override {}
    void EndFrame() override {}

private:
    engine::FileLocator pictures_;
    engine::render::HeadlessPainter text_;
    std::map<std::string, std::optional<engine::Vec2>, std::less<>> sizes_;
};

class HeadlessScreenDevice final : public engine::device::Device {
public:
    // The driver is set once it exists; until then a capture finds nothing.
    Driver* driver = nullptr;

    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void Vibrate(engine::device::Haptic) override {}
    std::optional<engine::device::Image> CaptureScreen() override;
    std::vector<std::uint8_t> EncodePng(const engine::device::Image& image) override;

private:
    std::string clipboard_;
};

}  // namespace Quillon::driver
