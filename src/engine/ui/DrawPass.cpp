#include "engine/ui/DrawPass.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

namespace {

bool IsOwnLayer(const Object& object, const Canvas* layer) {
    for (auto& canvas : object.GetAll<Canvas>())
        if (canvas.Get() != layer && canvas->Enabled() && canvas->overrideSorting) return true;
    return false;
}

void Visit(const Object& object, const Canvas* layer, DrawContext& context) {
    if (!object.ActiveSelf()) return;
    if (layer && &layer->GetObject() != &object && IsOwnLayer(object, layer)) return;
    float alpha = CanvasGroup::AlphaOf(object);
    bool entered = false;
    for (auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsAlive() || !graphic->Enabled() || alpha <= 0) continue;
        if (!entered) context.Enter(object, alpha);
        entered = true;
        graphic->Draw(context);
    }
    bool clips = false;
    if (auto mask = object.Get<RectMask>(); mask && mask->Enabled()) {
        context.PushClip(mask->ClipRect());
        clips = true;
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        if (auto child = object.Child(i)) Visit(*child, layer, context);
    if (clips) context.PopClip();
}

}  // namespace

void DrawPass::Record(render::DrawList& list, render::Painter& painter) {
    list.Clear();
    DrawContext context(list, painter);
    for (Canvas* layer : Canvas::Layers())
        Visit(layer->GetObject(), layer, context);
}

bool DrawPass::Changed(render::Painter& painter) {
    Record(next_, painter);
    return !valid_ || !(next_ == last_);
}

bool DrawPass::DrawIfChanged(render::Painter& painter, Color clear) {
    if (!Changed(painter)) return false;
    std::swap(last_, next_);
    valid_ = true;
    last_.Replay(painter, clear);
    return true;
}

}  // namespace engine::ui
