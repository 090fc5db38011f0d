#pragma once

// The bar at the top of the home window and of the level window: coins, lotus and lives with their
// timer, the settings button and, during a level, the level label and progress bar. It shows settled
// balances only; the home reward chain's coin, lives and lotus fly-ins land on its icons and fold the
// pending amounts in. It also slides away and back for the decoration flow and flies spent lotus to a
// room object.

#include "economy/home/HomeServices.h"
#include "economy/home/RewardCollectionAnimator.h"
#include "economy/resources/ListenerList.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/Callback.h"

#include <functional>
#include <string>

namespace Quillon {

class TopBarUi : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::ui::Label> coinCount;
    engine::Ref<engine::ui::Label> buildCurrencyCount;
    engine::Ref<engine::ui::Label> currentLifeText;
    engine::Ref<engine::ui::Label> lifeTimerText;
    engine::Ref<engine::ui::Label> levelIndexText;
    engine::Ref<engine::ui::Image> lifeImage;
    std::string lifeInfinitySprite;
    std::string lifeNormalSprite;
    engine::Ref<engine::Object> resourcePanel;
    engine::Ref<engine::Object> settingPanel;
    engine::Ref<engine::Object> levelProgressBar;
    engine::Ref<engine::Object> levelProgressBarChild;
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::Object> topBarPanel;
    engine::Ref<engine::Object> endPosTransform;
    engine::Vec2 topBarInitialPos{};
    float m_progressBarFillTimer = 0.5f;
    engine::Ref<engine::Object> coin;
    engine::Ref<engine::Object> buildCurrency;
    engine::Ref<engine::Object> lives;
    engine::Ref<RewardCollectionAnimator> coinCollectingAnimator;
    engine::Ref<RewardCollectionAnimator> buildCurrencyCollectingAnimator;
    engine::Ref<RewardCollectionAnimator> livesCollectingAnimator;
    bool showResources = true;
    bool showSetting = true;
    bool showProgressBar = false;

    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kCountSeconds = 0.3f;
    static constexpr float kProgressStart = 0.251f;

    void MoveCoinsToHUD(Action onActionComplete);
    void MoveLivesToHUD(Action onActionComplete);
    void MoveBuildCurrencyToHUD(Action onActionComplete);

    void OnClickCoin();
    void OnClickHeart();
    void OnClickBuildCurrency();
    void OnSettingBtnClick();

    // The selected daily puzzle's day as the label shows it ("March 5"); set by the daily puzzles.
    static inline std::function<std::string()> dailyPuzzleDateText;

    // 1234567 as "1,234,567".
    static std::string GroupThousands(long long value);
    // A shown number read back: commas removed; 0 for anything else.
    static int ShownNumber(const std::string& text);
    // True while the once-a-second lives refresh runs.
    bool IsLivesTimerRunning() const { return livesTimerRunning_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ApplyLivesDisplay(const std::string* message);
    void RefreshLivesTexts();
    std::string LivesText();
    void StartLivesTimer();
    void StopLivesTimer();
    void OnLivesChanged(const std::string& message);
    void OnStoreGive();
    void FlyIn(engine::Ref<RewardCollectionAnimator> animator, engine::Ref<engine::Object> icon, HomeServices::Sfx clip,
               Action onLanded, Action onActionComplete);
    void Pulse(engine::Ref<engine::Object> icon, Action then);
    void OnLevelStarted(const EventSystem::Payload& arg);
    void OnSubLevelCompleted(const EventSystem::Payload& arg);
    void OnLevelCompleted(const EventSystem::Payload& arg);
    void OnShowTopBar(const EventSystem::Payload& arg);
    void OnHideTopBar(const EventSystem::Payload& arg);
    void OnShowTopBarInstant(const EventSystem::Payload& arg);
    void OnHideTopBarInstant(const EventSystem::Payload& arg);
    void OnLotusDeductForDecor(const EventSystem::Payload& arg);

    ListenerList<const std::string&>::Token livesToken_{};
    ListenerList<>::Token storeToken_{};
    bool livesTimerRunning_ = false;
    engine::RoutineId livesTimer_{};
    bool lotusGrouped_ = false;
};

struct TopBarSpec {
    bool showResources = true;
    bool showSetting = true;
    bool showProgressBar = false;
};
// The bar with its counters, for the home window and the level window; its root fills the top of the
// parent.
engine::Ref<TopBarUi> TopBarTemplate(engine::Ref<engine::Object> parent, TopBarSpec options = {});

}  // namespace Quillon
