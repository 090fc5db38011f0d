#pragma once

// How the kit places what it builds: a child object centred on its parent's centre, moved by `at` and
// of the given size. Templates use it for their own groups (a picture panel, a row of rewards).

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <string>

namespace kit {

// An empty object at `at` from the parent's centre.
engine::Ref<engine::Object> Place(engine::Ref<engine::Object> parent, std::string name, engine::Vec2 at,
                                  engine::Vec2 size);
// An object that fills its parent, less the insets.
engine::Ref<engine::Object> Fill(engine::Ref<engine::Object> parent, std::string name);

struct PictureSpec {
    std::string name = "picture";
    std::string picture{};  // content address
    engine::Vec2 at{};
    engine::Vec2 size{256, 256};
    bool preserveAspect = true;
};
// A picture that catches no taps.
engine::Ref<engine::ui::Image> Picture(engine::Ref<engine::Object> parent, PictureSpec options);

// The content of a list that `scroll` moves up and down inside `view`: pinned to the view's top, as wide
// as it, its rows in a centred column; with `fitRows` it grows with its rows.
engine::Ref<engine::ui::VerticalLayoutGroup> ScrollColumn(engine::Ref<engine::ui::ScrollRect> scroll,
                                                          engine::Ref<engine::Object> view, bool fitRows);

// A click handler that calls `method` on `target` while it lives and does nothing after.
template <class T>
std::function<void()> Call(engine::Ref<T> target, void (T::*method)()) {
    return [target, method] {
        if (target) (target.Get()->*method)();
    };
}

}  // namespace kit
