/*
 * Asks the screen manager, when there is one, to close the last additive screen.
 */
#include "framework/widgets/OffScreenTap.h"

#include "framework/windows/ScreenManager.h"

void OffScreenTap::TurnOffWindow() {
    if (auto manager = Quillon::ScreenManager::Instance) manager->CloseLastAdditiveScreen();
}
