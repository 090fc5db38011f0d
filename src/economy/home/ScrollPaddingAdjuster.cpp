/*
 * Adds each bar's height and a margin to a layout group's padding, then requests a fresh layout.
 */
#include "economy/home/ScrollPaddingAdjuster.h"

#include "engine/ui/LayoutGroup.h"

namespace Quillon {

void ScrollPaddingAdjuster::Awake() {
    if (!scrollPanel) return;
    auto group = scrollPanel->Get<engine::ui::LayoutGroup>();
    if (!group) return;
    // Fractions are cut: a bar 240.7 high plus 50 gives 290. Without a bar, that side keeps its
    // padding.
    if (topBar) group->padding.top = static_cast<float>(topExtraPadding + static_cast<int>(topBar->Rect().Size().y));
    if (bottomNavigationBar)
        group->padding.bottom =
            static_cast<float>(bottomExtraPadding + static_cast<int>(bottomNavigationBar->Rect().Size().y));
    scrollPanel->Rect().MarkLayoutDirty();
}

}  // namespace Quillon
