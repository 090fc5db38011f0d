/*
 * Shows a timed entrance, then sells extra time for coins or passes a give-up on to the
 * confirmation popup. The price is read when the screen is enabled for the label and again on
 * payment for the charge. Only a payment sets paid_, after which both buttons do nothing.
 */
#include "board/screens/OutOfTimeScreen.h"

#include "board/screens/ScreenServices.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {
void RecordDaily(const char* action) {
    if (GlobalVariables::SelectedGameType == GameType::DailyPuzzle)
        ScreenServices::Record("RecordDailyPuzzleOutOfPostTrigger", {action, "false"});
}
}  // namespace

void OutOfTimeScreen::OnEnable() {
    if (coinText) coinText->SetText(std::to_string(ScreenServices::PlayOnPriceOutOfTime()));
}

void OutOfTimeScreen::Start() {
    if (outOfTimePanel && targetMarker) engine::tween::Move(outOfTimePanel, targetMarker->Rect().WorldPosition(), 0.5f);
    if (outOfTimePanelGroup) engine::ui::Fade(outOfTimePanelGroup, 1, 0.5f);
    if (popupPanel) popupPanel->Rect().SetLocalScale(0.0f);
    if (popupPanelCanvasGroup) popupPanelCanvasGroup->alpha = 0;
    // The 0.5 s delay equals the length of the panel's move, so the popup starts to grow as the
    // panel arrives and is complete at 0.9 s.
    if (popupPanel) engine::tween::Scale(popupPanel, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(0.5f);
    if (popupPanelCanvasGroup)
        engine::ui::Fade(popupPanelCanvasGroup, 1, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(0.5f);
}

// paid_ stays false here, so a player who comes back from the popup can still pay.
void OutOfTimeScreen::OnClickGiveUp() {
    if (paid_) return;
    RecordDaily("give_up");
    if (ScreenManager::Instance)
        ScreenManager::Instance->ChangeScreen(Window::ExitConfirmationPopup, ScreenType::Additive);
}

void OutOfTimeScreen::OnClickPay() {
    if (paid_) return;
    RecordDaily("play_on");
    // Read once, so the amount compared with the balance is the amount deducted.
    int price = ScreenServices::PlayOnPriceOutOfTime();
    auto resources = PlayerResourceManager::Instance;
    if (!resources || resources->GetCoinBalance() < price) {
        if (ScreenManager::Instance) ScreenManager::Instance->ChangeScreen(Window::StorePopup, ScreenType::Additive);
        return;
    }
    // One payment per opening, however often the button is tapped while the panel leaves.
    paid_ = true;
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIME_ADDED);
    resources->DeductCoins(price);
    // Captures nothing and looks the manager up when it runs, which is 0.25 s later if the popup
    // shrinks first.
    auto close = [] {
        if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
    };
    if (popupPanel) {
        engine::tween::Scale(popupPanel, 0.0f, 0.25f).SetEase(engine::Ease::InBack).OnComplete(close);
        if (popupPanelCanvasGroup) engine::ui::Fade(popupPanelCanvasGroup, 0, 0.25f).SetEase(engine::Ease::InBack);
    } else {
        close();
    }
    ScreenServices::IncrementOutOfTimeCounter();
}

}  // namespace Quillon
