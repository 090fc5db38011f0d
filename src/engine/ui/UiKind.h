#pragma once

// Which of the UI's own component kinds a component is, answered from a table kept per concrete
// type, so the per-frame walks do not pay for a chain of dynamic casts on every component they meet.

#include "engine/scene/Object.h"

#include <cstdint>

namespace engine::ui {

enum class UiKind : std::uint8_t { Other, Graphic, CanvasGroup, RectMask, Canvas };

UiKind UiKindOf(const Component& component);

}  // namespace engine::ui
