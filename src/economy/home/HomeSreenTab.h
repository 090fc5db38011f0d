#pragma once

// The Home page of the home window, the page it opens on. It carries the play button with the next
// level's number and the feature buttons, takes the life of a level the player left by sending the game
// to the background, and runs the home reward chain: input blocked, a second's pause, then golden tiles,
// coins, unlimited lives, lotus, power-ups, the collection chest and season-pass cups fly to their places
// one after another, the home popup sequence is asked for, and input is unblocked.
//
// The chain always ends and lifts its blocker: a step whose widget is missing or hidden completes at
// once, and a chain asked for while one runs starts after it.

#include "economy/home/NavigationTab.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Label.h"
#include "framework/events/Callback.h"
#include "framework/windows/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace Quillon {

class TopBarUi;
class PowerupRewardCollection;

// A step of the reward chain that another feature's widget supplies (the golden-tile meter, the
// collection chest, the season-pass widget). It runs only while `widget` is shown.
struct HomeRewardStep {
    engine::Ref<engine::Object> widget;
    std::function<void(std::function<void()> onComplete)> run;
};

class HomeSreenTab : public NavigationTab {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<HomeSreenTab> Instance;

    HomeRewardStep lumoPassMenu;
    HomeRewardStep goldenTileCollectionView;
    HomeRewardStep collectionRewardCollection;
    engine::Ref<engine::ui::Label> playButtonTxt;
    engine::Ref<TopBarUi> topBarUi;
    engine::Ref<PowerupRewardCollection> powerupRewardCollection;
    engine::Ref<engine::ui::Label> fortunePathLevelTxt;
    // Developer buttons, shown only in the development build.
    engine::Ref<engine::Object> debugButtons;
    // The fortune path's progress; set by the fortune path while it runs.
    static inline std::function<int()> fortunePathProgress;
    // Starts the next room once its reward was claimed; set by the decoration flow.
    static inline std::function<void()> onNewRoom;

    static constexpr float kChainPause = 1.0f;
    // What the developer buttons add before the widget shows it.
    static constexpr std::int32_t kDebugTrophies = 10;
    static constexpr std::int32_t kDebugGoldenTiles = 20;

    HomeSreenTab() { tabType = TabType::Home; }

    void OnClickPlayLevel();
    void OnClickStoreBtn();
    void OnClickCoinBank();
    void OnClickFortunePath();
    void OnClickLumoPass();
    void OnClickLuckyBonus();
    void OnClickRoomProgress();
    void OnClickGoldenTileProgress();
    void OnClickDebugAddTrophy();
    void OnClickDebugGoldenTile();

    // Starts the reward chain, or queues it behind the one that runs.
    void StartRewardChain();
    bool IsChainRunning() const { return chainRunning_; }
    // While the chain runs, its step: 0 golden tiles, 1 coins, 2 unlimited lives, 3 lotus, 4 power-ups,
    // 5 the collection chest, 6 the season pass, 7 the popup sequence; -1 before the first.
    int ChainStep() const { return chainRunning_ ? chainStep_ - 1 : -1; }

    // "Level N", with N at most the last level of the game.
    static std::string PlayButtonText(std::int32_t highestUnlockedLevel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RewardChain();
    engine::Routine RecordPlayTap();
    void RunStep(const HomeRewardStep& step, Action next);
    void EndChain();
    void ApplyQuitPenalty();
    void OnScreenChange(Window window);
    void OnPlayButtonTapped(const EventSystem::Payload& arg);
    void OnCloseStore(const EventSystem::Payload& arg);
    void OnRewardsEffectRequested(const EventSystem::Payload& arg);
    void OnTimerRestarted(const EventSystem::Payload& arg);

    bool chainRunning_ = false;
    bool chainQueued_ = false;
    int chainStep_ = 0;
    int screenChangeListener_ = 0;
    std::shared_ptr<std::function<void()>> chain_;
};

}  // namespace Quillon
