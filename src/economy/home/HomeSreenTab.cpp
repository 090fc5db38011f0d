/*
 * Runs the Home page: its buttons open windows or move to another page, and its reward chain plays
 * earned rewards one after another. Start, the closing store and the rewards-effect event all ask
 * for a chain through StartRewardChain, which lets one run at a time. RewardChain blocks the
 * screen and walks numbered steps, each reaching the next through a completion, until EndChain
 * unblocks it. Listeners live from OnEnable to OnDisable, which also drops a running chain. Play
 * taps are guarded by GlobalVariables::isPlayButtonTapped, which OnScreenChange clears.
 */
#include "economy/home/HomeSreenTab.h"

#include "economy/home/HomeServices.h"
#include "economy/home/MainNavigationScreen.h"
#include "economy/home/NavigationHandler.h"
#include "economy/home/PowerupRewardCollection.h"
#include "economy/home/ScreenTransition.h"
#include "economy/home/TopBarUi.h"
#include "economy/popups/CommonInfoPopup.h"
#include "economy/resources/LivesManager.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/timers/TimerData.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

#include <any>
#include <exception>
#include <memory>

namespace Quillon {

using EventSystem::Callback;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;
using Key = PlayerPrefWrapper::PlayerPrefKeys;

namespace {
void Open(Window window, ScreenType type, std::function<void()> onComplete = {}) {
    if (ScreenManager::Instance) ScreenManager::Instance->ChangeScreen(window, type, false, std::move(onComplete));
}

// Wraps a step's completion so that only its first call counts.
std::function<void()> Once(std::function<void()> next) {
    // The flag is shared because std::function can be copied, and all copies of one completion
    // must count as one. It is set before next() runs, so a call that comes back from inside
    // next() is ignored too. A second call let through would advance the chain twice and skip a
    // reward.
    auto called = std::make_shared<bool>(false);
    return [called, next = std::move(next)] {
        if (*called) return;
        *called = true;
        next();
    };
}
}  // namespace

std::string HomeSreenTab::PlayButtonText(std::int32_t highestUnlockedLevel) {
    // Caps the number at the last level: if that were 100, a player who has unlocked 101 would
    // still read "Level 100".
    std::int32_t shown = highestUnlockedLevel > QuillonConfig::LAST_LEVEL_IN_GAME ? QuillonConfig::LAST_LEVEL_IN_GAME
                                                                                  : highestUnlockedLevel;
    return "Level " + std::to_string(shown);
}

void HomeSreenTab::Awake() {
    // The latest page to awake takes the slot over. That is why OnDestroy compares first: an older
    // page going away must not clear a newer one.
    Instance = this;
    if (debugButtons) debugButtons->SetActive(GlobalVariables::isDevelopmentBuild);
}

void HomeSreenTab::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void HomeSreenTab::OnEnable() {
    NavigationTab::OnEnable();
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::main_menu_session_counter,
                                         PlayerPrefWrapper::GetPlayerPrefsInt(Key::main_menu_session_counter, 0) + 1);
    ApplyQuitPenalty();
    screenChangeListener_ = ScreenManager::OnScreenChange.Add([this](Window window) { OnScreenChange(window); }, this);
    // Each listener added here is removed in OnDisable with the same event and method. A new one
    // needs both halves, or it would still be called while the page is disabled.
    QuillEventHandler::AddListener(EventID::EVENT_ON_PLAY_BUTTON_TAPPED,
                                   Callback(this, &HomeSreenTab::OnPlayButtonTapped));
    QuillEventHandler::AddListener(EventID::EVENT_ON_CLOSE_STORE, Callback(this, &HomeSreenTab::OnCloseStore));
    QuillEventHandler::AddListener(EventID::EVENT_ON_DASHBOARD_REWARDS_EFFECT_REQUESTED,
                                   Callback(this, &HomeSreenTab::OnRewardsEffectRequested));
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_RESTARTED, Callback(this, &HomeSreenTab::OnTimerRestarted));
}

