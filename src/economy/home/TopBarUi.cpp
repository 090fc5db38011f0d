/*
 * Keeps the top bar's lives, coins and lotus up to date and brings pending rewards into them.
 * OnEnable subscribes to the managers and to game events, and OnDisable undoes it. A change of
 * lives passes through ApplyLivesDisplay, which starts or stops a one-second ticker; the ticker
 * and the direct calls both write through RefreshLivesTexts. A reward takes the path of a Move
 * method, FlyIn, the animator and Pulse, and its amount is settled after the pulse, just before
 * the caller's completion runs.
 */
#include "economy/home/TopBarUi.h"

#include "economy/popups/CommonInfoPopup.h"
#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/time/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"

#include <any>
#include <charconv>

namespace Quillon {

using EventSystem::Callback;
using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

namespace {
constexpr std::string_view kInfinity = "\xE2\x88\x9E";  // the lives manager's unlimited-lives message

engine::Ref<LivesManager> Lives() {
    return LivesManager::Instance();
}

// Without a window manager nothing opens and onComplete does not run.
void Open(Window window, std::function<void()> onComplete = {}) {
    if (ScreenManager::Instance)
        ScreenManager::Instance->ChangeScreen(window, ScreenType::Additive, false, std::move(onComplete));
}

// Refreshes before it waits, so the texts are right as soon as it starts. It has no end of its own
// and holds a plain pointer to the bar, so it must be stopped through StopLivesTimer, as OnDisable
// does.
engine::Routine LivesTicker(TopBarUi* bar, void (*refresh)(TopBarUi*)) {
    while (true) {
        refresh(bar);
        co_await engine::WaitForSeconds{1.0f};
    }
}
}  // namespace

std::string TopBarUi::GroupThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: for 1234567 that is with 6 and with 3 left, giving 1,234,567. The sign is kept
        // out of the count, so -123 gets no comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

// Reads a counter's text back into a number, so \"1,250\" becomes 1250. The whole text has to be a
// number that fits an int; empty text, \"12a\" or a larger value gives 0.
int TopBarUi::ShownNumber(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

void TopBarUi::Awake() {
    if (resourcePanel) resourcePanel->SetActive(showResources);
    if (settingPanel) settingPanel->SetActive(showSetting);
    if (levelProgressBar) {
        // Fills in what was not assigned: the first child serves as the fill object, and its Image
        // as the bar to fill.
        if (!levelProgressBarChild && levelProgressBar->ChildCount() > 0)
            levelProgressBarChild = levelProgressBar->Child(0);
        if (levelProgressBarChild && !progressBar) progressBar = levelProgressBarChild->Get<engine::ui::Image>();
        levelProgressBar->SetActive(showProgressBar);
    }
}

void TopBarUi::OnEnable() {
    auto lives = Lives();
    std::string message = lives ? lives->getCurrentLivesMsg() : std::string();
    // A null pointer stands for a missing lives manager, which is different from an empty message.
    ApplyLivesDisplay(lives ? &message : nullptr);
    // The token is kept so that OnDisable can remove exactly this subscription; the same goes for
    // the store callback.
    livesToken_ = LivesManager::onLivesChanged.Add([self = engine::Ref<TopBarUi>(this)](const std::string& msg) {
        if (self) self->OnLivesChanged(msg);
    });
    storeToken_ = PlayerResourceManager::onStoreGiveCallback.Add([self = engine::Ref<TopBarUi>(this)] {
        if (self) self->OnStoreGive();
    });
    // The counters show GetNonCollectedBalance. What still waits for its fly-in is read
    // separately, through GetCollectedBalance in the Move methods.
    if (coinCount)
        coinCount->SetText(
            GroupThousands(PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::COINS_ITEM_ID)));
    if (buildCurrencyCount)
        buildCurrencyCount->SetText(std::to_string(
            PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID)));
    // Needed even after ApplyLivesDisplay: with full lives that call stops the ticker and writes
    // no text.
    RefreshLivesTexts();
    // Each listener added here needs its counterpart in OnDisable, with the same event and method,
    // or it would be added again on the next enable.
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED, Callback(this, &TopBarUi::OnLevelStarted));
    QuillEventHandler::AddListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                   Callback(this, &TopBarUi::OnSubLevelCompleted));
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_COMPLETED, Callback(this, &TopBarUi::OnLevelCompleted));
    QuillEventHandler::AddListener(EventID::EVENT_SHOW_TOPBAR, Callback(this, &TopBarUi::OnShowTopBar));
    QuillEventHandler::AddListener(EventID::EVENT_HIDE_TOPBAR, Callback(this, &TopBarUi::OnHideTopBar));
    QuillEventHandler::AddListener(EventID::EVENT_SHOW_TOPBAR_INSTANT, Callback(this, &TopBarUi::OnShowTopBarInstant));
    QuillEventHandler::AddListener(EventID::EVENT_HIDE_TOPBAR_INSTANT, Callback(this, &TopBarUi::OnHideTopBarInstant));
    QuillEventHandler::AddListener(EventID::EVENT_ANIMATE_LOTUSDEDUCT_FOR_DECOR,
                                   Callback(this, &TopBarUi::OnLotusDeductForDecor));
    // Wherever the panel stands at this moment is the place OnShowTopBar slides it back to.
    if (topBarPanel) topBarInitialPos = topBarPanel->Rect().WorldPosition();
}

