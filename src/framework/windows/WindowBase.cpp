#include "framework/windows/WindowBase.h"

#include "engine/ui/CanvasGroup.h"

namespace Quillon {

void WindowBase::MarkClosing() {
    closing_ = true;
    // A group on the root that is not interactable switches off every control below it while still
    // blocking raycasts, so taps land on the closing window and do nothing.
    auto group = GetObject().Get<engine::ui::CanvasGroup>();
    if (!group) group = GetObject().Add<engine::ui::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = true;
}

}  // namespace Quillon
