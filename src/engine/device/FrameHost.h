#pragma once

// Joins a back end to the frame loop, the same way for the real window and the test driver. Input
// from the back end is queued for the frame's input phase; the draw phase draws the UI when it
// changed since the last frame drawn (or when the back end asks for a redraw); each frame advances
// the audio device's clock. The desktop's focus, pause and quit reach every component through the
// world, and pause holds the sound too. The host installs its painter, audio device and device as
// the current ones and restores the fallbacks when it goes.

#include "engine/audio/AudioDevice.h"
#include "engine/device/Device.h"
#include "engine/device/InputSink.h"
#include "engine/device/LifeCycle.h"
#include "engine/render/Painter.h"
#include "engine/ui/DrawPass.h"

namespace engine::device {

class FrameHost final : public InputSink {
public:
    struct Options {
        bool draws = true;  // false: the draw phase draws nothing (the driver draws only when asked)
        Color clear = Color::Black();
    };

    FrameHost(render::Painter& painter, audio::AudioDevice& audio, Device& device, Options options);
    ~FrameHost() override;
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;

    // Runs one frame of `seconds` and answers whether it drew, or waits for pictures to draw it again: either
    // way the screen is not yet still.
    bool RunFrame(double seconds);

    // What the screen shows now: the last frame drawn, or null before the first.
    const render::DrawList* LastDrawn() const { return drawnOnce_ ? &pass_.LastDrawn() : nullptr; }
    int FramesDrawn() const { return framesDrawn_; }

    // Focus, pause and quit for LifeCycle, sent through the world.
    LifeCycle::Hooks WorldHooks();

    void PointerDown(Vec2 position, int button) override;
    void PointerMove(Vec2 position) override;
    void PointerUp(Vec2 position, int button) override;
    void Scroll(Vec2 position, Vec2 delta) override;
    void Key(const ui::KeyEvent& key) override;
    void Text(std::string_view text) override;
    void CancelPointer() override;
    void Redraw() override { pass_.Invalidate(); }

private:
    render::Painter& painter_;
    audio::AudioDevice& audio_;
    Options options_;
    ui::DrawPass pass_;
    int drawHook_ = 0;
    bool drewThisFrame_ = false;
    bool drawnOnce_ = false;
    int framesDrawn_ = 0;
};

}  // namespace engine::device