void TopBarUi::OnDisable() {
    LivesManager::onLivesChanged.Remove(livesToken_);
    PlayerResourceManager::onStoreGiveCallback.Remove(storeToken_);
    // The ticker uses the bar through a plain pointer, so it must not outlast the enabled state.
    StopLivesTimer();
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED, Callback(this, &TopBarUi::OnLevelStarted));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                      Callback(this, &TopBarUi::OnSubLevelCompleted));
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED, Callback(this, &TopBarUi::OnLevelCompleted));
    QuillEventHandler::RemoveListener(EventID::EVENT_SHOW_TOPBAR, Callback(this, &TopBarUi::OnShowTopBar));
    QuillEventHandler::RemoveListener(EventID::EVENT_HIDE_TOPBAR, Callback(this, &TopBarUi::OnHideTopBar));
    QuillEventHandler::RemoveListener(EventID::EVENT_SHOW_TOPBAR_INSTANT,
                                      Callback(this, &TopBarUi::OnShowTopBarInstant));
    QuillEventHandler::RemoveListener(EventID::EVENT_HIDE_TOPBAR_INSTANT,
                                      Callback(this, &TopBarUi::OnHideTopBarInstant));
    QuillEventHandler::RemoveListener(EventID::EVENT_ANIMATE_LOTUSDEDUCT_FOR_DECOR,
                                      Callback(this, &TopBarUi::OnLotusDeductForDecor));
}

// The daily puzzle does without level progress, whatever showProgressBar said in Awake.
void TopBarUi::Start() {
    if (GlobalVariables::SelectedGameType == GameType::DailyPuzzle) {
        if (levelProgressBar) levelProgressBar->SetActive(false);
        if (levelProgressBarChild) levelProgressBarChild->SetActive(false);
    }
}

// --- Lives ---

std::string TopBarUi::LivesText() {
    auto lives = Lives();
    bool unlimited = lives && lives->isUnlimitedLives();
    // Forming the text also restyles the heart, so picture and number change together. While lives
    // are unlimited, the number on the heart is hidden.
    if (lifeImage) lifeImage->picture = unlimited ? lifeInfinitySprite : lifeNormalSprite;
    if (currentLifeText) currentLifeText->GetObject().SetActive(!unlimited);
    if (unlimited) return std::string(kInfinity);
    return lives ? std::to_string(lives->getCurrentLives()) : std::string("0");
}

void TopBarUi::RefreshLivesTexts() {
    auto lives = Lives();
    std::string text = LivesText();
    if (currentLifeText) currentLifeText->SetText(text);
    // Without a lives manager the timer text stays as it was, while the count falls back to 0.
    if (lifeTimerText && lives) lifeTimerText->SetText(lives->getTimeLeftMsg());
}

