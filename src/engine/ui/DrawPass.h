#pragma once

// The UI's part of drawing a frame: it walks every canvas layer in order and each layer's tree in
// child order, and records what its graphics draw into a list. When the list equals the previous
// frame's, nothing visible changed, and the platform can skip the frame and sleep.

#include "engine/render/DrawList.h"

namespace engine::ui {

class DrawPass {
public:
    // Records the whole UI as it stands into `list` (cleared first), measuring with `painter`.
    static void Record(render::DrawList& list, render::Painter& painter);

    // Records the frame and, when it differs from the last one drawn (or after Invalidate, or when
    // pictures that the last one lacked have arrived), replays it on `painter`. Returns whether it drew.
    bool DrawIfChanged(render::Painter& painter, Color clear = Color::Black());
    // The next DrawIfChanged draws even if nothing changed (a resized or exposed window).
    void Invalidate() { valid_ = false; }
    // Records and tells whether the frame would differ from the last one drawn, without drawing.
    bool Changed(render::Painter& painter);
    // Whether the last frame drawn lacks pictures still being made: it will be drawn again when they come.
    bool Incomplete() const { return incomplete_; }

    const render::DrawList& LastDrawn() const { return last_; }

private:
    render::DrawList last_;
    render::DrawList next_;
    bool valid_ = false;
    bool incomplete_ = false;
};

}  // namespace engine::ui
