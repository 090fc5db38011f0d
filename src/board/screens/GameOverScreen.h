#pragma once

// The level-complete screen: it grants the win's coins, lotus and trophies, reveals them one after the
// other, runs the level-chest, journey and fortune-path tracks (handing due chests to the chest manager
// and waiting for its answer on the bus), and at the end of that chain offers Continue, Home and, on
// qualifying levels, the reward multiplier. A daily puzzle shows its completion line and Home instead.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/PointerEvents.h"
#include "features/fortune_path/FortunePathMilestoneElement.h"
#include "framework/events/Callback.h"
#include "framework/windows/ScreenBase.h"
#include "framework/windows/Window.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class Slider;
}  // namespace engine::ui

namespace Quillon {

struct ChestBase;

enum class TestingMode : int { CustomTest = 0, NormalGameplay = 1 };

class GameOverScreen : public ScreenBase, public engine::ui::IKeyHandler {
public:
    static inline engine::Ref<GameOverScreen> Instance;

    engine::Ref<engine::ui::Label> coinRewardTxt;
    engine::Ref<engine::ui::Label> buildCurrencyRewardTxt;
    engine::Ref<engine::ui::Label> trophyRewardTxt;
    engine::Ref<engine::ui::Image> rewardCoinImage;
    engine::Ref<engine::Object> buttonsBlocker;
    engine::Ref<engine::Object> contiueButton;
    engine::Ref<engine::Object> homebutton;
    engine::Ref<engine::ui::Label> levelChestProgTxt;
    engine::Ref<engine::ui::Label> journeyChestProTxt;
    engine::Ref<engine::Object> levelChestRectTransfrom;
    engine::Ref<engine::Object> journeyChestRestTransfrom;
    engine::Ref<engine::ui::CanvasGroup> rewardChestProgressPanel;
    engine::Ref<engine::ui::CanvasGroup> fortunePathObj;
    engine::Ref<engine::ui::Label> dailyPuzzleCompletedTxt;
    std::array<engine::Ref<FortunePathMilestoneElement>, 6> fortunePathElements{};
    std::array<engine::Ref<engine::Object>, 2> fortuneRewardIncator{};
    float wait = 0.25f;
    float waitBeforeJourneyChestSliderUpdate = 0.25f;
    engine::Ref<engine::ui::Slider> levelChest;
    engine::Ref<engine::ui::Slider> journeyChest;
    engine::Ref<engine::ui::Slider> fortunePath;
    bool isRewardButtonInstantiated = false;
    engine::AnimationCurve curveLerp;
    float loadSpeed = 1.5f;
    int customLevel = 0;
    TestingMode mode = TestingMode::NormalGameplay;
    std::array<int, 2> chestRange{0, 0};
    std::array<int, 2> prevChestRange{0, 0};
    engine::Ref<engine::ui::CanvasGroup> levelChestSliders;
    engine::Ref<engine::ui::CanvasGroup> journyChestSliders;
    engine::Ref<engine::ui::CanvasGroup> rewardTrophyCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> rewardCoin;
    engine::Ref<engine::ui::CanvasGroup> rewardCurrency;
    engine::Ref<engine::ui::ParticleSystem> rewardCoinParticle;
    engine::Ref<engine::ui::ParticleSystem> rewardCurrencyParticle;
    engine::Ref<engine::ui::ParticleSystem> rewardTrophyParticle;
    engine::Ref<engine::ui::ParticleSystem> continueButtonParticle;
    engine::Ref<engine::ui::ParticleSystem> rewardCoinMultiplierParticle;
    engine::Ref<engine::Object> levelChestIcon;
    engine::Ref<engine::Object> journeyChestIcon;
    engine::Ref<engine::Object> animatedRewardCoin;
    float waitForAnimation = 0.8f;
    bool canShowTrophy = false;
    std::map<int, int> assignedChest;
    // The level number shown in the heading.
    engine::Ref<engine::ui::Label> levelNumberText;

