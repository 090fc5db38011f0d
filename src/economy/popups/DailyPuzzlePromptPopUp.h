#pragma once

// Points the player to the daily puzzle: once on first reaching level 12, and again at a later home
// visit when lives have run out. A member of the home popup sequence.

#include "framework/windows/PopupBase.h"

namespace Quillon {

class DailyPuzzlePromptPopUp : public PopupBase {
public:
    bool ShowPopup() override;
    void ShowDailyPuzzleScreen();
    void CloseThisPopUp();
    void OnCloseClick() override { CloseThisPopUp(); }
};

engine::Ref<engine::Object> DailyPuzzlePromptPopUpTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
