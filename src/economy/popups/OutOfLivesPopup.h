#pragma once

// Shown when the player has no life to play with, or taps the heart: the lives, the time to the next
// life and a refill of every life for 400 coins.

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/windows/PopupBase.h"

#include <string>

namespace Quillon {

class OutOfLivesPopup : public PopupBase {
public:
    engine::Ref<engine::ui::Label> currentLifeCountTxt;
    engine::Ref<engine::ui::Label> nextLifeTimerTxt;
    engine::Ref<engine::ui::Label> timerMessageTxt;
    engine::Ref<engine::ui::Image> refillButton;
    engine::Ref<engine::ui::Image> lifeImage;
    std::string lifeInfinitySprite;
    std::string lifeNormalSprite;
    std::string commonActiveButtonSprite;
    std::string commonInActiveButtonSprite;

    void OnCloseClick() override;
    void OnClickRefill();
    void LivesManager_OnLivesChanged(const std::string& currentEnergyCount);
    void UpdateLifeCountAndTimer();
    // Whether the one-second refresh runs.
    bool IsRefreshing() const { return refreshing_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ToggleTimer(const std::string& message);
    void StartRefresh();
    void StopRefresh();
    void UpdateRefillButton();
    std::uint64_t livesToken_ = 0;
    bool subscribed_ = false;
    bool refreshing_ = false;
    int refreshGeneration_ = 0;
};

engine::Ref<engine::Object> OutOfLivesPopupTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
