#include "economy/home/PopupSequenceManager.h"

#include "framework/events/QuillEventHandler.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;

void PopupSequenceManager::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_REQUEST_POPUP_SEQUENCE,
                                   Callback(this, &PopupSequenceManager::OnRequestPopupSequence));
}

void PopupSequenceManager::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_REQUEST_POPUP_SEQUENCE,
                                      Callback(this, &PopupSequenceManager::OnRequestPopupSequence));
}

void PopupSequenceManager::OnDestroy() {
    Unsubscribe();
}

void PopupSequenceManager::OnRequestPopupSequence(const EventSystem::Payload& /*arg*/) {
    NextPopup();
}

void PopupSequenceManager::NextPopup() {
    // While another popup loads the window manager drops any new one, yet a member would take its turn
    // and spend its marks (the new day's event, the new season) on a popup that never opens, and the
    // sequence would wait for a close that never comes. So no member is asked; the next request starts
    // again from the first.
    auto screens = ScreenManager::Instance;
    if (screens && !screens->isReadyForNewScreen) {
        popupIndex = -1;
        return;
    }
    while (true) {
        ++popupIndex;
        if (popupIndex < 0 || popupIndex >= static_cast<int>(popupList.size())) {
            popupIndex = -1;
            return;
        }
        auto& member = popupList[static_cast<std::size_t>(popupIndex)];
        if (!member || !member->ShowPopup()) continue;
        if (!canContinueAutoPopupOnClose) {
            popupIndex = -1;
            return;
        }
        if (!subscribed_) {
            subscribed_ = true;
            PopupBase::onPopupClosed = [self = engine::Ref<PopupSequenceManager>(this)] {
                if (self) self->OnPopupClosed();
            };
        }
        return;
    }
}

void PopupSequenceManager::OnPopupClosed() {
    Unsubscribe();
    // Only the home window goes on with its sequence; a popup that led elsewhere ends it.
    auto manager = ScreenManager::Instance;
    if (manager && manager->GetCurrentScreen() == Window::MainNavigation)
        NextPopup();
    else
        popupIndex = -1;
}

void PopupSequenceManager::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    PopupBase::onPopupClosed = {};
}

}  // namespace Quillon