void TopBarUi::ApplyLivesDisplay(const std::string* message) {
    std::string shown = message ? *message : std::string();
    QuillonUtils::Log(
        fmt::format("currentEnergyCount - {} -LMConfig.BASIC_LIFE_SLOTS - {}", shown, LMConfig::TOTAL_LIFE_SLOTS));
    // With five slots, \"5\" is a full count and stops the ticker, while \"4\" starts it. A null
    // message also starts it.
    if (message && (*message == kInfinity || *message == std::to_string(LMConfig::TOTAL_LIFE_SLOTS))) {
        QuillonUtils::Log("Energy Full Reached - " + shown);
        auto lives = Lives();
        // The manager has the last word: while lives are unlimited the ticker keeps running,
        // because the remaining time still has to count down on screen.
        if (!(lives && lives->isUnlimitedLives())) {
            QuillonUtils::LogWarning("TopBarUI, Hide EnergyTimer");
            StopLivesTimer();
        } else
            StartLivesTimer();
    } else {
        QuillonUtils::Log("Energy Not Full - " + shown);
        StartLivesTimer();
    }
}

void TopBarUi::StartLivesTimer() {
    QuillonUtils::LogWarning("TopBarUI, Show EnergyTimer");
    // Stopping first means two tickers never run side by side, however often this is called.
    StopLivesTimer();
    // An inactive bar gets a single refresh and no ticker; OnEnable decides afresh when it comes
    // back.
    if (!GetObject().ActiveInHierarchy()) {
        RefreshLivesTexts();
        return;
    }
    livesTimer_ = StartRoutine(LivesTicker(this, [](TopBarUi* bar) { bar->RefreshLivesTexts(); }));
    livesTimerRunning_ = livesTimer_.value != 0;
}

void TopBarUi::StopLivesTimer() {
    // A value of 0 means no ticker, so calling this twice does no harm.
    if (livesTimer_.value) StopRoutine(livesTimer_);
    livesTimer_ = {};
    livesTimerRunning_ = false;
}

void TopBarUi::OnLivesChanged(const std::string& message) {
    QuillonUtils::Log("Energy Changed event Called");
    ApplyLivesDisplay(&message);
    // When the change has just stopped the ticker, this is what puts the final count on screen.
    RefreshLivesTexts();
}

// --- Balances ---

void TopBarUi::OnStoreGive() {
    if (coinCount) {
        // Ends a count still running and starts the next from the number on screen. If a count
        // from 100 to 200 has reached 150 when the balance becomes 300, it goes on from 150 to 300
        // without a jump.
        engine::Tween::Kill(coinCount);
        engine::ui::CountTo(coinCount, ShownNumber(coinCount->Text()),
                            PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::COINS_ITEM_ID),
                            kCountSeconds, [](int v) { return GroupThousands(v); });
    }
    if (buildCurrencyCount) {
        engine::Tween::Kill(buildCurrencyCount);
        engine::ui::CountTo(
            buildCurrencyCount, ShownNumber(buildCurrencyCount->Text()),
            PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID), kCountSeconds,
            [](int v) { return GroupThousands(v); });
    }
}

