#include "engine/ui/DrawPass.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiKind.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

// What the pass needs to know about an object's components, found in one look at each.
struct Parts {
    bool ownLayer = false;  // an overriding canvas other than the layer being drawn
    const RectMask* mask = nullptr;
    float groupAlpha = 1;
    bool ignoreParents = false;
    std::vector<Graphic*>* graphics;
};

// The object's pivot space on the canvas: where its origin lies and where its unit axes point.
struct Frame {
    Vec2 origin;
    Vec2 x{1, 0};
    Vec2 y{0, 1};

    Vec2 Map(Vec2 p) const { return origin + x * p.x + y * p.y; }
};

Frame FrameOf(const Object& object) {
    const RectTransform& rect = object.Rect();
    Vec2 origin = rect.LocalToWorld({0, 0});
    return {origin, rect.LocalToWorld({1, 0}) - origin, rect.LocalToWorld({0, 1}) - origin};
}

Frame ChildFrame(const Frame& parent, const RectTransform& child) {
    Vec2 at = child.LocalPosition();
    Vec2 scale = child.LocalScale();
    float radians = child.LocalRotation() * std::numbers::pi_v<float> / 180;
    float c = std::cos(radians), s = std::sin(radians);
    Vec2 ax{scale.x * c, scale.x * s};
    Vec2 ay{-scale.y * s, scale.y * c};
    return {parent.Map(at), parent.x * ax.x + parent.y * ax.y, parent.x * ay.x + parent.y * ay.y};
}

void Inspect(const Object& object, const Canvas* layer, Parts& parts) {
    parts.graphics->clear();
    for (auto& component : object.Components()) {
        Component* c = component.get();
        if (!c->IsAlive() || !c->Enabled()) continue;
        switch (UiKindOf(*c)) {
            case UiKind::Graphic: parts.graphics->push_back(static_cast<Graphic*>(c)); break;
            case UiKind::CanvasGroup: {
                auto* group = static_cast<CanvasGroup*>(c);
                parts.groupAlpha *= std::clamp(group->alpha, 0.0f, 1.0f);
                parts.ignoreParents = parts.ignoreParents || group->ignoreParentGroups;
                break;
            }
            case UiKind::RectMask: parts.mask = static_cast<RectMask*>(c); break;
            case UiKind::Canvas:
                if (c != layer && static_cast<Canvas*>(c)->overrideSorting) parts.ownLayer = true;
                break;
            case UiKind::Other: break;
        }
    }
}

void Visit(const Object& object, const Canvas* layer, const Frame& frame, float parentAlpha, DrawContext& context,
           std::vector<std::vector<Graphic*>>& scratch, std::size_t depth) {
    if (!object.ActiveSelf()) return;
    if (scratch.size() <= depth) scratch.resize(depth + 1);
    Parts parts;
    parts.graphics = &scratch[depth];
    Inspect(object, layer, parts);
    if (parts.ownLayer) return;
    float alpha = (parts.ignoreParents ? 1 : parentAlpha) * parts.groupAlpha;
    if (alpha > 0 && !parts.graphics->empty()) {
        context.Enter(frame.origin, frame.x, frame.y, alpha);
        // A graphic's drawing may be game code that adds components; the list is this level's own copy.
        for (Graphic* graphic : *parts.graphics)
            graphic->Draw(context);
    }
    if (parts.mask) context.PushClip(parts.mask->ClipRect());
    for (int i = 0; i < object.ChildCount(); ++i) {
        Ref<Object> child = object.Child(i);
        if (child && child->ActiveSelf())
            Visit(*child, layer, ChildFrame(frame, child->Rect()), alpha, context, scratch, depth + 1);
    }
    if (parts.mask) context.PopClip();
}

}  // namespace

void DrawPass::Record(render::DrawList& list, render::Painter& painter) {
    list.Clear();
    DrawContext context(list, painter);
    std::vector<std::vector<Graphic*>> scratch;
    for (Canvas* layer : Canvas::Layers()) {
        const Object& object = layer->GetObject();
        // Groups above a layer still fade it; its own groups are read as it is visited.
        float above = object.Parent() ? CanvasGroup::AlphaOf(*object.Parent()) : 1;
        Visit(object, layer, FrameOf(object), above, context, scratch, 0);
    }
}

bool DrawPass::Changed(render::Painter& painter) {
    Record(next_, painter);
    return !valid_ || !(next_ == last_);
}

bool DrawPass::DrawIfChanged(render::Painter& painter, Color clear) {
    // A frame that lacked pictures is drawn again only as they come, so that a still screen soon draws nothing.
    const bool arrived = incomplete_ && painter.PicturesArrived();
    if (!Changed(painter) && !arrived) return false;
    std::swap(last_, next_);
    valid_ = true;
    last_.Replay(painter, clear);
    incomplete_ = painter.PicturesMissing();
    return true;
}

}  // namespace engine::ui
