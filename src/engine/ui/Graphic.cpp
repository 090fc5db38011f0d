/*
 * Draws a graphic and tests the pointer against it, both from one rectangle in pivot space.
 * DrawContext::Enter sets the transform and group alpha that stay in force until the next Enter,
 * so it has to run before the object's Draw. Draw builds a mesh in pivot space; AddMesh and
 * AddText then turn positions into canvas units and multiply in the group alpha on the way to the
 * draw list.
 */
#include "engine/ui/Graphic.h"

#include <cmath>
#include <numbers>

namespace engine::ui {

Color Graphic::DrawnColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
}

engine::Rect Graphic::LocalRect() const {
    Vec2 size = Rect().Size();
    Vec2 pivot = Rect().Pivot();
    // The pivot is the origin here: a 100 by 40 rectangle with pivot (0.5, 0) runs from x -50 to
    // 50 and y 0 to 40.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Graphic::PopulateMesh(Mesh& mesh) {
    mesh.AddQuad(LocalRect(), {0, 0, 1, 1}, DrawnColor());
}

bool Graphic::IsRaycastLocationValid(Vec2 /*local*/) const {
    return true;
}

void Graphic::Draw(DrawContext& context) {
    Mesh& mesh = context.ScratchMesh();
    PopulateMesh(mesh);
    context.AddMesh(mesh);
}

bool Graphic::Hits(Vec2 point) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    Vec2 scale = Rect().LossyScale();
    // A rectangle flattened on one axis has no inverse transform, so it is turned down before the
    // point is converted. The finite test below keeps infinities and NaN out of the rectangle and
    // custom tests.
    if (scale.x == 0 || scale.y == 0) return false;
    Vec2 local = Rect().WorldToLocal(point);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    if (!LocalRect().Contains(local)) return false;
    return IsRaycastLocationValid(local);
}

void DrawContext::Enter(const Object& object, float groupAlpha) {
    const RectTransform& rect = object.Rect();
    origin_ = rect.LocalToWorld({0, 0});
    // Taking the origin away leaves a direction that holds scale and rotation: (2, 0) for a total
    // scale of 2 unrotated.
    xAxis_ = rect.LocalToWorld({1, 0}) - origin_;
    yAxis_ = rect.LocalToWorld({0, 1}) - origin_;
    alpha_ = groupAlpha;
}

void DrawContext::AddMesh(const Mesh& mesh, std::string_view picture, Vec2 pictureSize, bool greyscale,
                          render::BlendMode blend) {
    if (mesh.indices.empty()) return;
    render::TriangleBatch& batch = list_.NewTriangles();
    batch.picture = picture;
    batch.greyscale = greyscale;
    batch.blend = blend;
    float scaleX = xAxis_.Length(), scaleY = yAxis_.Length();
    batch.pictureSize = {pictureSize.x * scaleX, pictureSize.y * scaleY};
    batch.vertices.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices)
        batch.vertices.push_back({ToCanvas(v.position), v.uv, v.color.WithAlpha(v.color.a * alpha_)});
    batch.indices.assign(mesh.indices.begin(), mesh.indices.end());
}

void DrawContext::AddText(render::TextRun run, Vec2 local) {
    float scale = yAxis_.Length();
    run.origin = ToCanvas(local);
    run.font.size *= scale;
    run.outlineWidth *= scale;
    run.rotation = std::atan2(xAxis_.y, xAxis_.x) * 180 / std::numbers::pi_v<float>;
    run.color.a *= alpha_;
    run.outlineColor.a *= alpha_;
    list_.Text(std::move(run));
}

}  // namespace engine::ui
