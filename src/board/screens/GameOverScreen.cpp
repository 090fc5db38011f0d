/*
 * Runs the screen shown after a won level or daily puzzle. Enabling it starts Animate, which
 * grants the rewards first and then reveals them in a chain of fades, each started by the end of
 * the one before. A level goes on to its chest progress, while a daily puzzle goes straight to the
 * home button and a completion line. Coins from the reward multiplier arrive by event and wait in
 * pendingMultiplierCoins_ until they are paid. Two flags guard against repeats: buttonsShown_ for
 * offering the buttons and leaving_ for the taps that leave the screen.
 */
#include "board/screens/GameOverScreen.h"

#include <algorithm>
#include <any>
#include <cctype>

#include "board/screens/ScreenRules.h"
#include "board/screens/ScreenServices.h"
#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "framework/content/AdressableAssetLoader.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/loading/UiLoadingScreen.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/utils/Singleton.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::QuillEventHandler;
using ScreenServices::AdPage;

namespace {
bool IsDaily() {
    return GlobalVariables::SelectedGameType == GameType::DailyPuzzle;
}
AdPage VictoryPage() {
    return IsDaily() ? AdPage::daily_victory : AdPage::level_victory;
}
void Play(const engine::Ref<engine::ui::ParticleSystem>& particles) {
    if (particles) particles->Play();
}
}  // namespace

// Read afresh on every call, so a level changed by the developer keys takes effect at once in the
// button plan and the eligibility checks.
int GameOverScreen::Level() const {
    return GlobalVariables::CurrentSelectedLevelIndex;
}

void GameOverScreen::Awake() {
    Instance = this;
}

void GameOverScreen::OnDestroy() {
    // Another screen may have put itself into Instance in its own Awake by now; clearing it
    // without this test would drop that newer one.
    if (Instance.Get() == this) Instance.Reset();
    // A multiplier reward still playing its effect is paid now, so leaving the screen never loses it.
    if (pendingMultiplierCoins_ > 0) PayMultiplierCoins();
}

void GameOverScreen::OnEnable() {
    ScreenServices::HideBannerAds();
    ScreenServices::ShowMrecAds(VictoryPage());
    if (rewardChestProgressPanel) rewardChestProgressPanel->alpha = IsDaily() ? 0.0f : 1.0f;
    // The groups must be transparent before Animate fades them to 1, or the rewards would be
    // visible before their turn.
    for (const auto& group :
         {rewardCoin, rewardCurrency, levelChestSliders, journyChestSliders, rewardTrophyCanvasGroup})
        if (group) group->alpha = 0;
    StartRoutine(Animate());
    QuillEventHandler::AddListener(EventID::EVENT_ON_REWARD_MULTIPLIER_REWARD_GRANTED,
                                   {this, &GameOverScreen::Callback_On_Reward_Multiplier_Reward_Granted}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED,
                                   {this, &GameOverScreen::Callback_OnLevelChestRewardClaimed}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED,
                                   {this, &GameOverScreen::Callback_OnFortuneChestRewardClaimed}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED,
                                   {this, &GameOverScreen::Callback_OnJourneyChestRewardClaimed}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_JOURNEY_CHEST_REWARD,
                                   {this, &GameOverScreen::CallBack_ShowJourneyChest}, 5);
    // The developer keys reach the screen as the selected object.
    if (GlobalVariables::isDevelopmentBuild) engine::ui::EventSystem::Current().SetSelected(GetObjectRef());
}

// Resets the daily multiplier count before the button chain asks for it. The level comparison is
// strict: with a minimum of 10, fortunePathObj is hidden from a highest level of 11 on, and at 10
// it is left as it was.
void GameOverScreen::Start() {
    ResetTripleRVAdsLimitOnDayChange();
    if (QuillonConfig::MINIMUM_LEVEL_FOR_FORTUNE_PATH < GlobalVariables::HighestUnlockedLevel && !IsDaily() &&
        fortunePathObj)
        fortunePathObj->alpha = 0;
    if (!ScreenServices::IsAdSdkInitialised()) ScreenServices::InitialiseAdSdk();
}

