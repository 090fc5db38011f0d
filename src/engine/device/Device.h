#pragma once

// The machine's services that the game reaches beyond drawing and sound: the clipboard, haptics, a
// capture of the screen as pixels and PNG, and the screen settings a phone would honour. The SDL back
// end implements them; HeadlessDevice stands in for tests and the driver, keeping the clipboard in
// memory and capturing nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::device {

// Pixels, top row first, four bytes each: red, green, blue, alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The preset vibrations of the haptics library.
enum class Haptic : std::uint8_t { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Device {
public:
    virtual ~Device() = default;

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // Plays the pattern where the machine can (a rumbling game controller) and does nothing elsewhere,
    // and always nothing while haptics are switched off.
    virtual void Vibrate(Haptic pattern) = 0;
    void SetHapticsEnabled(bool enabled) { hapticsEnabled_ = enabled; }
    bool HapticsEnabled() const { return hapticsEnabled_; }

    // The last frame shown, at the canvas's pixel size on screen; nothing when there is no screen.
    virtual std::optional<Image> CaptureScreen() = 0;
    // The image as a PNG file's bytes; empty when it cannot be encoded.
    virtual std::vector<std::uint8_t> EncodePng(const Image& image) = 0;

    // Settings a phone honours; the desktop keeps them so the game reads back what it set.
    int sleepTimeout = -1;  // -1: the system's own
    int targetFrameRate = 60;
    bool multiTouch = false;

    // The device the game uses. Never null: until a back end installs one it is a process-wide HeadlessDevice.
    static Device& Current();
    static void SetCurrent(Device* device);

private:
    bool hapticsEnabled_ = true;
};

class HeadlessDevice final : public Device {
public:
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void Vibrate(Haptic pattern) override;
    std::optional<Image> CaptureScreen() override { return std::nullopt; }
    std::vector<std::uint8_t> EncodePng(const Image&) override { return {}; }

    // The patterns played so far, for tests.
    const std::vector<Haptic>& Vibrations() const { return vibrations_; }

private:
    std::string clipboard_;
    std::vector<Haptic> vibrations_;
};

}  // namespace engine::device