void HomeSreenTab::OnDisable() {
    NavigationTab::OnDisable();
    // Zero stands for no listener, so a repeated disable removes nothing.
    if (screenChangeListener_) ScreenManager::OnScreenChange.Remove(screenChangeListener_);
    screenChangeListener_ = 0;
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_PLAY_BUTTON_TAPPED,
                                      Callback(this, &HomeSreenTab::OnPlayButtonTapped));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_CLOSE_STORE, Callback(this, &HomeSreenTab::OnCloseStore));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_DASHBOARD_REWARDS_EFFECT_REQUESTED,
                                      Callback(this, &HomeSreenTab::OnRewardsEffectRequested));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMER_RESTARTED,
                                      Callback(this, &HomeSreenTab::OnTimerRestarted));
    // A chain cut short by the page going away lifts its blocker.
    if (chainRunning_) {
        // Also turns late completions into no-ops: the function they point to weakly is gone or,
        // if it is still running, stops at its chainRunning_ test. A queued request is dropped
        // with the chain.
        chainRunning_ = false;
        chainQueued_ = false;
        chain_.reset();
        auto screen = MainNavigationScreen::Instance;
        if (screen && screen->screenBlocker) screen->screenBlocker->SetActive(false);
    }
}

void HomeSreenTab::Start() {
    if (playButtonTxt) playButtonTxt->SetText(PlayButtonText(GlobalVariables::HighestUnlockedLevel));
    StartRewardChain();
    // The label keeps its text below the minimum level and while no progress source is set.
    if (fortunePathLevelTxt && GlobalVariables::HighestUnlockedLevel >= QuillonConfig::MINIMUM_LEVEL_FOR_FORTUNE_PATH &&
        fortunePathProgress)
        fortunePathLevelTxt->SetText(std::to_string(fortunePathProgress()));
}

void HomeSreenTab::ApplyQuitPenalty() {
    // The saved flag marks a match the player left. It is cleared below, so one exit is charged
    // once, however often the page is enabled.
    if (!PlayerPrefWrapper::GetPlayerPrefsBool(Key::is_player_exited_previous_match, false)) return;
    if (GlobalVariables::SelectedGameType == GameType::LevelMatch)
        if (auto lives = LivesManager::Instance()) lives->looseOneLife();
    HomeServices::UpdateLives("level_lost", -1, true);
    PlayerPrefWrapper::SetPlayerPrefsBool(Key::is_player_exited_previous_match, false);
    QuillonUtils::Log("Deducted Life for exiting game on last match");
}

void HomeSreenTab::OnScreenChange(Window window) {
    // Makes the play button work again once home or one of these two popups is reported. This also
    // covers the out-of-lives path of OnClickPlayLevel, which leaves the flag set.
    if (window == Window::MainNavigation || window == Window::CommonInfoPopup || window == Window::FortunePathPopup)
        GlobalVariables::isPlayButtonTapped = false;
}

// --- Buttons ---

engine::Routine HomeSreenTab::RecordPlayTap() {
    // A tap can come before the player data has loaded; the event waits for it while the level
    // opens without delay.
    co_await engine::Until([] { return PlayerDataManager::m_isPlayerDataLoaded; });
    HomeServices::RecordPlayButtonTap();
}

void HomeSreenTab::OnClickPlayLevel() {
    // Swallows a second tap while the first is still opening a window.
    if (GlobalVariables::isPlayButtonTapped) return;
    // The play event and the golden-tile popup also lead here, possibly while the page is
    // inactive; no routine is started then and the tap goes unrecorded.
    if (GetObject().ActiveInHierarchy()) StartRoutine(RecordPlayTap());
    GlobalVariables::isPlayButtonTapped = true;
    auto lives = LivesManager::Instance();
    // A missing lives manager counts as having lives, so the level still opens.
    if (!lives || lives->canPlay()) {
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        // A level window that cannot be opened leaves the player home, with the button working again.
        if (auto transition = ScreenTransition::Ensure())
            transition->OpenScreen(Window::Gameplay, [] { GlobalVariables::isPlayButtonTapped = false; });
        return;
    }
    Open(Window::OutOfLivesPopup, ScreenType::Additive);
    HomeServices::RecordOutResourcesPopUp("out_of_life", "trigger");
}

void HomeSreenTab::OnClickStoreBtn() {
    HomeServices::RecordOnStoreClick("coin_store_click");
    Open(Window::StorePopup, ScreenType::Additive);
}

