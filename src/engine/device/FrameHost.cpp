/*
 * Runs the frame loop for a back end: input calls queue events on the UI's event system, RunFrame
 * lets the world run its phases, and a draw hook paints through the draw pass. The hook reports
 * back through a flag that RunFrame clears first and reads last. The painter, audio device and
 * device are borrowed, so they must outlive the host.
 */
#include "engine/device/FrameHost.h"

#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace engine::device {

FrameHost::FrameHost(render::Painter& painter, audio::AudioDevice& audio, Device& device, Options options)
    : painter_(painter), audio_(audio), options_(options) {
    render::Painter::SetCurrent(&painter);
    audio::AudioDevice::SetCurrent(&audio);
    Device::SetCurrent(&device);
    ui::EventSystem::Current().InstallInWorld();
    // The hook captures this, so the destructor must remove it by the kept id, and the host cannot
    // be copied.
    drawHook_ = World::AddHook(World::Phase::Draw, [this] {
        if (!options_.draws) return;
        drewThisFrame_ = pass_.DrawIfChanged(painter_, options_.clear);
        if (drewThisFrame_) {
            drawnOnce_ = true;
            ++framesDrawn_;
        }
    });
}

FrameHost::~FrameHost() {
    World::RemoveHook(drawHook_);
    render::Painter::SetCurrent(nullptr);
    audio::AudioDevice::SetCurrent(nullptr);
    Device::SetCurrent(nullptr);
}

bool FrameHost::RunFrame(double seconds) {
    // Cleared before the world runs, or a frame that draws nothing would report the previous
    // frame's drawing.
    drewThisFrame_ = false;
    World::RunFrame(seconds);
    audio_.Advance(seconds);
    return drewThisFrame_ || pass_.Incomplete();
}

LifeCycle::Hooks FrameHost::WorldHooks() {
    return {
        .focus = [](bool focused) { World::SendFocus(focused); },
        .pause =
            [this](bool paused) {
                // Sound stops before the components hear of the pause and is running again before
                // they hear of the resume.
                if (paused)
                    audio_.PauseAll();
                else
                    audio_.ResumeAll();
                World::SendPause(paused);
                // Forces a draw after a resume even if the UI is unchanged.
                if (!paused) pass_.Invalidate();
            },
        .quit = [] { World::SendQuit(); },
    };
}

void FrameHost::PointerDown(Vec2 position, int button) {
    ui::EventSystem::Current().Queue(ui::PointerDownInput{position, button});
}

void FrameHost::PointerMove(Vec2 position) {
    ui::EventSystem::Current().Queue(ui::PointerMoveInput{position});
}

void FrameHost::PointerUp(Vec2 position, int button) {
    ui::EventSystem::Current().Queue(ui::PointerUpInput{position, button});
}

void FrameHost::Scroll(Vec2 position, Vec2 delta) {
    ui::EventSystem::Current().Queue(ui::ScrollInput{position, delta});
}

void FrameHost::Key(const ui::KeyEvent& key) {
    ui::EventSystem::Current().Queue(key);
}

void FrameHost::Text(std::string_view text) {
    ui::EventSystem::Current().Queue(ui::TextInputEvent{std::string(text)});
}

void FrameHost::CancelPointer() {
    ui::EventSystem::Current().CancelPointer();
}

}  // namespace engine::device
