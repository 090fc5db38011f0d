/*
 * Joins the debug panel's window to the live handlers, which do the work behind its three
 * switches, and keeps the notification caption in step with its flag.
 */
#include "devtools/DebugScreen.h"

#include "devtools/DebugPanelHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {

template <class F>
void ForEachHandler(F action) {
    // A copy, because LiveObjects returns the shared list and an action that destroys a handler
    // would change it during the loop.
    auto live = DebugPanelHandler::LiveObjects();
    for (auto& handler : live)
        if (handler) action(*handler);
}

}  // namespace

void DebugScreen::Start() {
    // With this label the handler can rewrite the caption at each toggle; the text set below
    // covers a window opened with the flag already on.
    ForEachHandler([this](DebugPanelHandler& handler) { handler.debugNotificationText = debugNotificationText; });
    if (debugNotificationText)
        debugNotificationText->SetText(GlobalVariables::pDebugNotification ? "Debug Notification On"
                                                                           : "Debug Notification Off");
}

void DebugScreen::OnCloseClick() {
    if (auto manager = ScreenManager::Instance) manager->CloseLastAdditiveScreen();
}

void DebugScreen::OnClickNotificationToggle() {
    ForEachHandler([](DebugPanelHandler& handler) { handler.DebugNotificationToggle(); });
}

void DebugScreen::OnClickEnableDebugOptions() {
    ForEachHandler([](DebugPanelHandler& handler) { handler.EnableDebugOptions(); });
}

void DebugScreen::OnClickDisableDebugOptions() {
    ForEachHandler([](DebugPanelHandler& handler) { handler.DisableDebugOptions(); });
}

}  // namespace Quillon
