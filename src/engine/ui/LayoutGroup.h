#pragma once

// Components that place their children: a horizontal or vertical line, or a grid, inside padding,
// with spacing and a child alignment; a LayoutElement lets a child ask for sizes or stay out of the
// layout; a ContentSizeFitter sizes its own object to what its content asks for (a scroll view's
// content growing with its list). They run when the scene tree reads positions under a changed layout.

#include "engine/scene/Object.h"
#include "engine/ui/LayoutMath.h"

namespace engine::ui {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Sizes a child asks for; a negative value leaves that one to the child's content.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

// What `object` asks for in a layout: its LayoutElement's sizes, else its own layout group's, else
// its label's text, else its current size.
ChildLayout LayoutOf(const Object& object);
// Whether a layout group places `object` (active, and not ignoring layout).
bool TakesPartInLayout(const Object& object);

class LayoutGroup : public Component {
public:
    Padding padding;
    Align childAlignment = Align::UpperLeft;

    bool ControlsLayout() const override { return true; }
    // What the group asks for itself, padding included.
    virtual Vec2 PreferredSize() const = 0;

protected:
    void OnEnable() override { Rect().MarkLayoutDirty(); }
    void OnDisable() override { Rect().MarkLayoutDirty(); }
    std::vector<Ref<Object>> LaidOutChildren() const;
    Vec2 InnerSize() const;
    // Puts `child` at `rect` of the inner box (y up from its bottom).
    void Place(Object& child, const engine::Rect& rect, bool setWidth, bool setHeight) const;
};

class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void ApplyLayout() override;
    Vec2 PreferredSize() const override;

protected:
    explicit LineLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LineLayoutOptions Options() const;
    bool vertical_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    bool columnsFirst = false;

    void ApplyLayout() override;
    Vec2 PreferredSize() const override;

private:
    GridLayoutOptions Options() const;
};

class ContentSizeFitter : public Component {
public:
    enum class Fit : std::uint8_t { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    bool ControlsLayout() const override { return true; }
    void ApplyLayout() override;
};

}  // namespace engine::ui
