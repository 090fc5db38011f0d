/*
 * Turns toggle changes into scroll requests and page selections into the button's look. A press
 * goes out as EVENT_ON_NAVIGATION_BUTTON_CLICKED; picture and scale change when
 * EVENT_ON_NAVIGATION_TAB_SWIPED arrives, so the bar follows the pager rather than the press
 * itself. Both directions touch the toggle, and the shared syncing_ flag keeps a selection from
 * going out again as a press.
 */
#include "economy/home/NavigationButton.h"

#include "economy/home/HomeServices.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"

#include <any>

namespace Quillon {

using EventSystem::Callback;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

void NavigationButton::OnEnable() {
    // OnDisable leaves the toggle listener in place, so without listening_ a second enable would
    // add another and one press would be sent twice.
    if (toggle && !listening_) {
        toggle->onValueChanged.Add([this](bool isOn) { OnToggleChanged(isOn); }, this);
        listening_ = true;
    }
    QuillEventHandler::AddListener(EventID::EVENT_ON_NAVIGATION_TAB_SWIPED,
                                   Callback(this, &NavigationButton::OnTabSwiped));
}

void NavigationButton::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_NAVIGATION_TAB_SWIPED,
                                      Callback(this, &NavigationButton::OnTabSwiped));
}

void NavigationButton::Start() {
    if (!isDefaultTab || !toggle) return;
    // A toggle that is already on has no change to report, so the press is sent by hand.
    if (toggle->IsOn())
        OnToggleChanged(true);
    else
        toggle->SetIsOn(true);  // reports through OnToggleChanged
}

void NavigationButton::OnToggleChanged(bool /*isOn*/) {
    if (syncing_ || !GlobalVariables::isNavigationButtonsClickable || !toggle) return;
    QuillEventHandler::TriggerEvent(
        EventID::EVENT_ON_NAVIGATION_BUTTON_CLICKED,
        PayloadTable{{"NavigationTab", tabType}, {"NavigationTabObject", toggle->GetObjectRef()}});
}

void NavigationButton::OnTabSwiped(const EventSystem::Payload& arg) {
    if (!GlobalVariables::isNavigationButtonsClickable) return;
    const auto& table = std::any_cast<const PayloadTable&>(arg);
    auto type = std::any_cast<TabType>(table.at("NavigationTab"));
    // On quick swipes a button may still be growing to 1.5 when it is deselected; two running
    // tweens would pull its scale both ways.
    scale_.Kill();
    if (type == tabType) {
        if (tabImg) tabImg->picture = selectedTabImg;
        if (tabImg) scale_ = engine::tween::Scale(tabImg->GetObjectRef(), kSelectedScale, kScaleSeconds);
        // A drag selects pages without pressing buttons; the bar's group follows, so the button of the
        // page left behind can be pressed again.
        if (toggle && !toggle->IsOn()) {
            // The flag is static because switching this toggle on switches another button's off,
            // and that button's listener must stay silent too.
            syncing_ = true;
            toggle->SetIsOn(true);
            syncing_ = false;
        }
        HomeServices::PlaySfx(HomeServices::Sfx::ButtonClick);
        if (toggle)
            QuillEventHandler::TriggerEvent(EventID::EVENT_CHANGE_TAB_ACTIVE,
                                            PayloadTable{{"NavigationTabObject", toggle->GetObjectRef()}});
    } else {
        if (tabImg) tabImg->picture = defaultTabImg;
        if (tabImg) scale_ = engine::tween::Scale(tabImg->GetObjectRef(), 1.0f, kScaleSeconds);
    }
}

}  // namespace Quillon
