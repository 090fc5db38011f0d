/*
 * Offers clipboard, controller rumble and screen capture through SDL. Vibrate opens newly found
 * controllers and keeps them in controllers_ until the destructor closes them. CaptureScreen asks
 * the lastFrame_ callback for a draw list and has the painter, held by reference and so needed for
 * as long as captures are taken, draw it again.
 */
#include "engine/sdl/SdlDevice.h"

#include <SDL.h>

#include <cmath>

#include "engine/sdl/SdlPainter.h"

namespace engine::sdl {

namespace {

struct Rumble {
    Uint16 low;
    Uint16 high;
    Uint32 milliseconds;
};

// Strengths run from 0 to 0xFFFF: Success drives the low-frequency motor at about a quarter and
// the high-frequency one at about half, for 80 ms.
Rumble RumbleOf(device::Haptic pattern) {
    switch (pattern) {
        case device::Haptic::Selection: return {0x2000, 0x4000, 20};
        case device::Haptic::Success: return {0x4000, 0x8000, 80};
        case device::Haptic::Warning: return {0x6000, 0x6000, 120};
        case device::Haptic::Failure: return {0x9000, 0x6000, 200};
        case device::Haptic::LightImpact: return {0x2000, 0x3000, 30};
        case device::Haptic::MediumImpact: return {0x5000, 0x5000, 45};
        case device::Haptic::HeavyImpact: return {0xA000, 0x8000, 60};
    }
    return {0, 0, 0};
}

}  // namespace

SdlDevice::SdlDevice(SdlPainter& painter, std::function<const render::DrawList*()> lastFrame)
    : painter_(painter), lastFrame_(std::move(lastFrame)) {}

SdlDevice::~SdlDevice() {
    for (auto* controller : controllers_)
        SDL_GameControllerClose(controller);
}

std::string SdlDevice::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocates the text and the caller owns it, so it is freed once copied.
    SDL_free(text);
    return result;
}

void SdlDevice::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlDevice::Vibrate(device::Haptic pattern) {
    if (!HapticsEnabled() || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // Controllers come and go; look again each time, which costs nothing without any.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        // Indices shift as controllers are plugged in and out; the instance id stays with one
        // connection, so it tells whether this controller is already open.
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        bool open = false;
        for (auto* controller : controllers_)
            open = open || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
        if (!open)
            if (auto* controller = SDL_GameControllerOpen(index)) controllers_.push_back(controller);
    }
    auto rumble = RumbleOf(pattern);
    // Unplugged controllers stay in the list, hence the attached check.
    for (auto* controller : controllers_)
        if (SDL_GameControllerGetAttached(controller) && SDL_GameControllerHasRumble(controller))
            SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.milliseconds);
}

std::optional<device::Image> SdlDevice::CaptureScreen() {
    const render::DrawList* frame = lastFrame_ ? lastFrame_() : nullptr;
    if (!frame) return std::nullopt;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(painter_.Renderer(), &width, &height);
    // The image takes the fitted canvas's size, not the window's, so the bars around it are left
    // out.
    auto box = render::Letterbox::Fit(static_cast<float>(width), static_cast<float>(height));
    return painter_.Render(*frame, static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height)),
                           clearColor);
}

std::vector<std::uint8_t> SdlDevice::EncodePng(const device::Image& image) {
    return sdl::EncodePng(image);
}

}  // namespace engine::sdl
