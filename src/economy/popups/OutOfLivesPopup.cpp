/*
 * Shows the lives and the wait for the next one, and sells a full refill for coins. Enabling the
 * popup subscribes it to lives changes and draws it once; after that, each change message redraws
 * it and decides whether a repeating refresh should run. That refresh keeps the countdown moving
 * between changes. Disabling undoes both the subscription and the refresh, so neither outlives the
 * visible popup.
 */
#include "economy/popups/OutOfLivesPopup.h"

#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

namespace Quillon {

namespace {
// ToggleTimer compares the lives message with this exact text, and the count label uses it too.
constexpr std::string_view kUnlimited = "∞";
}

void OutOfLivesPopup::OnEnable() {
    PopupBase::OnEnable();
    auto lives = LivesManager::Instance();
    // Without a manager the empty message counts as not full, so the refresh starts, but its ticks
    // draw nothing until a manager exists.
    ToggleTimer(lives ? lives->getCurrentLivesMsg() : std::string{});
    // Guards against a second listener if the popup is enabled twice in a row.
    if (!subscribed_) {
        livesToken_ = LivesManager::onLivesChanged.Add(
            [this](const std::string& message) { LivesManager_OnLivesChanged(message); });
        subscribed_ = true;
    }
    UpdateLifeCountAndTimer();
    UpdateRefillButton();
}

void OutOfLivesPopup::OnDisable() {
    PopupBase::OnDisable();
    // The listener captures this popup, so it must not stay registered once the popup is disabled.
    if (subscribed_) LivesManager::onLivesChanged.Remove(livesToken_);
    subscribed_ = false;
    StopRefresh();
}

void OutOfLivesPopup::OnCloseClick() {
    if (auto screens = ScreenManager::Instance) screens->CloseLastAdditiveScreen();
}

// With 5 slots, "3" starts the refresh and "5" stops it, unless lives are unlimited, whose
// remaining time still has to count down.
void OutOfLivesPopup::ToggleTimer(const std::string& message) {
    QuillonUtils::Log("currentEnergyCount - " + message + " -LMConfig.BASIC_LIFE_SLOTS - " +
                      std::to_string(LMConfig::TOTAL_LIFE_SLOTS));
    if (message == kUnlimited || message == std::to_string(LMConfig::TOTAL_LIFE_SLOTS)) {
        QuillonUtils::Log("Energy Full Reached - " + message);
        auto lives = LivesManager::Instance();
        if (!(lives && lives->isUnlimitedLives())) {
            StopRefresh();
            return;
        }
        StartRefresh();
        return;
    }
    QuillonUtils::Log("Energy Not Full - " + message);
    StopRefresh();
    // Lives below the maximum count down to the next one.
    StartRefresh();
}

void OutOfLivesPopup::StartRefresh() {
    // One refresh at a time: a new start replaces the running one.
    StopRefresh();
    refreshing_ = true;
    // OnEnable and the lives listener also draw directly, so the labels need not wait for the
    // first tick.
    InvokeRepeating([this] { UpdateLifeCountAndTimer(); }, 1, 1);
}

void OutOfLivesPopup::StopRefresh() {
    // CancelInvoke is not told which timer to stop; check its reach before adding another one to
    // this popup.
    if (refreshing_) CancelInvoke();
    refreshing_ = false;
}

void OutOfLivesPopup::UpdateLifeCountAndTimer() {
    auto lives = LivesManager::Instance();
    if (!lives) return;
    if (lives->isUnlimitedLives()) {
        if (lifeImage) lifeImage->picture = lifeInfinitySprite;
        if (timerMessageTxt) timerMessageTxt->SetText("Unlimited lives end in:");
        if (currentLifeCountTxt) {
            // The count is hidden here because the infinity picture stands in for it; the other
            // branch must switch it back on.
            currentLifeCountTxt->SetText(std::string(kUnlimited));
            currentLifeCountTxt->GetObject().SetActive(false);
        }
    } else {
        if (lifeImage) lifeImage->picture = lifeNormalSprite;
        if (timerMessageTxt)
            timerMessageTxt->SetText(lives->GetIfLivesFullStatus() ? "Your Lives are:" : "Next life in:");
        if (currentLifeCountTxt) {
            currentLifeCountTxt->GetObject().SetActive(true);
            currentLifeCountTxt->SetText(std::to_string(lives->getCurrentLives()));
        }
    }
    if (nextLifeTimerTxt) nextLifeTimerTxt->SetText(lives->getTimeLeftMsg());
}

void OutOfLivesPopup::UpdateRefillButton() {
    if (!refillButton) return;
    auto lives = LivesManager::Instance();
    // A missing manager greys the button just as full or unlimited lives do.
    const bool greyed = !lives || lives->GetIfLivesFullStatus() || lives->isUnlimitedLives();
    refillButton->picture = greyed ? commonInActiveButtonSprite : commonActiveButtonSprite;
}

void OutOfLivesPopup::LivesManager_OnLivesChanged(const std::string& currentEnergyCount) {
    QuillonUtils::Log("Energy Changed event Called");
    ToggleTimer(currentEnergyCount);
    UpdateLifeCountAndTimer();
    UpdateRefillButton();
}

void OutOfLivesPopup::OnClickRefill() {
    auto lives = LivesManager::Instance();
    auto resources = PlayerResourceManager::Instance;
    if (!lives || !resources) return;
    if (lives->GetIfLivesFullStatus()) return;
    constexpr int cost = QuillonConfig::COIN_COST_FOR_LIVES_REFILL;
    // At a cost of 400, a balance of 399 opens the store and 400 buys the refill, leaving 0.
    if (resources->GetCoinBalance() < cost) {
        if (auto screens = ScreenManager::Instance) screens->ChangeScreen(Window::StorePopup, ScreenType::Additive);
        if (auto analytics = AllAnalyticsManager::instance)
            analytics->RecordOutOfCoins(AllAnalyticsManager::OutOfCoinsAnalyticsPlacement::Dashboard);
        return;
    }
    if (lives->getCurrentLives() <= 0)
        if (auto analytics = AllAnalyticsManager::instance) analytics->RecordOutResourcesPopUp("out_of_life", "click");
    auto tracker = QuillonAnalyticsCurrencyTracker::pInstance();
    // Must come before the refill: with 2 of 5 lives the gain is 3, but afterwards the difference
    // would be 0.
    if (tracker) tracker->UpdateLives("refill_lives", lives->getMaxNumberOfLives() - lives->getCurrentLives(), false);
    lives->refillAllLives();
    // The tracker takes a signed change, while DeductCoins takes the positive amount.
    if (tracker) tracker->UpdateCoins("refill_lives", -cost, true);
    resources->DeductCoins(cost);
}

}  // namespace Quillon
