#pragma once

// Clips everything below its object to the object's rectangle, for drawing and for the pointer alike:
// a scroll view's viewport, a pager's window. Rotated objects clip to their bounds on the canvas.

#include "engine/scene/Object.h"

namespace engine::ui {

class RectMask : public Component {
public:
    engine::Rect ClipRect() const { return Rect().WorldRect(); }
};

}  // namespace engine::ui
