#pragma once

// The continue screen over the gameplay window after a full tray or the daily countdown's end. The level
// flow opens it and tells it which case it is; it continues the level after a coin pack was bought in
// the mini store.

#include "engine/scene/Object.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenBase.h"

namespace engine::ui {
class Label;
}

namespace Quillon {

class OutOfSpaceScreen : public ScreenBase {
public:
    static inline engine::Ref<OutOfSpaceScreen> Instance;
    engine::Ref<engine::ui::Label> bannerText;
    engine::Ref<engine::ui::Label> popupHeadingText;
    engine::Ref<engine::ui::Label> coinText_DailyPuzzle;
    engine::Ref<engine::ui::Label> coinText_PlayOnCoins;
    bool isRewardReceived = false;
    bool isAdAvailableToShow = false;

    void SetOutOfType(OutOfType outOfType);
    void InitPlayOnButton();
    // After a mini-store pack was taken: extra time when out of time, the super-undo when out of space;
    // then the top additive window closes.
    void OnPurchaseSuccessFromMiniStore();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillon
