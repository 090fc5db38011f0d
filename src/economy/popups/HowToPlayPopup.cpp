/*
 * Brackets the gameplay tutorial card with analytics events: the start when the popup wakes, the
 * end just before its screen is closed.
 */
#include "economy/popups/HowToPlayPopup.h"

#include "economy/resources/EconomyAnalytics.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

void HowToPlayPopup::Awake() {
    EconomyAnalytics::RecordTutorialEvent("tutorial_gameplay", "start");
}

void HowToPlayPopup::OnCloseClick() {
    EconomyAnalytics::RecordTutorialEvent("tutorial_gameplay", "end");
    ScreenManager::Instance->CloseLastAdditiveScreen();
}

}  // namespace Quillon
