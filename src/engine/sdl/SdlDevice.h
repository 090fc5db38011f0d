#pragma once

// The device services on SDL: the system clipboard, rumble on game controllers that have it (and
// nothing on machines without one), and the screen capture, which draws the last frame shown again
// into a texture of the canvas's size on screen and reads it back.

#include "engine/device/Device.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <vector>

typedef struct _SDL_GameController SDL_GameController;

namespace engine::sdl {

class SdlPainter;

class SdlDevice final : public device::Device {
public:
    // `lastFrame` answers what the screen shows now (null before the first frame).
    SdlDevice(SdlPainter& painter, std::function<const render::DrawList*()> lastFrame);
    ~SdlDevice() override;

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void Vibrate(device::Haptic pattern) override;
    std::optional<device::Image> CaptureScreen() override;
    std::vector<std::uint8_t> EncodePng(const device::Image& image) override;

    // The clear colour behind the canvas when a frame is drawn again for a capture.
    Color clearColor = Color::Black();

private:
    SdlPainter& painter_;
    std::function<const render::DrawList*()> lastFrame_;
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace engine::sdl
