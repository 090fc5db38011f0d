/*
 * Start picks the object to place, aligns it with the tray, then gives the component's own object
 * a clear image that still takes raycasts.
 */
#include "board/level/BottomCollectionClickBlocker.h"

#include "engine/ui/Image.h"

namespace Quillon {

void BottomCollectionClickBlocker::Start() {
    if (!rt) rt = GetObjectRef();
    MatchRectTransform();
    SetupImageComponent();
}

void BottomCollectionClickBlocker::MatchRectTransform() {
    if (!rt || !bottomCollectionRt) return;
    auto& mine = rt->Rect();
    const auto& tray = bottomCollectionRt->Rect();
    // Read before the anchors change and written back last, since a rect's size can depend on its
    // anchors.
    engine::Vec2 size = mine.Size();
    mine.SetPivot(tray.Pivot());
    mine.SetAnchors(tray.AnchorMin(), tray.AnchorMax());
    mine.SetAnchoredPosition(tray.AnchoredPosition());
    mine.SetLocalRotation(tray.LocalRotation());
    mine.SetLocalScale(tray.LocalScale());
    mine.SetSize(size);
}

void BottomCollectionClickBlocker::SetupImageComponent() {
    auto image = GetObject().Get<engine::ui::Image>();
    if (!image) image = GetObject().Add<engine::ui::Image>();
    image->color = engine::Color{1, 1, 1, 0};
    image->raycastTarget = true;
}

}  // namespace Quillon
