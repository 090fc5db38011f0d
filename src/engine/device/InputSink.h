#pragma once

// Where a back end delivers input, already in canvas units: the one pointer (mouse and touch alike),
// the wheel, keys and typed text. The program forwards it to the UI's event system.

#include "engine/ui/PointerEvents.h"

#include <string_view>

namespace engine::device {

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void PointerDown(Vec2 position, int button) = 0;
    virtual void PointerMove(Vec2 position) = 0;
    virtual void PointerUp(Vec2 position, int button) = 0;
    virtual void Scroll(Vec2 position, Vec2 delta) = 0;
    virtual void Key(const ui::KeyEvent& key) = 0;
    virtual void Text(std::string_view text) = 0;
    // A press that will get no release (the window lost focus meanwhile).
    virtual void CancelPointer() = 0;
    // The window was resized or uncovered: the next frame must draw even if nothing changed.
    virtual void Redraw() = 0;
};

}  // namespace engine::device