void HomeSreenTab::OnClickCoinBank() {
    HomeServices::RecordOnBankClick();
    Open(Window::CoinBankPopup, ScreenType::Additive);
}

void HomeSreenTab::OnClickFortunePath() {
    HomeServices::RecordFortunePathClick();
    Open(Window::FortunePathPopup, ScreenType::Additive);
}

void HomeSreenTab::OnClickLumoPass() {
    HomeServices::RecordLumoPassOpen();
    Open(Window::LumoPassScreen, ScreenType::Replace);
}

void HomeSreenTab::OnClickLuckyBonus() {
    Open(Window::LuckyBonusScreen, ScreenType::Replace);
    HomeServices::RecordLuckyBonusClick(GlobalVariables::HighestUnlockedLevel);
}

void HomeSreenTab::OnClickRoomProgress() {
    // Read before the scroll, so the decision below rests on the value at the moment of the tap.
    int claimed = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::room_reward_claimed, 0);
    if (NavigationHandler::Instance) NavigationHandler::Instance->ScrollNavigationTo(TabType::CustomizePlace);
    if (claimed == 0) return;
    // The rooms feature clears the claimed chest only when a next room exists, in the same step as it
    // moves there, so that neither the last room nor a kill in between lets that chest pay twice.
    if (onNewRoom) {
        onNewRoom();
        return;
    }
    // With no rooms feature attached, the claimed mark is cleared here.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::room_reward_claimed, 0);
}

void HomeSreenTab::OnClickGoldenTileProgress() {
    auto self = engine::Ref<HomeSreenTab>(this);
    // The text is set in the completion because the popup's Instance is looked up after the window
    // has opened. The popup may outlive this page, so its button tests the reference before it
    // starts a level.
    Open(Window::CommonInfoPopup, ScreenType::Additive, [self] {
        if (!CommonInfoPopup::Instance) return;
        CommonInfoPopup::Instance->SetPopup(
            "Spotted a Rare Golden tile in levels? Collect them and add SHINE in your life!",
            CommonInfoPopupType::GoldenTileInfoPopup,
            [self] {
                if (self) self->OnClickPlayLevel();
            },
            "Level " + std::to_string(GlobalVariables::HighestUnlockedLevel));
    });
}

void HomeSreenTab::OnClickDebugAddTrophy() {
    if (auto storage = StorageManager::Instance()) storage->AddCollectedTrophy(kDebugTrophies);
    // Plays the step on its own, outside the chain: the empty completion leads to no further step,
    // and the screen is not blocked.
    RunStep(lumoPassMenu, [] {});
}

void HomeSreenTab::OnClickDebugGoldenTile() {
    if (auto storage = StorageManager::Instance()) storage->AddCollectedGoldenTile(kDebugGoldenTiles);
    RunStep(goldenTileCollectionView, [] {});
}

// --- Events ---

void HomeSreenTab::OnPlayButtonTapped(const EventSystem::Payload& /*arg*/) {
    OnClickPlayLevel();
}

void HomeSreenTab::OnCloseStore(const EventSystem::Payload& /*arg*/) {
    StartRewardChain();
}

void HomeSreenTab::OnRewardsEffectRequested(const EventSystem::Payload& /*arg*/) {
    StartRewardChain();
}

void HomeSreenTab::OnTimerRestarted(const EventSystem::Payload& arg) {
    // Set for any restart, whatever the payload holds. The pointer form of any_cast gives null on
    // another type instead of throwing, so a payload without a readable timer type just leaves the
    // label alone.
    GlobalVariables::IsTaskTimerRestarted = true;
    const auto* table = std::any_cast<PayloadTable>(&arg);
    if (!table) return;
    auto found = table->find("timerTaskType");
    if (found == table->end()) return;
    const auto* type = std::any_cast<TimerType>(&found->second);
    if (type && *type == TimerType::FortunePath && fortunePathLevelTxt) fortunePathLevelTxt->SetText("0");
}

// --- The reward chain ---

