/*
 * Computes the bank's content from level progress instead of storing a coin balance: the only
 * saved value is the level at which it was last emptied. On opening, InitSlider takes a snapshot
 * in currenBankCoins, FillBankBar animates the bar up to it and enables Collect at the end, and
 * CheckBankState shows the open safe. OnClickCollect pays out and then moves the saved level up,
 * which makes the computed amount zero again.
 */
#include "economy/shop/BankPopUp.h"

#include "economy/home/MainNavigationScreen.h"
#include "economy/popups/CommonInfoPopup.h"
#include "economy/resources/RewardHandler.h"
#include "engine/time/Time.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

#include <algorithm>

namespace Quillon {

namespace {
constexpr std::int32_t kTarget = QuillonConfig::COINS_TARGET;
constexpr std::int32_t kHalf = kTarget / 2;
constexpr float kRestAfterFill = 3;
}  // namespace

// The difference is widened to 64 bits before the multiplication, so extreme levels can't
// overflow, and the result is then held between 0 and the target. At 10 coins a level, levels 30
// and 1 give 290, while 60 and 1 give 590, cut to 480. A start level above the reached one gives
// 0.
std::int32_t BankPopUp::BankCoins(std::int32_t highestUnlockedLevel, std::int32_t startLevel) {
    const std::int64_t coins =
        (static_cast<std::int64_t>(highestUnlockedLevel) - startLevel) * QuillonConfig::PER_LEVEL_COIN_MULTIPLIER;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(coins, 0, kTarget));
}

std::int32_t BankPopUp::WrapperForLevel() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::start_level, 1);
}

std::int32_t BankPopUp::GetCurrentCoinsInBank() {
    return BankCoins(GlobalVariables::HighestUnlockedLevel, WrapperForLevel());
}

// True means the popup was asked to open. It needs a full bank, not the half that collecting
// needs: with 240 coins this returns false although Collect would work.
bool BankPopUp::ShowPopup() {
    if (GetCurrentCoinsInBank() < kTarget) return false;
    auto screens = ScreenManager::Instance;
    if (!screens) return false;
    screens->ChangeScreen(Window::CoinBankPopup, ScreenType::Additive);
    return true;
}

// The order matters: InitSlider sets the amount and resets the progress that both the fill routine
// and CheckBankState read. Collect is off first, so it can't be used before the fill has ended.
void BankPopUp::OnEnable() {
    if (!popupPanel) return;  // the home popup sequence's member only answers ShowPopup
    PopupBase::OnEnable();
    SetCollect(false);
    InitSlider();
    StartRoutine(FillBankBar());
    CheckBankState();
}

void BankPopUp::OnDisable() {
    PopupBase::OnDisable();
    // Made afresh at each opening; the home popup sequence's member has no window to take away.
    if (popupPanel) engine::Object::Destroy(GetObjectRef());
}

// Picture and clickability change together, so the button's look matches whether it reacts.
void BankPopUp::SetCollect(bool on) {
    if (collectButtonImage) collectButtonImage->picture = on ? activeButtonSprite : inactiveButtonSprite;
    if (collectButton) collectButton->SetInteractable(on);
}

// The limits are written from the constants, which replaces the texts the template put in the
// labels. The bar is reset without notifying its listeners.
void BankPopUp::InitSlider() {
    if (fillSlider) {
        fillSlider->SetWholeNumbers(true);
        fillSlider->SetRange(0, kTarget);
        fillSlider->SetValueWithoutNotify(0);
    }
    if (initCoinstxt) initCoinstxt->SetText("0");
    if (targetCoinsTxt) targetCoinsTxt->SetText(std::to_string(kTarget));
    if (midWayCoinstxt) midWayCoinstxt->SetText(std::to_string(kHalf));
    timeScale = 0;
    currenBankCoins = GetCurrentCoinsInBank();
    if (currentCoinsVisualMain) currentCoinsVisualMain->SetText(std::to_string(currenBankCoins));
}

// Progress runs from 0 to 1 by frame time, so at the default speed of 0.8 the fill takes about
// 1.25 seconds. With 290 coins the bar stands at 145 when progress is 0.5. The clamp keeps the
// last step from overshooting the amount.
engine::Routine BankPopUp::FillBankBar() {
    while (timeScale < 1) {
        co_await engine::NextFrame{};
        timeScale += engine::Time::DeltaTime() * sliderSpeed;
        if (fillSlider) fillSlider->SetValueWithoutNotify(std::clamp(timeScale, 0.0f, 1.0f) * currenBankCoins);
        if (currentCoinsVisualMain) currentCoinsVisualMain->SetText(std::to_string(currenBankCoins));
    }
    if (currenBankCoins >= kHalf) SetCollect(true);
    co_await engine::WaitForSeconds{kRestAfterFill};
}

void BankPopUp::CheckBankState() {
    if (currenBankCoins < kHalf) return;
    if (bankImage) bankImage->picture = openBankSprite;
    if (lockerUIShiny) lockerUIShiny->shine = true;
    if (shineParticleSystem) shineParticleSystem->Play();
    if (bgFx) bgFx->SetActive(true);
}

void BankPopUp::OnClickCollect() {
    // Read before the saved level changes, because the same call returns 0 afterwards and nothing
    // would be paid.
    const std::int32_t coins = GetCurrentCoinsInBank();
    RewardHandler::AddRewardToMainOfType(RewardType::Coin, coins);
    if (auto tracker = QuillonAnalyticsCurrencyTracker::pInstance()) tracker->UpdateCoins("bank", coins, true);
    // The bank is empty from here on, and the popup says so.
    currenBankCoins = 0;
    // This is what empties the bank. Saved at level 30, the next reading is 0, and reaching level
    // 31 makes it 10. The home screen is told after this, so a fresh reading there sees the
    // emptied bank.
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::start_level,
                                         GlobalVariables::HighestUnlockedLevel);
    if (currentCoinsVisualMain) currentCoinsVisualMain->SetText(std::to_string(currenBankCoins));
    if (auto home = MainNavigationScreen::Instance) home->BankInitCheck();
    SetCollect(false);
    timeScale = 1;  // a fill still running must not switch Collect back on
    if (fillSlider) fillSlider->SetValueWithoutNotify(static_cast<float>(currenBankCoins));
}

void BankPopUp::BackButton() {
    if (auto screens = ScreenManager::Instance) screens->CloseLastAdditiveScreen(PopupBase::onPopupClosed);
    QuillonUtils::Log("Pressed");
}

void BankPopUp::OnClickInfoBtn() {
    auto screens = ScreenManager::Instance;
    if (!screens) return;
    // The texts are set in the callback, where the info popup's instance is looked up anew; if
    // there is none, nothing is written. The amounts in the message are literals and have to be
    // kept in step with the coin constants.
    screens->ChangeScreen(Window::CommonInfoPopup, ScreenType::Additive, false, [] {
        auto info = CommonInfoPopup::Instance;
        if (!info) return;
        info->SetPopup(
            "Win levels to fill the bank with coins, 10 for every level. From 240 coins you can collect them; "
            "the bank holds up to 480.",
            CommonInfoPopupType::BankInfoPopup,
            [] { EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAY_BUTTON_TAPPED); },
            "Level " + std::to_string(GlobalVariables::HighestUnlockedLevel));
    });
}

}  // namespace Quillon
