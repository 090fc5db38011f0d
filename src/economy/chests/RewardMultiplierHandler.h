#pragma once

// The level-complete screen's offer to multiply the level's coins by watching a rewarded video. It
// shows the multiplier ("X3"), plays the video, announces the extra coins on the bus once the video has
// paid out and been dismissed, and then locks itself behind a stored cool-down that survives leaving
// the screen and restarting the game. The level-complete screen decides whether it is offered at all
// and grants the announced coins.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/events/Callback.h"
#include "framework/timers/InitializableTimerHandler.h"
#include "framework/widgets/QuillonButton.h"

namespace Quillon {

class RewardMultiplierHandler : public engine::Component {
public:
    engine::Ref<UI::Component::QuillonButton> rewardMultiplierButton;
    engine::Ref<engine::Object> watchAd;
    engine::Ref<engine::Object> waitingForNetwork;
    // Builds one floating "no video" text under the given parent.
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object> parent)> noAdsAvailableTxt;
    engine::Ref<engine::ui::Label> rewardMultiplierTxt;
    engine::Ref<engine::ui::Label> rewardMultiplierTimerText;
    engine::Ref<engine::Object> blocker;
    engine::Ref<InitializableTimerHandler> timerHandler;
    bool isConnectedToInternet = false;
    bool rewardReceived = false;

    static constexpr const char* POOL_NAME = "NoAdsAvailableText";
    static constexpr const char* kTimerKey = "RewardMultiplier";

    void OnClickRewardMultiplierBtn();
    bool CheckForInternetConnection();
    void StartTimer();
    void ActivateTimerHandler();
    void DeActivateTimerHandler();

    // The extra coins a paid-out video brings: the win reward times (multiplier - 1).
    static std::int32_t ExtraCoins(std::int32_t rewardMultiplier);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FirstTimeStep();
    void SetUpButton();
    void UnlockButton(bool online);
    void FloatNoAdsText();
    void OnTimerEnded(const EventSystem::Payload& arg);
    void OnAdState(const EventSystem::Payload& arg);
};

// The multiplier button with its badge, offline mark, timer and blocker, on the level-complete screen.
engine::Ref<RewardMultiplierHandler> RewardMultiplierWidget(engine::Ref<engine::Object> parent, engine::Vec2 at);

}  // namespace Quillon
