#pragma once

// Marks the root of a piece of UI that is drawn and hit-tested: a window, a scene's HUD. Canvases draw
// in order of their sorting order, ties in tree order, each with its whole subtree in tree order. A
// canvas nested inside another belongs to it, unless it overrides sorting: then it draws as a layer of
// its own at its sorting order (a flying tile above the tray, a tutorial hand above the board).

#include "engine/scene/Object.h"

#include <vector>

namespace engine::ui {

class Canvas : public Component {
public:
    bool overrideSorting = false;
    int sortingOrder = 0;

    // True for a canvas that draws as a layer of its own: outermost, or overriding sorting.
    bool IsLayer() const;
    // The layer that draws `object`: its nearest enclosing layer canvas, or none.
    static Canvas* LayerOf(const Object& object);
    // Every enabled layer canvas on an active object, in draw order (last on top).
    static std::vector<Canvas*> Layers();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t sequence_ = 0;  // enable order, the last tie-breaker between unrelated roots
};

}  // namespace engine::ui