    // --- Rewards and buttons ---
    void GiveReward();
    void ShowRewardGrantedEffect(const EventSystem::Payload& reward);
    void Callback_On_Reward_Multiplier_Reward_Granted(const EventSystem::Payload& arg);
    void UpdateUIOfPanel();
    void ShowButtons();
    void ShowHomeButton();
    bool CanDelayToShowHomeButton() const;
    void ShowDailyPuzzleCompletedTxt();
    void SetupRewardMultiplierBasedOnTheRegionAndUserType();
    bool CheckForEligibilityCriteriaToShowRewardMultiplierButton() const;
    bool CheckForTripleRVAvailability() const;
    static void ResetTripleRVAdsLimitOnDayChange();
    bool CheckForUserEligibilityCriteriaToShowRewardMultiplierButton() const { return false; }
    TestingMode CurrentMode() const { return mode; }
    void OnClickContinueBtn();
    void OnClickHomeBtn();
    void HandleContinue();
    engine::Routine DelayedChangeScreen(Window window, ScreenType screenType, bool enableDelay,
                                        std::function<void()> onCompleted);
    engine::Routine DelayedContinueNextLevel();
    void ResetOneLife();
    void CheckMode();
    // The developer keys A, B and C; only in a development build.
    void OnDevKeyReleased(const std::string& key);

    // --- Chest tracks and fortune path ---
    void SetUpChestManager();
    std::array<int, 2> HighRangeChecker() const;
    std::array<int, 2> TakePreviousAchievement() const;
    static int GetLastLevelChestReward();
    static int GetLastJourneyChestReward();
    engine::Routine SetupSlidersProgressForLevelChest();
    engine::Routine SetUpSlidersForJourneyChest();
    bool IsLevelChestAvailable() const;
    bool IsJourneyChestAvailable() const;
    void TriggerChest();
    void NewLevelChestReward();
    void TriggerJourneyChest();
    void NewJourneyChestReward();
    void SetupIfFortunePathAvailable();
    engine::Routine SetupFortunePath();
    void InitFortunePath();
    void InitMilestone(int alreadyUnlocked);
    bool CheckIfRewardPressent(int streakNum, int milestoneNum, int indicatorNum);
    bool IsFortuneChestAvailable(int streakNum) const;
    void CheckForFortunePathChest(int streakNum);
    void Callback_OnLevelChestRewardClaimed(const EventSystem::Payload& arg);
    void CallBack_ShowJourneyChest(const EventSystem::Payload& arg);
    void Callback_OnJourneyChestRewardClaimed(const EventSystem::Payload& arg);
    void Callback_OnFortuneChestRewardClaimed(const EventSystem::Payload& arg);

    // How often the button step has run on this screen; the chain reaches it once.
    int ButtonStepsRun() const { return buttonSteps_; }

    void OnKey(const engine::ui::KeyEvent& event) override;
    void OnTextInput(std::string_view) override {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Animate();
    engine::Routine FillTrack(engine::Ref<engine::ui::Slider> slider, int lower, int upper);
    void StartJourneyRoutine();
    void ButtonStep();
    int Level() const;
    void PayMultiplierCoins();
    engine::Ref<engine::Trackable> Owner() {
        return engine::Ref<engine::Trackable>(static_cast<engine::Trackable*>(this));
    }

    int buttonSteps_ = 0;
    bool buttonsShown_ = false;
    bool journeyRunning_ = false;
    bool leaving_ = false;
    int pendingMultiplierCoins_ = 0;
};

engine::Ref<engine::Object> GameOverScreenTemplate(engine::Ref<engine::Object> parent);
// Centres the reward row on what it shows: coins and lotus, and the trophies when they are won.
void PlaceRewards(GameOverScreen& screen, bool withTrophy);
// Lays the button row out for what it will show: Continue alone, Home alone, or both side by side.
void PlaceEndButtons(GameOverScreen& screen, bool withContinue, bool withHome);
// Lays the button row out again once the reward multiplier has joined it, left of Continue.
void PlaceRewardMultiplier(GameOverScreen& screen, engine::Ref<engine::Object> multiplier, bool withHome);

}  // namespace Quillon