void TopBarUi::Pulse(engine::Ref<engine::Object> icon, Action then) {
    // A hidden icon has nothing to show, but the action must still run, since it may be what
    // settles a reward.
    if (!icon || !icon->ActiveInHierarchy()) {
        then();
        return;
    }
    engine::Tween::Kill(icon);
    // A pulse cut short can leave the icon at, say, 1.03. Resetting it to 1 keeps such leftovers
    // from adding up.
    icon->Rect().SetLocalScale(1.0f);
    // Two yoyo loops of 0.1 seconds: up to 1.05 and back to 1, so the action runs after 0.2
    // seconds.
    engine::tween::Scale(icon, 1.05f, 0.1f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(then);
}

void TopBarUi::FlyIn(engine::Ref<RewardCollectionAnimator> animator, engine::Ref<engine::Object> icon,
                     HomeServices::Sfx clip, Action onLanded, Action onActionComplete) {
    // The order matters: the amount is settled first, so the caller's completion already finds the
    // new balance.
    auto land = [onLanded, onActionComplete] {
        onLanded();
        if (onActionComplete) onActionComplete();
    };
    HomeServices::PlaySfx(clip);
    // Without an animator the reward is settled at once, with the sound but without flight, haptic
    // or pulse.
    if (!animator) {
        land();
        return;
    }
    animator->ShowRewardCollectionAnimation([self = engine::Ref<TopBarUi>(this), icon, land] {
        if (!self) return;
        HomeServices::PlayLandingHaptic();
        self->Pulse(icon, land);
    });
}

void TopBarUi::MoveCoinsToHUD(Action onActionComplete) {
    // Nothing pending means no flight and no sound, but the caller's completion still runs so that
    // a chain of rewards goes on.
    if (PlayerResourceManager::GetCollectedBalance(PlayerResourceManager::COINS_ITEM_ID) == 0) {
        if (onActionComplete) onActionComplete();
        return;
    }
    FlyIn(
        coinCollectingAnimator, coin, HomeServices::Sfx::HomeCoinReward,
        [] { PlayerResourceManager::UpdateToPlayerData(PlayerResourceManager::COINS_ITEM_ID); },
        std::move(onActionComplete));
}

void TopBarUi::MoveBuildCurrencyToHUD(Action onActionComplete) {
    if (PlayerResourceManager::GetCollectedBalance(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID) == 0) {
        if (onActionComplete) onActionComplete();
        return;
    }
    // The same path as for coins, with the lotus icon, its own sound and its own item settled on
    // landing.
    FlyIn(
        buildCurrencyCollectingAnimator, buildCurrency, HomeServices::Sfx::HomeGemReward,
        [] { PlayerResourceManager::UpdateToPlayerData(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID); },
        std::move(onActionComplete));
}

void TopBarUi::MoveLivesToHUD(Action onActionComplete) {
    auto lives = Lives();
    // Flies only for a reward of unlimited lives; a missing manager is treated as no reward.
    if (!lives || !lives->IsUnlimitedLivesRewarded()) {
        if (onActionComplete) onActionComplete();
        return;
    }
    FlyIn(
        livesCollectingAnimator, this->lives, HomeServices::Sfx::HomeGoldenTile,
        [] {
            // The manager is fetched again on landing, because it may have gone while the icon was
            // in the air.
            if (auto manager = Lives()) manager->ResetUnlimitedLivesRewardedData();
        },
        std::move(onActionComplete));
}

// --- Buttons ---

void TopBarUi::OnClickCoin() {
    // The click is recorded even if the popup could not be opened; the other counters and the
    // settings button do the same.
    Open(Window::StorePopup);
    HomeServices::RecordOnStoreClick("coin_store_click");
}

void TopBarUi::OnClickHeart() {
    Open(Window::OutOfLivesPopup);
    HomeServices::RecordOnStoreClick("life_store_click");
}

void TopBarUi::OnClickBuildCurrency() {
    // The popup is filled in from the completion callback, since its Instance can be counted on
    // only after it has opened, and even then it is checked.
    Open(Window::CommonInfoPopup, [] {
        if (!CommonInfoPopup::Instance) return;
        CommonInfoPopup::Instance->SetPopup(
            "Complete levels, Win Lotus \n & Head To Lumo Place.", CommonInfoPopupType::DesignYourRoomInfoPopup,
            [] { QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAY_BUTTON_TAPPED); },
            "Level " + std::to_string(GlobalVariables::HighestUnlockedLevel));
    });
    HomeServices::RecordOnStoreClick("blue_leaf_store_click");
}

void TopBarUi::OnSettingBtnClick() {
    Open(Window::SettingPopup);
    HomeServices::RecordSettingsClick();
}

// --- Level and bar events ---

void TopBarUi::OnLevelStarted(const EventSystem::Payload& /*arg*/) {
    if (levelProgressBar && progressBar) {
        if (GlobalVariables::CurrentSelectedLevelIndex > 5) {
            levelProgressBar->SetActive(!showProgressBar);
            // With SetSpeedBased, m_progressBarFillTimer acts as a speed here; in the other branch
            // it is a duration.
            engine::ui::FillTo(progressBar, kProgressStart, m_progressBarFillTimer).SetSpeedBased();
        } else if (levelProgressBarChild) {
            // Up to level 5 the fill is taken out of the bar and placed beside it, so it can be
            // seen even while the bar itself is switched off.
            levelProgressBarChild->SetParent(levelProgressBar->Parent());
            levelProgressBarChild->Rect().SetAnchoredPosition({60, -60});
            levelProgressBarChild->SetActive(true);
            engine::ui::FillTo(progressBar, kProgressStart, m_progressBarFillTimer);
        }
    }
    if (!levelIndexText) return;
    // Outside LevelMatch the label comes from dailyPuzzleDateText, and is empty if no such
    // function was set.
    if (GlobalVariables::SelectedGameType == GameType::LevelMatch)
        levelIndexText->SetText("LEVEL " + std::to_string(GlobalVariables::CurrentSelectedLevelIndex));
    else
        levelIndexText->SetText(dailyPuzzleDateText ? dailyPuzzleDateText() : std::string());
    levelIndexText->GetObject().SetActive(true);
}

