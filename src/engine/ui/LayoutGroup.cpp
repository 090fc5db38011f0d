/*
 * Measures the children of a layout group, has the layout maths work out a rectangle for each, and
 * writes those back as anchors, size and position. LayoutOf is the shared measure: groups call it
 * on their children and ContentSizeFitter on its own object. It asks a nested group for its
 * PreferredSize, which measures that group's children in turn, so sizes come up from the bottom of
 * the tree. ApplyLayout writes to the transforms, while the PreferredSize methods only read.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Label.h"

#include <algorithm>

namespace engine::ui {

bool TakesPartInLayout(const Object& object) {
    if (!object.ActiveSelf()) return false;
    // One enabled element that ignores layout is enough to leave the object out; a disabled
    // element has no say.
    for (auto& element : object.GetAll<LayoutElement>())
        if (element->Enabled() && element->ignoreLayout) return false;
    return true;
}

ChildLayout LayoutOf(const Object& object) {
    Vec2 current = object.Rect().Size();
    ChildLayout layout{{0, 0}, current, {0, 0}, current};
    Ref<LayoutGroup> group = object.Get<LayoutGroup>();
    // An enabled group wins over a label on the same object, and the label is not measured at all
    // then.
    if (group && group->Enabled()) {
        layout.preferred = group->PreferredSize();
    } else if (auto label = object.Get<Label>(); label && label->Enabled()) {
        layout.preferred = label->PreferredSize();
    }
    for (auto& element : object.GetAll<LayoutElement>()) {
        if (!element->Enabled()) continue;
        auto use = [](float value, float& into) {
            // Zero counts as a request; only negative values are passed over. Elements are read
            // after the group or label, so they override its size, and with several on one object
            // the last non-negative value stands.
            if (value >= 0) into = value;
        };
        use(element->minWidth, layout.min.x);
        use(element->minHeight, layout.min.y);
        use(element->preferredWidth, layout.preferred.x);
        use(element->preferredHeight, layout.preferred.y);
        use(element->flexibleWidth, layout.flexible.x);
        use(element->flexibleHeight, layout.flexible.y);
    }
    return layout;
}

std::vector<Ref<Object>> LayoutGroup::LaidOutChildren() const {
    std::vector<Ref<Object>> children;
    for (int i = 0; i < GetObject().ChildCount(); ++i)
        if (auto child = GetObject().Child(i); child && TakesPartInLayout(*child)) children.push_back(child);
    return children;
}

Vec2 LayoutGroup::InnerSize() const {
    Vec2 size = Rect().Size();
    // Padding larger than the group leaves an inner size of zero, never a negative one.
    return {std::max(0.0f, size.x - padding.left - padding.right),
            std::max(0.0f, size.y - padding.top - padding.bottom)};
}

void LayoutGroup::Place(Object& child, const engine::Rect& rect, bool setWidth, bool setHeight) const {
    RectTransform& r = child.Rect();
    // Anchored to the group's bottom-left corner, so the position is the same whatever the group's pivot.
    Vec2 size = r.Size();
    // An axis the group does not control keeps the child's own size, and the position below is
    // worked out from that size and not from the rectangle's.
    if (setWidth) size.x = rect.width;
    if (setHeight) size.y = rect.height;
    if (!(r.AnchorMin() == Vec2{0, 0}) || !(r.AnchorMax() == Vec2{0, 0})) r.SetAnchors({0, 0}, {0, 0});
    // With both anchors on one point the size delta is the whole size. The setters here run only
    // when a value differs, so a settled layout writes nothing.
    if (!(r.SizeDelta() == size)) r.SetSizeDelta(size);
    Vec2 pivot = r.Pivot();
    // The anchored position is that of the pivot: padding 10, x 20 and width 100 with pivot 0.5
    // give 10 + 20 + 50 = 80.
    Vec2 position{padding.left + rect.x + pivot.x * size.x, padding.bottom + rect.y + pivot.y * size.y};
    if (!(r.AnchoredPosition() == position)) r.SetAnchoredPosition(position);
}

LineLayoutOptions LineLayoutGroup::Options() const {
    return {vertical_,
            spacing,
            childAlignment,
            controlChildWidth,
            controlChildHeight,
            childForceExpandWidth,
            childForceExpandHeight,
            reverseArrangement};
}

void LineLayoutGroup::ApplyLayout() {
    auto children = LaidOutChildren();
    std::vector<ChildLayout> layouts;
    for (auto& child : children)
        layouts.push_back(LayoutOf(*child));
    // Rectangles are matched to children by index, so the list of layouts must keep the children's
    // order and count.
    auto rects = LayOutLine(layouts, InnerSize(), Options());
    for (std::size_t i = 0; i < children.size(); ++i)
        Place(*children[i], rects[i], controlChildWidth, controlChildHeight);
}

Vec2 LineLayoutGroup::PreferredSize() const {
    std::vector<ChildLayout> layouts;
    for (auto& child : LaidOutChildren())
        layouts.push_back(LayoutOf(*child));
    Vec2 inner = PreferredLineSize(layouts, Options());
    return {inner.x + padding.left + padding.right, inner.y + padding.top + padding.bottom};
}

GridLayoutOptions GridLayoutGroup::Options() const {
    return {cellSize, spacing, constraint, constraintCount, childAlignment, columnsFirst};
}

void GridLayoutGroup::ApplyLayout() {
    auto children = LaidOutChildren();
    auto cells = LayOutGrid(static_cast<int>(children.size()), InnerSize(), Options());
    for (std::size_t i = 0; i < children.size(); ++i)
        Place(*children[i], cells[i], true, true);
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int count = static_cast<int>(LaidOutChildren().size());
    // The shape is worked out from the group's current inner size, so the preferred size can
    // change when the group is resized.
    auto [columns, rows] = GridShape(count, InnerSize(), Options());
    // Gaps lie only between cells: three columns of 100 with spacing 10 need 320. The max keeps an
    // empty grid from counting a gap of minus one.
    Vec2 inner{columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
               rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    return {inner.x + padding.left + padding.right, inner.y + padding.top + padding.bottom};
}

void ContentSizeFitter::ApplyLayout() {
    // This measures the fitter's own object, so a group or label beside it supplies the preferred
    // size. An unconstrained axis keeps its current size.
    ChildLayout layout = LayoutOf(GetObject());
    Vec2 size = Rect().Size();
    if (horizontalFit == Fit::PreferredSize) size.x = layout.preferred.x;
    if (horizontalFit == Fit::MinSize) size.x = layout.min.x;
    if (verticalFit == Fit::PreferredSize) size.y = layout.preferred.y;
    if (verticalFit == Fit::MinSize) size.y = layout.min.y;
    if (!(size == Rect().Size())) Rect().SetSize(size);
}

}  // namespace engine::ui
