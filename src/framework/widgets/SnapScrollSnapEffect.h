#pragma once

// The item effect of a snapping carousel: the centred item is larger, and those beside it shrink
// towards the plain size as they move away, in size and in the scale of their picture.

#include "engine/ui/SnapScrollView.h"

class SnapScrollSnapEffect : public engine::ui::ISnapItemEffect {
public:
    engine::Vec2 selectedItemSize{1.25f, 1.25f};
    engine::Vec2 unselectedItemSize{1, 1};
    engine::Vec2 selectedItemScale{1.25f, 1.25f};
    engine::Vec2 unselectedItemScale{1, 1};

    // The carousel's content: the effect finds each item's object among its children.
    engine::Ref<engine::Object> content;

    void OnItemUpdated(engine::RectTransform& item, float displacement) override;
    // `displacement` 0 at the snap point, -1 or 1 at the effect's reach.
    void Scale(engine::Object& item, float displacement) const;
};
