#pragma once

// The notice shown once the player has played every level of the game, as a member of the home popup
// sequence. It is shown at most once for each last level, so a build with more levels shows it again
// once the player has passed them too.

#include "framework/windows/PopupBase.h"

namespace Quillon {

class ComingSoonPopup : public PopupBase {
public:
    // Opens the notice when the player is past the last level and has not seen it for that level.
    bool ShowPopup() override;
    void OnCloseClick() override;
};

engine::Ref<engine::Object> ComingSoonPopupTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
