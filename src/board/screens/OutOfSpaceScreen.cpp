#include "board/screens/OutOfSpaceScreen.h"

#include "board/level/GamePlayManager.h"
#include "board/level/LevelServices.h"
#include "board/level/PlayOnCoins.h"
#include "engine/ui/Label.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/QuillonConfig.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

void OutOfSpaceScreen::Awake() {
    Instance = this;
}

void OutOfSpaceScreen::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void OutOfSpaceScreen::SetOutOfType(OutOfType outOfType) {
    GlobalVariables::UpdateOutOfType(outOfType);
    bool time = outOfType == OutOfType::OutOfTime;
    if (bannerText) bannerText->SetText(time ? "Out of Time!" : "Out of Space!");
    if (popupHeadingText) popupHeadingText->SetText(time ? "Oops, Out of Time" : "Oops, Out of Space!");
    int price = PlayOnCoins::instance ? PlayOnCoins::instance->GetCoinCountToContinuePlaying()
                                      : QuillonConfig::PLAY_ON_COINS_FIRST_TIME;
    if (coinText_DailyPuzzle)
        coinText_DailyPuzzle->SetText(std::to_string(time ? QuillonConfig::DAILY_PUZZLE_EXTRA_TIME_COST : price));
    if (coinText_PlayOnCoins) coinText_PlayOnCoins->SetText(std::to_string(price));
}

void OutOfSpaceScreen::InitPlayOnButton() {
    isAdAvailableToShow = LevelServices::IsRewardedAdAvailable();
}

void OutOfSpaceScreen::OnPurchaseSuccessFromMiniStore() {
    if (GlobalVariables::outOfType == OutOfType::OutOfTime) {
        EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PUZZLE_TIME_ADDED);
    } else if (GamePlayManager::instance) {
        // The ordinary coin continue, now that the coins are there.
        GamePlayManager::instance->OnClickReturn3(true);
        if (PlayOnCoins::instance) PlayOnCoins::instance->IncrementCounter();
    }
    if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
}

}  // namespace Quillon
