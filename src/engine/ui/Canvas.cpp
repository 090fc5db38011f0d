/*
 * Tracks the enabled canvases in one shared registry and derives from it, on demand, which of them
 * are layers and in what order they draw. Enabling a canvas registers it and stamps it with a
 * rising number; disabling removes it. The order is not cached, so a change of sorting order,
 * parent or sibling position shows in the next call to Layers.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Weak, so a canvas freed without its disable hook (a world reset) is skipped, never read.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

std::uint64_t nextSequence = 0;

// Sibling indices from the root down: comparing two gives tree order.
std::vector<int> TreePath(const Object& object) {
    std::vector<int> path;
    for (const Object* node = &object; node; node = node->Parent().Get())
        path.push_back(node->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Looks only at the canvases above and not at its own Enabled, which LayerOf and Layers test
// first. Disabled canvases above do not count, so turning off an outer canvas can make a nested
// one a layer.
bool Canvas::IsLayer() const {
    if (overrideSorting) return true;
    for (Ref<Object> node = GetObject().Parent(); node; node = node->Parent())
        for (auto& canvas : node->GetAll<Canvas>())
            if (canvas->Enabled()) return false;
    return true;
}

Canvas* Canvas::LayerOf(const Object& object) {
    for (const Object* node = &object; node; node = node->Parent().Get())
        for (auto& canvas : node->GetAll<Canvas>())
            if (canvas->Enabled() && canvas->IsLayer()) return canvas.Get();
    return nullptr;
}

std::vector<Canvas*> Canvas::Layers() {
    struct Entry {
        Canvas* canvas;
        std::vector<int> path;
    };
    std::vector<Entry> layers;
    std::erase_if(Registry(), [](const Ref<Canvas>& canvas) { return !canvas; });
    for (auto& entry : Registry())
        if (Canvas* canvas = entry.Get();
            canvas->Enabled() && canvas->GetObject().ActiveInHierarchy() && canvas->IsLayer())
            layers.push_back({canvas, TreePath(canvas->GetObject())});
    std::stable_sort(layers.begin(), layers.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        bool sameRoot = &a.canvas->GetObject() == &b.canvas->GetObject() ||
                        a.canvas->GetObject().GetScene() == b.canvas->GetObject().GetScene();
        // A parent's path is a prefix of its child's, so {0, 2} sorts before {0, 2, 1} and the
        // nested layer lands on top. Two canvases on one object have equal paths and fall through
        // to enable order.
        if (sameRoot && a.path != b.path) return a.path < b.path;
        return a.canvas->sequence_ < b.canvas->sequence_;
    });
    std::vector<Canvas*> result;
    for (auto& entry : layers)
        result.push_back(entry.canvas);
    return result;
}

void Canvas::OnEnable() {
    // A new number on each enable moves a re-enabled canvas above unrelated ones with the same
    // sorting order.
    sequence_ = ++nextSequence;
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<Canvas>& canvas) { return !canvas; });
    if (std::none_of(registry.begin(), registry.end(), [this](const Ref<Canvas>& c) { return c.Get() == this; }))
        registry.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

}  // namespace engine::ui