// Mirrors the registrations in OnEnable, with the same event, object and method in each pair. A
// listener added there needs its counterpart here, or it could be called while the screen is
// disabled.
void GameOverScreen::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_REWARD_MULTIPLIER_REWARD_GRANTED,
                                      {this, &GameOverScreen::Callback_On_Reward_Multiplier_Reward_Granted});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED,
                                      {this, &GameOverScreen::Callback_OnLevelChestRewardClaimed});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED,
                                      {this, &GameOverScreen::Callback_OnFortuneChestRewardClaimed});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED,
                                      {this, &GameOverScreen::Callback_OnJourneyChestRewardClaimed});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_JOURNEY_CHEST_REWARD,
                                      {this, &GameOverScreen::CallBack_ShowJourneyChest});
}

// Applies to normal play only, so other testing modes keep the customLevel they were given. The
// saved level wins over the global one, which is the fallback when there is no player data. A
// saved index of 12 sets HighestUnlockedLevel to 12 and customLevel to 11.
void GameOverScreen::CheckMode() {
    if (mode != TestingMode::NormalGameplay) return;
    int levelIndex = PlayerDataManager::instance ? PlayerDataManager::instance->playerData().levelIndex
                                                 : GlobalVariables::HighestUnlockedLevel;
    GlobalVariables::HighestUnlockedLevel = levelIndex;
    customLevel = levelIndex - 1;
}

engine::Routine GameOverScreen::Animate() {
    CheckMode();
    // Granted before the first wait, so a player who leaves during the animation already has the
    // rewards. It also sets canShowTrophy, which the chain below reads to decide on the trophy
    // step.
    GiveReward();
    if (levelNumberText)
        levelNumberText->SetText(IsDaily() ? std::string("Puzzle Complete!")
                                           : "Level " + std::to_string(Level()) + " Complete!");
    co_await engine::WaitForSeconds{waitForAnimation};
    Play(rewardCoinParticle);
    // Order of the chain: coins, build currency, trophies if earned, level chest, journey chest,
    // then UpdateUIOfPanel. Each fade takes 0.25 seconds, so after the initial wait the whole
    // chain lasts 1.25 seconds with trophies and 1 second without.
    engine::ui::Fade(rewardCoin, 1, 0.25f).OnComplete([this] {
        Play(rewardCurrencyParticle);
        engine::ui::Fade(rewardCurrency, 1, 0.25f).OnComplete([this] {
            // The rest of the chain is kept in one callable because both branches below need it:
            // after the trophy fade, or at once. It captures only this, so it can be copied into
            // the tween and outlive the enclosing callback. The chests are set up before their
            // sliders become visible.
            auto tracks = [this] {
                SetUpChestManager();
                engine::ui::Fade(levelChestSliders, 1, 0.25f).OnComplete([this] {
                    engine::ui::Fade(journyChestSliders, 1, 0.25f).OnComplete([this] { UpdateUIOfPanel(); });
                });
            };
            if (canShowTrophy) {
                Play(rewardTrophyParticle);
                engine::ui::Fade(rewardTrophyCanvasGroup, 1, 0.25f).OnComplete(tracks);
            } else {
                tracks();
            }
        });
    });
}

void GameOverScreen::GiveReward() {
    if (auto resources = PlayerResourceManager::Instance) {
        // Has to be a named local: it then lives until both amounts are added, whereas an unnamed
        // temporary would be destroyed at the end of its own statement.
        PlayerDataManager::HeldSaves together;
        resources->AddCoins(QuillonConfig::WIN_REWARD_COIN_COUNT);
        resources->AddBuildCurrency(QuillonConfig::WIN_REWARD_BUILD_CURRENCY_COUNT);
    }
    if (coinRewardTxt) coinRewardTxt->SetText(std::to_string(QuillonConfig::WIN_REWARD_COIN_COUNT));
    if (buildCurrencyRewardTxt)
        buildCurrencyRewardTxt->SetText(std::to_string(QuillonConfig::WIN_REWARD_BUILD_CURRENCY_COUNT));
    // Below the trophy level nothing is stored and the rewards are placed without a trophy. The
    // threshold level itself already earns trophies, their number depending on the attempts used.
    if (Level() < QuillonConfig::TROPHY_REWARD_LEVEL) {
        canShowTrophy = false;
        PlaceRewards(*this, false);
        return;
    }
    int trophies = ScreenRules::TrophiesForAttempt(ScreenServices::GetNoOfAttempts());
    if (auto storage = StorageManager::Instance()) storage->AddCollectedTrophy(trophies);
    if (trophyRewardTxt) trophyRewardTxt->SetText(std::to_string(trophies));
    canShowTrophy = true;
    PlaceRewards(*this, true);
}

