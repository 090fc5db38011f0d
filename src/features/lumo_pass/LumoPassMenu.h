#pragma once

// The season pass's widget on the home page, from level 20: a bar of the cups toward the next tier and
// the season's countdown. When the home reward chain reaches it, the cups won in levels fly in; a cup
// count that reaches a new tier, or a tier not yet seen on the pass, opens the pass screen. At a
// season's end it drops the cups still pending and brings up the pass screen to claim the season.
//
// The pass screen only opens while the home window is current and no transition runs: otherwise the
// widget waits for the next change of window, so it never takes the place of a popup or of a level
// that is starting.

#include <functional>
#include <map>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "features/lumo_pass/LumoPassData.h"
#include "framework/events/Callback.h"

namespace Quillon {

class TimerHandler;
class RewardCollectionAnimator;
enum class Window : int;

class LumoPassMenu : public engine::Component {
public:
    engine::Ref<TimerHandler> timerHandler;
    engine::Ref<engine::ui::Image> currentTierProgress;
    engine::Ref<LumoPassData> lumoPassData;
    engine::Ref<RewardCollectionAnimator> collectionAnimator;
    // The object that pulses when the cups land.
    engine::Ref<engine::Object> pulseTarget;
    std::map<int, LumoPassDataStruct> tierItemDict;
    int currentUnlockedTier = 0;
    int currentProgressTier = 0;
    int currentTrophyCount = 0;
    int collectedTrophyCount = 0;
    int totalTierTrophyCount = 0;

    static constexpr float kOpenDelay = 0.3f;
    static constexpr float kSeasonEndDelay = 1.0f;
    static constexpr float kFillSeconds = 0.5f;

    void NewTrophyCollected(std::function<void()> onActionComplete);
    bool IsNewTrophyExist();
    void UpdateCurrentTierProgress();
    void SetCurrentUnlockedTier();
    void SetCurrentTierProgress();
    void SetTotalTierTrophyCount();
    int GetTotalTrophyUptoCurrentProgressTier() const;
    void Reset();
    void LoadTrophyCount();
    void LoadCollectedTrophyCount();
    void StartAnimation() {}
    void OnTimerRestarted(const EventSystem::Payload& arg);
    void HandleScreenChange(Window window);
    void ShowTimerResetLumoPassScreen();

    // Whether the pass screen may open by itself now: the home window is current and no transition runs.
    static bool CanOpenPassNow();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OpenPassScreen();
    void OpenWhenHome();
    void StopWaiting();
    float FillFor(int cups) const;
    engine::Tween fillTween_;
    int screenChangeId_ = 0;
};

}  // namespace Quillon
