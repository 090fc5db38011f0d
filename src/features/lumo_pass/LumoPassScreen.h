#pragma once

// The season pass: the eleven tier rows in a scroll list (tier 10 at the top), a header with the tier in
// progress, its cup bar and "{0}/{1}" count, the season countdown, an info button and the tooltip. On
// opening it credits the cups won since it was last shown with an animation, unlocks what they reach
// and scrolls to the row worth looking at. Once a season has ended it shows one button, "Claim All",
// that pays every reward still unclaimed on a reached tier; closing the screen, quitting or coming back
// from the background does the same.

#include <map>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/lumo_pass/LumoPassData.h"
#include "features/lumo_pass/LumoPassLevelItem.h"
#include "features/lumo_pass/LumoPassToolTip.h"
#include "framework/events/Callback.h"
#include "framework/windows/ScreenBase.h"

namespace Quillon {

class TimerHandler;

class LumoPassScreen : public ScreenBase {
public:
    enum class ButtonType : int { Activate = 0, ClaimAll = 1 };

    static inline engine::Ref<LumoPassScreen> Instance;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::Object> scrollContent;
    // The row template: builds one row under the given parent.
    std::function<engine::Ref<LumoPassLevelItem>(engine::Ref<engine::Object>)> levelRectTransform;
    float rowHeight = 0;
    engine::Ref<LumoPassData> lumoPassData;
    engine::Ref<engine::ui::VerticalLayoutGroup> scrollPanel;
    engine::Ref<engine::Object> topPanel;
    engine::Ref<engine::Object> bottomPanel;
    engine::Ref<LumoPassToolTip> toolTip;
    engine::Ref<engine::Object> toolTipCloseBtn;
    engine::Ref<engine::Object> activateBtn;
    engine::Ref<TimerHandler> lumoPassTimer;
    engine::Ref<engine::ui::Label> lumoPassTimerText;
    engine::Ref<engine::ui::Label> buttonText;
    engine::Ref<engine::ui::Slider> tierProgressSlider;
    engine::Ref<engine::ui::Label> tierNumberText;
    engine::Ref<engine::ui::Label> trophyRequiredText;

    std::map<int, engine::Ref<LumoPassLevelItem>> tierItemDict;
    int currentUnlockedTier = 0;
    int currentProgressTier = 0;
    int currentTrophyCount = 0;
    int totalTierTrophyCount = 0;
    ButtonType buttonType = ButtonType::Activate;

    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kNextTierDelay = 3.0f;

    void RefreshNewSeason();
    void Reset() { RefreshNewSeason(); }
    void OnClickActivateBtn();
    void OnCloseClick() override;
    void OnClickInfoBtn();
    void OnClickInfoCloseBtn();
    void OnTimerRestarted(const EventSystem::Payload& arg);
    void OpenToolTip(const EventSystem::Payload& arg);

    void GenerateLumoLevels();
    void SetCurrentTrophyCount();
    void SetTotalTierTrophyCount();
    void SetCurrentUnlockedTier(bool isDelay);
    void SetCurrentTierProgress();
    void SetCurrentTierProgressWithAnimation();
    int GetTotalTrophyUptoCurrentProgressTier() const;
    void CheckForCollectedTrophy();
    void AnimateCurrentTierProgress(int newTrophyCount, std::function<void(bool)> onActionComplete);
    void SnapScrollViewToPos();
    void SnapTo(int level);
    void SnapToAnimation();
    void LumoPassTimeOut();
    void SetScrollVerticalPadding();
    void AddTrophy() {}
    // Coming back from the background or quitting in the Claim All state claims the season.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // "{0}/{1}" filled.
    static std::string CupText(int have, int need);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildScreen();
    void ClaimAll();
    const std::vector<LumoPassDataStruct>& Table() const;
    int TrophyCountOf(int tier) const;
    engine::Ref<engine::Object> toolTipHome_;
    engine::Tween sliderTween_;
    engine::Tween snapTween_;
};

}  // namespace Quillon