void GameOverScreen::UpdateUIOfPanel() {
    // Only levels have chest progress to play. A daily puzzle skips it and places the end buttons
    // with continue off and home on.
    if (!IsDaily()) {
        StartRoutine(SetupSlidersProgressForLevelChest());
        return;
    }
    PlaceEndButtons(*this, false, true);
    ShowHomeButton();
    ShowDailyPuzzleCompletedTxt();
}

void GameOverScreen::ShowButtons() {
    // The chain reaches its end once; a late chest answer does not offer the buttons again.
    if (buttonsShown_) return;
    buttonsShown_ = true;
    if (fortunePathObj) fortunePathObj->alpha = 0;
    // The player gets either the rating prompt or an interstitial here, not both. The buttons
    // follow half a second later.
    if (ScreenServices::CheckForRateUsPromptEligibility())
        ScreenServices::ShowRateUsPrompt();
    else
        ScreenServices::ShowInterstitial(VictoryPage());
    QuillonUtils::DelayedCallback(Owner(), 0.5, [this] { ButtonStep(); });
}

void GameOverScreen::ButtonStep() {
    ++buttonSteps_;
    // The plan decides from game type and level which buttons appear. They are placed before any
    // of them is scaled up, so each grows at its final position.
    auto plan = ScreenRules::PlanButtons(GlobalVariables::SelectedGameType, Level());
    PlaceEndButtons(*this, plan.showContinue, plan.showHome);
    if (plan.showContinue) {
        if (contiueButton) {
            // The callback holds its own reference to the button, so it does not need the screen.
            // The button pops in to full size and then pulses between 1.0 and 1.1 without end, one
            // second each way.
            auto button = contiueButton;
            engine::tween::Scale(button, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([button] {
                engine::tween::Scale(button, 1.1f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
            });
        }
        Play(continueButtonParticle);
        SetupRewardMultiplierBasedOnTheRegionAndUserType();
    }
    if (plan.showHome) {
        // ShowHomeButton adds a 0.2 second callback and a 0.2 second tween delay of its own. The
        // button therefore starts to grow after about 0.4 seconds, or 3.4 when delayed, and needs
        // 0.3 more to reach full size.
        if (plan.delayHome)
            Invoke([this] { ShowHomeButton(); }, 3.0f);
        else
            ShowHomeButton();
    }
}

bool GameOverScreen::CanDelayToShowHomeButton() const {
    return ScreenRules::CanDelayToShowHomeButton(Level());
}

void GameOverScreen::ShowHomeButton() {
    QuillonUtils::DelayedCallback(Owner(), 0.2, [this] {
        if (homebutton) engine::tween::Scale(homebutton, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetDelay(0.2f);
    });
}

void GameOverScreen::ShowDailyPuzzleCompletedTxt() {
    QuillonUtils::DelayedCallback(Owner(), 0.3, [this] {
        auto date = ScreenServices::DailyPuzzleDate();
        if (dailyPuzzleCompletedTxt)
            engine::ui::TypeText(dailyPuzzleCompletedTxt, ScreenRules::DailyPuzzleCompletedLine(date.month, date.day),
                                 0.5f, false);
    });
}

bool GameOverScreen::CheckForEligibilityCriteriaToShowRewardMultiplierButton() const {
    return ScreenRules::MultiplierEligible(
        Level(), GlobalVariables::GetRVRewardMultiplierData().minimumLevelForRewardMultiplier);
}

// The limit is exclusive: with a maximum of 3, used counts 0 to 2 pass and 3 is refused. A count
// that was never stored reads as 0.
bool GameOverScreen::CheckForTripleRVAvailability() const {
    return PlayerPrefWrapper::GetPlayerPrefsInt(Key::triple_reward_rv_ads_used_count, 0) <
           QuillonConfig::MAXIMUM_TRIPLE_REWARDS_CAN_USE_PER_DAY;
}

// Adds the multiplier button at most once it is known that none is loaded, the level is eligible
// and the daily allowance is not used up. The home button is required because its parent becomes
// the new button's parent.
void GameOverScreen::SetupRewardMultiplierBasedOnTheRegionAndUserType() {
    if (isRewardButtonInstantiated || !CheckForEligibilityCriteriaToShowRewardMultiplierButton() ||
        !CheckForTripleRVAvailability())
        return;
    QuillonUtils::Log("Reward multiplier for country " + GlobalVariables::userCountry);
    auto loader = Addressable::AdressableAssetLoader::Instance;
    if (!loader || !homebutton) {
        QuillonUtils::Log("Reward multiplier button could not be loaded");
        return;
    }
    auto self = engine::Ref<GameOverScreen>(this);
    loader->Instantiate("RewardMultiplierButton", homebutton->Parent(), false,
                        [self](engine::Ref<engine::Object> instance) {
                            if (!instance) {
                                QuillonUtils::Log("Reward multiplier button could not be loaded");
                                return;
                            }
                            // Loading ends later, when the screen may be gone, so the reference is
                            // tested before use. The plan is worked out again at that moment, so
                            // the placement fits the current level.
                            if (!self) return;
                            self->isRewardButtonInstantiated = true;
                            auto plan = ScreenRules::PlanButtons(GlobalVariables::SelectedGameType, self->Level());
                            PlaceRewardMultiplier(*self, instance, plan.showHome);
                        });
}

void GameOverScreen::Callback_On_Reward_Multiplier_Reward_Granted(const EventSystem::Payload& arg) {
    ShowRewardGrantedEffect(arg);
}

void GameOverScreen::ShowRewardGrantedEffect(const EventSystem::Payload& payload) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds anything
    // but exactly an int. Such payloads, and amounts of zero or less, are ignored before any state
    // changes.
    const int* boxed = std::any_cast<int>(&payload);
    if (!boxed || *boxed <= 0) return;
    int reward = *boxed;
    // Adds rather than assigns, so a second grant within the one second delay is not lost. With
    // grants of 40 and 60, the first delayed call pays 100 and the second finds nothing left.
    pendingMultiplierCoins_ += reward;
    if (buttonsBlocker) buttonsBlocker->SetActive(true);
    if (rewardCoinImage) rewardCoinImage->SetAlpha(0);
    if (animatedRewardCoin) animatedRewardCoin->SetActive(true);
    QuillonUtils::DelayedCallback(Owner(), 1.0, [this, reward] {
        Play(rewardCoinMultiplierParticle);
        if (rewardCoinImage) rewardCoinImage->SetAlpha(1);
        if (animatedRewardCoin) animatedRewardCoin->SetActive(false);
        if (coinRewardTxt) {
            auto label = coinRewardTxt->GetObjectRef();
            // Payment does not wait for these tweens. The coins are paid 1 second after the grant,
            // the label shows the new total at about 1.8 seconds, and the blocker lifts at about
            // 2.6, once the label is back to normal size.
            engine::tween::Scale(label, 1.5f, 0.8f).OnComplete([this, label, reward] {
                coinRewardTxt->SetText(std::to_string(QuillonConfig::WIN_REWARD_COIN_COUNT + reward));
                engine::tween::Scale(label, 1.0f, 0.8f).OnComplete([this] {
                    if (buttonsBlocker) buttonsBlocker->SetActive(false);
                });
            });
        }
        PayMultiplierCoins();
    });
}

void GameOverScreen::PayMultiplierCoins() {
    int coins = pendingMultiplierCoins_;
    // Cleared before paying, so that the delayed callback and OnDestroy can both call this and the
    // same coins are paid once.
    pendingMultiplierCoins_ = 0;
    if (coins <= 0) return;
    if (PlayerResourceManager::Instance) PlayerResourceManager::Instance->AddCoins(coins);
    ScreenServices::UpdateCoins("triple_reward", coins, false);
}

void GameOverScreen::ResetTripleRVAdsLimitOnDayChange() {
    std::string today = ScreenRules::TodayText();
    // Any difference between the dates counts as a new day, including a device clock set back. The
    // count is cleared before the date is stored: if the app stops in between, the next start
    // simply clears it again.
    if (today == PlayerPrefWrapper::GetPlayerPrefsString(Key::triple_rv_ads_reset_date, "")) return;
    PlayerPrefWrapper::SetPlayerPrefsInt(Key::triple_reward_rv_ads_used_count, 0);
    PlayerPrefWrapper::SetPlayerPrefsAsString(Key::triple_rv_ads_reset_date, today);
}

void GameOverScreen::OnClickContinueBtn() {
    // leaving_ is shared with the home button, so the first tap on either one wins and a second
    // screen change cannot be started from the other.
    if (leaving_) return;
    leaving_ = true;
    ScreenServices::HideMrecAds();
    if (UiLoadingScreen::Instance) UiLoadingScreen::Instance->ShowLoading(0.25f, UiLoadingScreen::LoadingState::None);
    HandleContinue();
    ScreenServices::HideBannerAds();
}

void GameOverScreen::HandleContinue() {
    // The loading screen raised by the tap stays up until the screen change reports completion,
    // which covers the switch between the two screens.
    StartRoutine(DelayedChangeScreen(Window::Gameplay, ScreenType::Replace, false, [] {
        if (UiLoadingScreen::Instance) UiLoadingScreen::Instance->HideLoadingScreen();
    }));
}

void GameOverScreen::OnClickHomeBtn() {
    if (leaving_) return;
    leaving_ = true;
    ScreenServices::HideMrecAds();
    ScreenServices::HideBannerAds();
    // A daily player who already watched a rewarded video for extra time is spared the
    // interstitial on the way home.
    if (IsDaily() && !GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime)
        ScreenServices::ShowInterstitial(AdPage::daily_defeat);
    if (UiLoadingScreen::Instance) UiLoadingScreen::Instance->ShowLoading(0.1f, UiLoadingScreen::LoadingState::None);
    StartRoutine(DelayedChangeScreen(Window::MainNavigation, ScreenType::Replace, false, [] {
        if (UiLoadingScreen::Instance) UiLoadingScreen::Instance->HideLoadingScreen();
    }));
    if (GlobalVariables::HighestUnlockedLevel > 5) ScreenServices::Record("RecordDashboardOpen", {"dashboard_open"});
}

// The parameters are taken by value because the routine resumes after its wait, when the caller's
// temporaries are gone. The copies in the coroutine frame keep the completion callback valid until
// then.
engine::Routine GameOverScreen::DelayedChangeScreen(Window window, ScreenType screenType, bool enableDelay,
                                                    std::function<void()> onCompleted) {
    co_await engine::WaitForSeconds{0.2f};
    if (ScreenManager::Instance) ScreenManager::Instance->ChangeScreen(window, screenType, enableDelay, onCompleted);
}

engine::Routine GameOverScreen::DelayedContinueNextLevel() {
    co_await engine::WaitForSeconds{0.2f};
    if (ScreenManager::Instance) ScreenManager::Instance->ChangeScreen(Window::Gameplay, ScreenType::Replace);
    ScreenServices::ContinueNextLevel();
}

void GameOverScreen::ResetOneLife() {
    if (auto lives = LivesManager::Instance()) lives->refillOneLife();
}

void GameOverScreen::OnKey(const engine::ui::KeyEvent& event) {
    if (event.key.size() == 1) OnDevKeyReleased(event.key);
}

void GameOverScreen::OnDevKeyReleased(const std::string& key) {
    // Checks the build and the key length itself, so it is inert in release builds even when
    // called without OnKey.
    if (!GlobalVariables::isDevelopmentBuild || key.size() != 1) return;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (letter == 'A' || letter == 'B') {
        // From level 12, A leads to 13 and B to 17. The change is written to the global index, so
        // it also outlasts this screen.
        GlobalVariables::CurrentSelectedLevelIndex += letter == 'A' ? 1 : 5;
        QuillonUtils::Log("GlobalVariables.CurrentSelectedLevelIndex " +
                          std::to_string(GlobalVariables::CurrentSelectedLevelIndex));
    } else if (letter == 'C') {
        customLevel = GlobalVariables::CurrentSelectedLevelIndex;
        UpdateUIOfPanel();
    }
}

}  // namespace Quillon
