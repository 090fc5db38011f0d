/*
 * Finds a component's kind through at most four dynamic casts and remembers the answer under its
 * runtime type.
 */
#include "engine/ui/UiKind.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <typeinfo>
#include <unordered_map>

namespace engine::ui {

UiKind UiKindOf(const Component& component) {
    // Keyed by the type's own descriptor: one entry per concrete class, worked out the first time.
    static std::unordered_map<const std::type_info*, UiKind> kinds;
    const std::type_info* type = &typeid(component);
    auto found = kinds.find(type);
    if (found != kinds.end()) return found->second;
    // Other is stored as well, so unrelated types also pay for the casts just once. The tests run
    // in order, so a class matching several kinds gets the first.
    UiKind kind = UiKind::Other;
    if (dynamic_cast<const Graphic*>(&component))
        kind = UiKind::Graphic;
    else if (dynamic_cast<const CanvasGroup*>(&component))
        kind = UiKind::CanvasGroup;
    else if (dynamic_cast<const RectMask*>(&component))
        kind = UiKind::RectMask;
    else if (dynamic_cast<const Canvas*>(&component))
        kind = UiKind::Canvas;
    kinds.emplace(type, kind);
    return kind;
}

}  // namespace engine::ui
