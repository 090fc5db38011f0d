/*
 * Links the bottom bar, the pager and the pages through events. A button event becomes a scroll;
 * the pager's selection callback is sent on as EVENT_ON_NAVIGATION_TAB_SWIPED, which the buttons
 * and pages listen to, and then a hide step is scheduled. That step compares the pages with
 * GlobalVariables::currentTab, which the selected page sets while handling the event, so the
 * hiding has to come after the event.
 */
#include "economy/home/NavigationHandler.h"

#include "economy/home/MainNavigationScreen.h"
#include "engine/time/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"

#include <any>

namespace Quillon {

using EventSystem::Callback;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

namespace {
// Holds a plain pointer across the wait, which is why OnDestroy stops a pending routine before the
// handler goes.
engine::Routine HideAtEndOfFrame(NavigationHandler* handler) {
    co_await engine::EndOfFrame{};
    handler->DelayedCallback();
}
}  // namespace

void NavigationHandler::Awake() {
    Instance = this;
}

void NavigationHandler::OnDestroy() {
    if (pendingHide_.value) StopRoutine(pendingHide_);
    // The check keeps a newer handler registered if its Awake ran before this one was destroyed.
    if (Instance.Get() == this) Instance.Reset();
}

void NavigationHandler::OnEnable() {
    GlobalVariables::CurrentState = States::Home;
    QuillEventHandler::AddListener(EventID::EVENT_ON_NAVIGATION_BUTTON_CLICKED,
                                   Callback(this, &NavigationHandler::OnButtonClicked));
    QuillEventHandler::AddListener(EventID::EVENT_ON_HIDE_BUTTOM_NAVIGATION,
                                   Callback(this, &NavigationHandler::OnHideBottomNavigation));
    QuillEventHandler::AddListener(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION,
                                   Callback(this, &NavigationHandler::OnShowBottomNavigation));
    if (navScrollView) {
        // Added before the jump below, so that a selection reported by the jump already reaches
        // OnSelectionChanged. The id is kept because OnDisable needs it to remove this listener.
        selectionListener_ = navScrollView->onSelectionChanged.Add(
            [this](int index, engine::Ref<engine::Object> page) { OnSelectionChanged(index, page); }, this);
        navScrollView->JumpTo(static_cast<int>(TabType::Home));
    }
    // The bar's resting place, taken on enable; OnShowBottomNavigation slides back to this y.
    if (navBottomPanel) navBottomInitialPos = navBottomPanel->Rect().WorldPosition();
    // During onboarding the bar and the pager answer nothing.
    if (MainNavigationScreen::IsOnboarding()) SetEnabled(false);
}

void NavigationHandler::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_NAVIGATION_BUTTON_CLICKED,
                                      Callback(this, &NavigationHandler::OnButtonClicked));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_HIDE_BUTTOM_NAVIGATION,
                                      Callback(this, &NavigationHandler::OnHideBottomNavigation));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_SHOW_BOTTOM_NAVIGATION,
                                      Callback(this, &NavigationHandler::OnShowBottomNavigation));
    if (navScrollView && selectionListener_) navScrollView->onSelectionChanged.Remove(selectionListener_);
    selectionListener_ = 0;
}

void NavigationHandler::ScrollNavigationTo(TabType type) {
    // The enum's number is used as the page index, so the pager's pages must stand in the order of
    // TabType's values.
    if (navScrollView) navScrollView->ScrollTo(static_cast<int>(type));
}

void NavigationHandler::OnButtonClicked(const EventSystem::Payload& arg) {
    const auto& table = std::any_cast<const PayloadTable&>(arg);
    ScrollNavigationTo(std::any_cast<TabType>(table.at("NavigationTab")));
}

void NavigationHandler::OnSelectionChanged(int /*index*/, engine::Ref<engine::Object> page) {
    if (!page) return;
    // A page without a NavigationTab sends no event and leaves the hiding of the others untouched.
    auto tab = page->Get<NavigationTab>();
    if (!tab) return;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_NAVIGATION_TAB_SWIPED,
                                    PayloadTable{{"NavigationTab", tab->tabType}});
    // Shown at once, since the page may be transparent or still fading out from an earlier hide.
    tab->ShowTab();
    InvokeDelayedCallback();
}

void NavigationHandler::OnNavigationSwipeStarted() {
    for (auto& page : dasboardScreens)
        if (page) page->ShowTab();
}

void NavigationHandler::OnNavigationSwipeEnded() {
    InvokeDelayedCallback();
}

void NavigationHandler::OnNavigationButtonClicked() {
    OnNavigationSwipeStarted();
}

void NavigationHandler::InvokeDelayedCallback() {
    // Keeps at most one hide step pending: several requests in one frame, such as a pointer
    // release and a selection, end in a single pass over the pages.
    if (pendingHide_.value) StopRoutine(pendingHide_);
    // Cleared separately because the next line starts no routine on an inactive object, and the id
    // of the stopped one must not linger.
    pendingHide_ = {};
    if (GetObject().ActiveInHierarchy()) pendingHide_ = StartRoutine(HideAtEndOfFrame(this));
}

void NavigationHandler::DelayedCallback() {
    // The routine is about to end by itself; forgetting its id keeps a later request from stopping
    // a finished routine.
    pendingHide_ = {};
    // The current tab is read now, not when the step was scheduled. If Home was current and Rooms
    // is selected in the same frame, Home fades and Rooms stays.
    for (auto& page : dasboardScreens)
        if (page && page->tabType != GlobalVariables::currentTab) page->HideTab();
}

void NavigationHandler::OnPointerDown(engine::ui::PointerEvent& /*event*/) {
    OnNavigationSwipeStarted();
}

void NavigationHandler::OnPointerUp(engine::ui::PointerEvent& /*event*/) {
    OnNavigationSwipeEnded();
}

void NavigationHandler::OnHideBottomNavigation(const EventSystem::Payload& /*arg*/) {
    if (!navBottomPanel || !navBottomEndPosTransform) return;
    // The target is a world height taken from a marker object, so moving the marker changes how
    // far the bar slides.
    engine::tween::MoveY(navBottomPanel, navBottomEndPosTransform->Rect().WorldPosition().y, kBarSlideSeconds);
}

void NavigationHandler::OnShowBottomNavigation(const EventSystem::Payload& /*arg*/) {
    if (!navBottomPanel) return;
    engine::tween::MoveY(navBottomPanel, navBottomInitialPos.y, kBarSlideSeconds);
}

}  // namespace Quillon
