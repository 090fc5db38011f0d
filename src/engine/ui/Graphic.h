#pragma once

// Base of everything the UI draws: images, labels, particles. A graphic has a colour, draws with its
// object in tree order, and, when it is a raycast target, catches the pointer inside its rectangle;
// see-through (alpha 0) still catches a tap. Subclasses build their geometry in PopulateMesh, may
// narrow the hit area in IsRaycastLocationValid, or take over drawing altogether in Draw.

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Mesh.h"

namespace engine::ui {

class DrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // A multiplier that buttons set on their target to show pressed and disabled states, so that the
    // graphic's own colour is left alone.
    Color stateTint = Color::White();

    // The colour drawn, before the canvas groups' alpha.
    Color DrawnColor() const;

    // The object's rectangle in its own pivot space.
    engine::Rect LocalRect() const;

    // Geometry in pivot space; the default is a plain quad of the drawn colour.
    virtual void PopulateMesh(Mesh& mesh);
    // `local` is in pivot space and already inside the rectangle.
    virtual bool IsRaycastLocationValid(Vec2 local) const;
    // Emits this graphic's drawing; the default draws PopulateMesh untextured.
    virtual void Draw(DrawContext& context);

    // Whether the pointer at canvas point `point` hits this graphic (active, enabled, raycast target,
    // inside the rectangle, not scaled to nothing, and valid for the custom hit test).
    bool Hits(Vec2 point) const;
};

// What a graphic draws into: the frame's list, with the object's transform to canvas units and the
// alpha of the canvas groups above it.
class DrawContext {
public:
    DrawContext(render::DrawList& list, render::Painter& painter) : list_(list), painter_(painter) {}

    // Sets the transform and alpha for the graphics of `object`.
    void Enter(const Object& object, float groupAlpha);
    // The same with the object's pivot-space axes on the canvas already known.
    void Enter(Vec2 origin, Vec2 xAxis, Vec2 yAxis, float groupAlpha) {
        origin_ = origin;
        xAxis_ = xAxis;
        yAxis_ = yAxis;
        alpha_ = groupAlpha;
    }

    Vec2 ToCanvas(Vec2 local) const { return origin_ + xAxis_ * local.x + yAxis_ * local.y; }
    float GroupAlpha() const { return alpha_; }
    render::Painter& Painter() const { return painter_; }
    render::DrawList& List() const { return list_; }

    void AddMesh(const Mesh& mesh, std::string_view picture = {}, Vec2 pictureSize = {}, bool greyscale = false,
                 render::BlendMode blend = render::BlendMode::Normal);
    // A laid-out run at `local` (its baseline start in pivot space), in the object's scale and rotation.
    void AddText(render::TextRun run, Vec2 local);
    // An empty mesh to build into, reused from graphic to graphic; valid until the next call.
    Mesh& ScratchMesh() {
        scratch_.Clear();
        return scratch_;
    }
    void PushClip(const Rect& canvasRect) { list_.PushClip(canvasRect); }
    void PopClip() { list_.PopClip(); }

private:
    render::DrawList& list_;
    render::Painter& painter_;
    Vec2 origin_;
    Vec2 xAxis_{1, 0};
    Vec2 yAxis_{0, 1};
    float alpha_ = 1;
    Mesh scratch_;
};

}  // namespace engine::ui
