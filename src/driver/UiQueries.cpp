/*
 * Reads the UI in two ways. The listing queries walk down from each drawn layer and visit the
 * objects that draw. The search for a control instead collects every match in a layer, drawn or
 * not, and leaves it to the hit test to decide. Both ways of finding tap points go through
 * PlayerTapPoint, so they agree on what a finger can reach. Except for SettledTarget, which
 * remembers one point between calls, nothing is kept here.
 */
#include "driver/UiQueries.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace Quillon::driver {

namespace {

// Visits every object that draws: active, below a drawn layer, with an enabled graphic. A nested layer
// is visited as a layer of its own, in its own turn.
template <class Visit>
void VisitBelow(const engine::Object& node, const engine::Object& layer, Visit& visit) {
    if (!node.ActiveSelf()) return;
    // The starting node is itself a layer, so without this exemption the walk would end at once.
    // Stopping at other layers keeps their objects from being visited twice.
    if (&node != &layer)
        if (auto canvas = node.Get<engine::ui::Canvas>(); canvas && canvas->Enabled() && canvas->IsLayer()) return;
    if (auto graphic = node.Get<engine::ui::Graphic>(); graphic && graphic->Enabled()) visit(node);
    for (auto& child : node.Children())
        if (child) VisitBelow(*child, layer, visit);
}

template <class Visit>
void ForEachVisible(Visit visit) {
    // The walk checks only each node's own active flag, so an inactive ancestor above the layer
    // has to be ruled out here.
    for (auto* layer : engine::ui::Canvas::Layers())
        if (layer->GetObject().ActiveInHierarchy()) VisitBelow(layer->GetObject(), layer->GetObject(), visit);
}

}  // namespace

engine::JsonValue VisibleTree() {
    auto objects = engine::JsonValue::Array();
    ForEachVisible([&](const engine::Object& node) {
        auto entry = engine::JsonValue::Object();
        entry.Set("name", engine::JsonValue(node.Name()));
        auto label = node.Get<engine::ui::Label>();
        // Null marks an object without a label, as distinct from a label whose text is empty.
        // Fully transparent labels are listed too, though VisibleTextHolds skips them.
        entry.Set("text", label ? engine::JsonValue(label->PlainText()) : engine::JsonValue());
        auto rect = node.Rect().WorldRect();
        auto box = engine::JsonValue::Array();
        for (float value : {rect.x, rect.y, rect.width, rect.height})
            box.Push(static_cast<double>(value));
        entry.Set("rect", std::move(box));
        entry.Set("tappable", engine::ui::EventSystem::IsTappable(node));
        objects.Push(std::move(entry));
    });
    return objects;
}

bool VisibleTextHolds(std::string_view text) {
    bool found = false;
    ForEachVisible([&](const engine::Object& node) {
        if (found) return;
        if (auto label = node.Get<engine::ui::Label>(); label && label->color.a > 0)
            found = label->PlainText().find(text) != std::string::npos;
    });
    return found;
}

std::vector<engine::Vec2> TappablePoints() {
    std::vector<engine::Vec2> points;
    ForEachVisible([&](const engine::Object& node) {
        if (auto point = PlayerTapPoint(node)) points.push_back(*point);
    });
    return points;
}

bool OnCanvas(engine::Vec2 point) {
    const auto canvas = engine::RectTransform::CanvasSize;
    return point.x >= 0 && point.y >= 0 && point.x <= canvas.x && point.y <= canvas.y;
}

std::optional<engine::Vec2> PlayerTapPoint(const engine::Object& object) {
    auto point = engine::ui::EventSystem::TapPoint(object);
    if (!point || !OnCanvas(*point) || !engine::ui::EventSystem::IsTappable(object)) return std::nullopt;
    return point;
}

engine::Ref<engine::Object> FindPlayerTappable(std::string_view nameOrText) {
    auto layers = engine::ui::Canvas::Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        std::vector<const engine::Object*> candidates;
        (*it)->GetObject().Walk(false, [&](const engine::Object& node) {
            // The whole name or label text must match, unlike the substring search in
            // VisibleTextHolds.
            bool named = node.Name() == nameOrText;
            for (auto& label : node.GetAll<engine::ui::Label>())
                named = named || (label->Enabled() && label->PlainText() == nameOrText);
            if (named) candidates.push_back(&node);
            return true;
        });
        // Later in the tree draws on top, so it is the one a finger would reach.
        for (auto c = candidates.rbegin(); c != candidates.rend(); ++c)
            if (PlayerTapPoint(**c)) return engine::Ref<engine::Object>(const_cast<engine::Object*>(*c));
    }
    return {};
}

int LiveObjectCount() {
    int count = 0;
    for (auto* scene : engine::SceneManager::Loaded())
        for (auto& root : scene->RootObjects())
            if (root)
                root->Walk(true, [&](const engine::Object&) {
                    ++count;
                    return true;
                });
    return count;
}

std::optional<engine::Vec2> SettledTarget::Point(const engine::Object* object) {
    std::optional<engine::Vec2> point;
    if (object) point = PlayerTapPoint(*object);
    // The first call never succeeds, as there is no earlier point. If a button offered x = 150 and
    // now spans 180 to 280, 150 lies outside and the answer is empty; if it then stays there, the
    // next call succeeds.
    bool steady = point && last_ && object->Rect().WorldRect().Contains(*last_);
    // Stored even when empty, so a control that vanishes or is covered for one call must prove
    // itself steady again.
    last_ = point;
    return steady ? point : std::nullopt;
}

}  // namespace Quillon::driver
