#pragma once

// The decor page of the home window: the current room, driven by the decoration handler, with the play
// button and, for a cleaned-up placement room, the progress widget. It notices a finished room and
// starts its reward, once.

#include "economy/home/NavigationTab.h"
#include "engine/ui/Label.h"
#include "features/rooms/RoomProgressView.h"

namespace Quillon {

class DecorSreenTab : public NavigationTab {
public:
    engine::Ref<engine::Object> doneButton;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::ui::Label> playButtonTxt;
    engine::Ref<RoomProgressView> roomProgress;

    void ShowDoneButton();
    void SetLevel();
    void ShowProgress(bool isActive);
    void OnNavigationShow(const EventSystem::Payload& args);
    void OnNavigationHide(const EventSystem::Payload& args);
    void HideUI();
    void ShowUI();
    void OnClickDoneBtn();
    void OnClickPlay();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace Quillon
