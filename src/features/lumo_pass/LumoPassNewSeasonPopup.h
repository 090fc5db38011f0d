#pragma once

// The home popup sequence's announcement of a new season; closing it starts the season on the pass
// screen.

#include "framework/windows/PopupBase.h"

namespace Quillon {

class LumoPassNewSeasonPopup : public PopupBase {
public:
    bool ShowPopup() override;
    void OnCloseClick() override;
};

}  // namespace Quillon
