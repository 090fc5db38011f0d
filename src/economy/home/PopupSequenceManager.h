#pragma once

// The popups that the home window shows by itself once its reward chain has finished: each member is
// asked in turn whether it shows itself now; at most one shows per step, and in continuing mode the
// next members are asked each time a shown popup closes. The close handler is subscribed at most once
// and goes with the manager, and the sequence goes on only while the home window is current and no
// other popup is loading.

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"
#include "framework/windows/PopupBase.h"

#include <vector>

namespace Quillon {

class PopupSequenceManager : public engine::Component {
public:
    std::vector<engine::Ref<PopupBase>> popupList;
    int popupIndex = -1;
    bool canContinueAutoPopupOnClose = false;

    // Offers the members after the last one offered.
    void NextPopup();
    bool IsClosedHandlerSubscribed() const { return subscribed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRequestPopupSequence(const EventSystem::Payload& arg);
    void OnPopupClosed();
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace Quillon
