#pragma once

// The gameplay tutorial card that level play opens at level 1: how a tap sends a tile to the tray and
// three alike clear. Opening and closing it are the tutorial's start and end.

#include "framework/windows/PopupBase.h"

namespace Quillon {

class HowToPlayPopup : public PopupBase {
public:
    void OnCloseClick() override;

private:
    void Awake() override;
};

engine::Ref<engine::Object> HowToPlayPopupTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
