#pragma once

// The developer's cheats and test actions: one member per button of the debug panel, reaching the
// inventory, lives, ads, notifications, remote configuration, the timed event, the season pass and the
// debug switches. The handler lives only in the development build: in any other run it destroys its
// own object as it is created, so no panel, shortcut or button action can be reached.
//
// While it lives it owns the developer shortcuts: F1 the debug panel, F2 the console, F3 the stopwatch,
// F4 the in-level debug options, F5 the level maker's grid.

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon {

class DebugPanelHandler : public engine::Component {
public:
    // One button of the panel: its caption and the member it calls.
    struct Button {
        std::string caption;
        std::string method;
        void (DebugPanelHandler::*call)();
    };
    // The panel's buttons in declaration order.
    static const std::vector<Button>& Buttons();
    // Offers Buttons() to the debug panel's list.
    static void RegisterButtons();
    // The handlers that live now (the development build has one).
    static const std::vector<engine::Ref<DebugPanelHandler>>& LiveObjects();

    // Sets the timed event up again; set by the timed event's owner.
    static inline std::function<void()> initTimedEvent;

    // The label of the notification switch, in the panel while it is open.
    engine::Ref<engine::ui::Label> debugNotificationText;

    void ShowDebugPanel();
    void DebugNotificationToggle();
    void EnableDebugOptions();
    void DisableDebugOptions();
    // The other shortcuts' targets.
    void ShowConsole();
    void ToggleStopwatch();
    void ToggleLevelMaker();
    // "AutoWin" green while auto-win is on, else white.
    static void ColourAutoWinButton();

    void DebugStoreReview();
    void DebugRefillLife();
    void DebugTimedEventProgression() {}
    void DebugGiveCoins();
    void DebugGiveBuildCurrency();
    void DebugAutoWinToggle();
    void DebugAdMediation() {}
    void DebugFetchDifficulty();
    void DebugRegionUpdate();
    void DebugNotification();
    void DebugToken();
    void DEbugShowMrec();
    void DebugHideMrec();
    void DebugTimedEvent();
    void DebugTakeCoins();
    void DeductPowerups();
    void DebugLumoPass();
    void DebugLumoPassTrophies();

    engine::Ref<engine::Object> Stopwatch() const { return stopwatch_; }
    engine::Ref<engine::Object> LevelMakerGrid() const { return levelMaker_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnKey(const engine::ui::KeyEvent& event);

    int keyListener_ = 0;
    engine::Ref<engine::Object> stopwatch_;
    engine::Ref<engine::Object> levelMaker_;
};

}  // namespace Quillon
