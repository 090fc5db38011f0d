/*
 * Moves the highlight frame when a button announces itself with EVENT_CHANGE_TAB_ACTIVE, taking
 * size and position from the button object in the payload.
 */
#include "economy/home/NavigationSelectorView.h"

#include "engine/tween/TransformTweens.h"
#include "framework/events/QuillEventHandler.h"

#include <any>

namespace Quillon {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;

void NavigationSelectorView::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_CHANGE_TAB_ACTIVE,
                                   Callback(this, &NavigationSelectorView::OnChangeTabActive));
}

void NavigationSelectorView::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_CHANGE_TAB_ACTIVE,
                                      Callback(this, &NavigationSelectorView::OnChangeTabActive));
}

void NavigationSelectorView::OnChangeTabActive(const EventSystem::Payload& arg) {
    const auto& table = std::any_cast<const EventSystem::PayloadTable&>(arg);
    // The cast needs exactly the type the sender stored: a different one throws std::bad_any_cast,
    // and a missing key makes at() throw.
    auto button = std::any_cast<engine::Ref<engine::Object>>(table.at("NavigationTabObject"));
    if (!button || !selectorRectTransfrom) return;
    auto& rect = button->Rect();
    // Below the canvas's bottom edge: the bar is slid away.
    if (rect.WorldPosition().y < 0) return;
    // The size jumps at once while the position glides: a 200 by 100 button gives a 250 by 120
    // frame.
    selectorRectTransfrom->Rect().SetSize(rect.Size() + kMargin);
    // Ends a slide to an earlier button, which would compete with the new one.
    engine::Tween::Kill(selectorRectTransfrom);
    engine::tween::Move(selectorRectTransfrom, rect.WorldPosition(), kMoveSeconds);
}

}  // namespace Quillon