void TopBarUi::OnSubLevelCompleted(const EventSystem::Payload& /*arg*/) {
    // Runs on to a full bar from wherever the fill stands.
    if (progressBar) engine::ui::FillTo(progressBar, 1.0f, m_progressBarFillTimer);
}

void TopBarUi::OnLevelCompleted(const EventSystem::Payload& /*arg*/) {
    if (levelIndexText) levelIndexText->GetObject().SetActive(false);
}

void TopBarUi::OnShowTopBar(const EventSystem::Payload& /*arg*/) {
    // Moves in world space, matching topBarInitialPos, and changes the height only.
    if (topBarPanel) engine::tween::MoveY(topBarPanel, topBarInitialPos.y, kSlideSeconds);
}

void TopBarUi::OnHideTopBar(const EventSystem::Payload& /*arg*/) {
    // The marker's height is read at the time of hiding, so it follows a changed layout.
    if (topBarPanel && endPosTransform)
        engine::tween::MoveY(topBarPanel, endPosTransform->Rect().WorldPosition().y, kSlideSeconds);
}

void TopBarUi::OnShowTopBarInstant(const EventSystem::Payload& /*arg*/) {
    // The instant pair switches the panel on and off and leaves its position alone; the sliding
    // pair moves it and leaves its active state alone.
    if (topBarPanel) topBarPanel->SetActive(true);
}

void TopBarUi::OnHideTopBarInstant(const EventSystem::Payload& /*arg*/) {
    // With the panel off its icons are inactive too, so a Pulse on one of them runs its action
    // immediately.
    if (topBarPanel) topBarPanel->SetActive(false);
}

void TopBarUi::OnLotusDeductForDecor(const EventSystem::Payload& arg) {
    // A payload of another kind is the raiser's fault; it is skipped rather than trusted.
    const auto* table = std::any_cast<PayloadTable>(&arg);
    if (!table) return;
    // Returns null for an absent key, so each value below can be missing without an exception.
    auto find = [table](const char* key) -> const std::any* {
        auto found = table->find(key);
        return found == table->end() ? nullptr : &found->second;
    };
    // The pointer form of any_cast gives null for another type instead of throwing. The match is
    // exact: a duration stored as a double is not found as a float.
    const auto* position =
        find("Room decor lotus pos") ? std::any_cast<engine::Vec2>(find("Room decor lotus pos")) : nullptr;
    const auto* action = find("Room decor lotus action")
                             ? std::any_cast<std::function<void()>>(find("Room decor lotus action"))
                             : nullptr;
    const auto* duration = find("Room decor lotus action duration")
                               ? std::any_cast<float>(find("Room decor lotus action duration"))
                               : nullptr;
    // Position and duration are required; the action is optional.
    if (!position || !duration) return;
    // Copied out of the payload, because the pointers lead into arg and the landing comes after
    // this handler has returned.
    Action then = action ? *action : Action{};
    // Unlike the landing in FlyIn, this one settles no balance: it pulses the lotus icon and then
    // runs the action that came with the event.
    auto land = [self = engine::Ref<TopBarUi>(this), then] {
        if (!self) return;
        HomeServices::PlayLandingHaptic();
        self->Pulse(self->buildCurrency, [then] {
            if (then) then();
        });
    };
    // Without an animator the landing follows at once, so the room's action still runs.
    if (!buildCurrencyCollectingAnimator) {
        land();
        return;
    }
    buildCurrencyCollectingAnimator->ShowAmountDEductionAnimationForRoomDecor(*position, *duration, land);
}

}  // namespace Quillon