void HomeSreenTab::StartRewardChain() {
    // Requests during a run collapse into one: three of them still lead to a single further chain,
    // started by EndChain, which picks up rewards that came in meanwhile.
    if (chainRunning_) {
        chainQueued_ = true;
        return;
    }
    // A request made while the page is inactive is dropped, not queued.
    if (!GetObject().ActiveInHierarchy()) return;
    // Set before the routine starts, so that a request arriving during the opening pause is queued
    // instead of starting a second chain.
    chainRunning_ = true;
    StartRoutine(RewardChain());
}

void HomeSreenTab::RunStep(const HomeRewardStep& step, Action next) {
    // A step without an action or a visible widget completes at once. Calling next() here is
    // essential: without it the chain would stop and the screen stay blocked.
    if (!step.run || !step.widget || !step.widget->ActiveInHierarchy()) {
        next();
        return;
    }
    step.run(next);
}

engine::Routine HomeSreenTab::RewardChain() {
    // Blocked before the pause, so no tap gets in between the request and the first reward.
    if (auto screen = MainNavigationScreen::Instance) screen->BlockScreen();
    co_await engine::WaitForSeconds{kChainPause};
    auto self = engine::Ref<HomeSreenTab>(this);
    chainStep_ = 0;
    // Each step hands the next one a completion that counts once, and only while the page lives.
    chain_ = std::make_shared<std::function<void()>>();
    // The function refers to itself weakly; a strong reference would form a cycle and keep it
    // alive for good. Completions hold the same weak pointer, so one that arrives after EndChain
    // does nothing, even if a new chain has begun.
    std::weak_ptr<std::function<void()>> weak = chain_;
    *chain_ = [self, weak] {
        if (!self || !self->chainRunning_) return;
        HomeSreenTab& tab = *self;
        // Advanced before the step runs, because a step with nothing to show calls next() at once
        // and must find the following number. Steps 0 to 6 play rewards and 7 reaches the default
        // case, which ends the chain.
        int step = tab.chainStep_++;
        auto next = Once([weak] {
            if (auto run = weak.lock()) (*run)();
        });
        switch (step) {
            // When steps complete at once, the later ones run nested inside this call, so the
            // catch covers their exceptions too. Ending the chain there keeps an exception from
            // leaving the screen blocked.
            case 0: try { tab.RunStep(tab.goldenTileCollectionView, next);
                } catch (const std::exception& error) {
                    QuillonUtils::LogError(std::string("Exception, unblocking screen ") + error.what());
                    tab.EndChain();
                }
                return;
            case 1:
                if (tab.topBarUi)
                    tab.topBarUi->MoveCoinsToHUD(next);
                else
                    next();
                return;
            case 2:
                QuillonUtils::Log("after rewards we show daily 1");
                if (tab.topBarUi)
                    tab.topBarUi->MoveLivesToHUD(next);
                else
                    next();
                return;
            case 3:
                if (tab.topBarUi)
                    tab.topBarUi->MoveBuildCurrencyToHUD(next);
                else
                    next();
                return;
            case 4:
                if (tab.powerupRewardCollection)
                    tab.powerupRewardCollection->MovePowerupsToLevel(next);
                else
                    next();
                return;
            case 5: tab.RunStep(tab.collectionRewardCollection, next); return;
            case 6: tab.RunStep(tab.lumoPassMenu, next); return;
            default: {
                // Popups are offered only if the player is still on the home window. The request
                // goes out before EndChain, thus while the screen is still blocked.
                auto manager = ScreenManager::Instance;
                if (manager && manager->GetCurrentScreen() == Window::MainNavigation)
                    QuillEventHandler::TriggerEvent(EventID::EVENT_REQUEST_POPUP_SEQUENCE);
                tab.EndChain();
                return;
            }
        }
    };
    // Holds a second reference during the call: EndChain may reset chain_ while this very function
    // is running, which would otherwise destroy it midway.
    auto first = chain_;
    (*first)();
}

void HomeSreenTab::EndChain() {
    // Cleared before the queue is looked at, since StartRewardChain would otherwise see a running
    // chain and queue the request again.
    chainRunning_ = false;
    chain_.reset();
    if (auto screen = MainNavigationScreen::Instance) screen->UnblockScreen();
    if (chainQueued_) {
        // Reset before the restart, so that one queued request leads to one more chain and not to
        // an endless series.
        chainQueued_ = false;
        StartRewardChain();
    }
}

}  // namespace Quillon
