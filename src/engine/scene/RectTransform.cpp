/*
 * Turns anchors, pivot, offsets, scale and rotation into rectangles and points, by recursion
 * through the parents. No result is cached: the Raw functions compute from the stored fields each
 * time and do not resolve layout. Public geometry reads call Resolve once and then use the Raw
 * functions, so one read does not start a resolve at every level. Setters store the value and mark
 * layout dirty, and the next read or layout pass does the work.
 */
#include "engine/scene/Object.h"
#include "engine/scene/ObjectInternals.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    // Unrotated vectors come back exactly, without rounding. Otherwise the turn is
    // counter-clockwise: (1, 0) by 90 degrees gives about (0, 1).
    if (degrees == 0) return v;
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Divide(Vec2 v, Vec2 scale) {
    // An axis scaled to zero cannot be inverted; it answers 0, the pivot's coordinate, instead of
    // infinity or NaN.
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0};
}

}  // namespace

void RectTransform::Resolve() const {
    ObjectInternals::ResolveLayout(owner_);
}

engine::Rect RectTransform::RawParentRect() const {
    const Object* parent = owner_.parent_;
    // For a root the origin is the canvas corner. Below a parent it is the parent's pivot: a 200
    // by 100 parent with a centred pivot gives {-100, -50, 200, 100}.
    if (!parent) return {0, 0, CanvasSize.x, CanvasSize.y};
    Vec2 size = parent->rect_.RawSize();
    Vec2 pivot = parent->rect_.pivot_;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::RawSize() const {
    engine::Rect parent = RawParentRect();
    // With anchors 0 to 1 in a parent 200 wide, a sizeDelta of -20 gives 180. With equal anchors
    // the span is zero and sizeDelta is the size itself.
    return (anchorMax_ - anchorMin_).Scale({parent.width, parent.height}) + sizeDelta_;
}

Vec2 RectTransform::RawLocalPosition() const {
    engine::Rect parent = RawParentRect();
    // The reference point lies between the anchors in proportion to the pivot. Anchors 0 to 1 with
    // pivot 0.5 give 0.5, the middle of the parent.
    Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_).Scale(pivot_);
    return parent.Min() + anchor.Scale({parent.width, parent.height}) + anchoredPosition_;
}

Vec2 RectTransform::RawLocalToWorld(Vec2 local) const {
    // Scale, then rotation, then translation; RawWorldToLocal undoes them in reverse, starting
    // from the outermost parent.
    Vec2 inParent = RawLocalPosition() + Rotate(local.Scale(scale_), rotation_);
    return owner_.parent_ ? owner_.parent_->rect_.RawLocalToWorld(inParent) : inParent;
}

Vec2 RectTransform::RawWorldToLocal(Vec2 world) const {
    Vec2 inParent = owner_.parent_ ? owner_.parent_->rect_.RawWorldToLocal(world) : world;
    return Divide(Rotate(inParent - RawLocalPosition(), -rotation_), scale_);
}

void RectTransform::Changed(bool sizeChanged) {
    ObjectInternals::MarkLayoutDirty(owner_, sizeChanged);
}

Vec2 RectTransform::AnchoredPosition() const {
    Resolve();
    return anchoredPosition_;
}

Vec2 RectTransform::SizeDelta() const {
    Resolve();
    return sizeDelta_;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // An unchanged value marks nothing. Layout groups may set the same values on every pass, and
    // without this test they would leave their ancestors dirty each time.
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    // Moving, scaling or rotating leaves the sizes below as they are, so only this object and its
    // ancestors are marked.
    Changed(false);
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    Changed(true);
}

void RectTransform::SetLocalScale(Vec2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Changed(false);
}

void RectTransform::SetLocalRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    Changed(false);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // Offsets the pivot so that the edges land on the insets. With left 10, right 30, pivot 0.5
    // and a centred parent 200 wide, sizeDelta is -40 and the offset -10: the rectangle is 160
    // wide and runs from -90 to 70.
    anchoredPosition_ = {left - pivot_.x * (left + right), bottom - pivot_.y * (bottom + top)};
    Changed(true);
}

Vec2 RectTransform::Size() const {
    Resolve();
    return RawSize();
}

void RectTransform::SetSize(Vec2 size) {
    Resolve();
    engine::Rect parent = RawParentRect();
    // The inverse of RawSize: asking for 150 with anchors 0 to 1 in a parent 200 wide stores -50.
    // With such anchors a later change of the parent still changes the size.
    SetSizeDelta(size - (anchorMax_ - anchorMin_).Scale({parent.width, parent.height}));
}

engine::Rect RectTransform::LocalRect() const {
    Resolve();
    Vec2 size = RawSize();
    Vec2 min = RawLocalPosition() - pivot_.Scale(size);
    return {min.x, min.y, size.x, size.y};
}

Vec2 RectTransform::LocalPosition() const {
    Resolve();
    return RawLocalPosition();
}

void RectTransform::SetLocalPosition(Vec2 position) {
    Resolve();
    // The local position moves one for one with anchoredPosition_, so adding the missing
    // difference is enough and the anchors stay as they are.
    SetAnchoredPosition(anchoredPosition_ + (position - RawLocalPosition()));
}

Vec2 RectTransform::WorldPosition() const {
    Resolve();
    return RawLocalToWorld({0, 0});
}

void RectTransform::SetWorldPosition(Vec2 position) {
    Resolve();
    // Only the parent's space matters here, since this object's own scale and rotation turn about
    // the pivot and do not move it.
    Vec2 inParent = owner_.parent_ ? owner_.parent_->rect_.RawWorldToLocal(position) : position;
    SetAnchoredPosition(anchoredPosition_ + (inParent - RawLocalPosition()));
}

Vec2 RectTransform::LossyScale() const {
    Vec2 scale{1, 1};
    // Multiplied axis by axis; rotations along the way are not taken into account.
    for (const Object* node = &owner_; node; node = node->parent_)
        scale = scale.Scale(node->rect_.scale_);
    return scale;
}

engine::Rect RectTransform::WorldRect() const {
    Resolve();
    Vec2 size = RawSize();
    Vec2 min = Vec2{0, 0} - pivot_.Scale(size);
    // All four corners are needed, because after a rotation any of them can be the extreme one. A
    // 100 by 100 square turned by 45 degrees gives bounds about 141 wide.
    Vec2 corners[4] = {min, min + Vec2{size.x, 0}, min + size, min + Vec2{0, size.y}};
    Vec2 lo = RawLocalToWorld(corners[0]);
    Vec2 hi = lo;
    for (Vec2 corner : corners) {
        Vec2 p = RawLocalToWorld(corner);
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    Resolve();
    return RawWorldToLocal(world);
}

Vec2 RectTransform::LocalToWorld(Vec2 local) const {
    Resolve();
    return RawLocalToWorld(local);
}

void RectTransform::MarkLayoutDirty() {
    ObjectInternals::MarkLayoutDirty(owner_, true);
}

}  // namespace engine
