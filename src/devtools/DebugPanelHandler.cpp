/*
 * Keeps one shared list of living handlers and runs the debug actions on them, reached by a key
 * press or by a button's method name. A handler joins the list in Awake, only in a development
 * build, and leaves it in OnDestroy, while its key listener follows OnEnable and OnDisable.
 * Buttons() is the single table of actions: RegisterButtons passes its captions and method names
 * on with a callback, which finds a name in the table again and calls that member on the live
 * handlers. Actions that need a manager object fetch it at the moment of the call and do nothing
 * when there is none.
 */
#include "devtools/DebugPanelHandler.h"

#include <algorithm>

#include "board/hud/GamePlayScreen.h"
#include "devtools/DebugButtons.h"
#include "devtools/DevTools.h"
#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/sdk/MobileBackend.h"
#include "engine/storage/Clock.h"
#include "engine/storage/TamperResistantClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/timers/TimerCountdown.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/ScreenManager.h"
#include "services/ads/AdMediationManager.h"
#include "services/notifications/QuillonNotificationManager.h"
#include "services/store/StoreReviewManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
std::vector<engine::Ref<DebugPanelHandler>>& Live() {
    static std::vector<engine::Ref<DebugPanelHandler>> live;
    return live;
}

// Removes the given handler and, in the same pass, the Refs that have gone empty. With nullptr it
// is purely a clean-up, since no living handler has a null address.
void Forget(const DebugPanelHandler* handler) {
    auto& live = Live();
    live.erase(
        std::remove_if(live.begin(), live.end(), [handler](const auto& ref) { return !ref || ref.Get() == handler; }),
        live.end());
}

}  // namespace

const std::vector<DebugPanelHandler::Button>& DebugPanelHandler::Buttons() {
    using H = DebugPanelHandler;
    // The method text is the lookup key, so it must stay unique: the search stops at the first
    // match. The caption plays no part in the lookup and may differ, as "Us Region" does from
    // "DebugRegionUpdate".
    static const std::vector<Button> buttons{
        {"StoreReview", "DebugStoreReview", &H::DebugStoreReview},
        {"RefillLife", "DebugRefillLife", &H::DebugRefillLife},
        {"TimedEventProgress", "DebugTimedEventProgression", &H::DebugTimedEventProgression},
        {"GiveCoins", "DebugGiveCoins", &H::DebugGiveCoins},
        {"GiveBuildCurrency", "DebugGiveBuildCurrency", &H::DebugGiveBuildCurrency},
        {"AutoWin", "DebugAutoWinToggle", &H::DebugAutoWinToggle},
        {"DebugMediation", "DebugAdMediation", &H::DebugAdMediation},
        {"FetchDifficulty", "DebugFetchDifficulty", &H::DebugFetchDifficulty},
        {"Us Region", "DebugRegionUpdate", &H::DebugRegionUpdate},
        {"DebugNotification", "DebugNotification", &H::DebugNotification},
        {"Debugtoken", "DebugToken", &H::DebugToken},
        {"ShowMRec", "DEbugShowMrec", &H::DEbugShowMrec},
        {"HideMRec", "DebugHideMrec", &H::DebugHideMrec},
        {"DebugTimedEvent", "DebugTimedEvent", &H::DebugTimedEvent},
        {"Deduct Coins", "DebugTakeCoins", &H::DebugTakeCoins},
        {"Deduct Powerups", "DeductPowerups", &H::DeductPowerups},
        {"Debug Lumopass", "DebugLumoPass", &H::DebugLumoPass},
        {"Debug Lumopass trophies", "DebugLumoPassTrophies", &H::DebugLumoPassTrophies},
    };
    return buttons;
}

void DebugPanelHandler::RegisterButtons() {
    DebugButtonAttributeHelper::ClassEntry entry{.nameSpace = "Quillon", .className = "DebugPanelHandler"};
    for (const auto& button : Buttons())
        entry.members.push_back({button.method, {button.caption}});
    // Whole names are compared, so "DebugTimedEvent" does not pick "DebugTimedEventProgression",
    // although that one stands earlier in the table. An unknown name is ignored.
    entry.callOnLiveObjects = [](std::string_view methodName) {
        const auto& buttons = Buttons();
        auto found = std::find_if(buttons.begin(), buttons.end(),
                                  [methodName](const Button& button) { return button.method == methodName; });
        if (found == buttons.end()) return;
        // A copy: an action may create or destroy a handler.
        auto live = Live();
        // The copied Refs can still go empty while the loop runs, so each is tested just before
        // its call.
        for (auto& handler : live)
            if (handler) (handler.Get()->*found->call)();
    };
    DebugButtonAttributeHelper::RegisterClass(std::move(entry));
}

const std::vector<engine::Ref<DebugPanelHandler>>& DebugPanelHandler::LiveObjects() {
    // Empty Refs are dropped first, but the result is the shared list itself. A caller whose
    // action may create or destroy a handler must loop over a copy.
    Forget(nullptr);
    return Live();
}

void DebugPanelHandler::Awake() {
    // Returning before the list is touched keeps a handler that is about to go from being found by
    // a button action.
    if (!GlobalVariables::isDevelopmentBuild) {
        engine::Object::Destroy(GetObjectRef());
        return;
    }
    Live().emplace_back(this);
}

void DebugPanelHandler::OnEnable() {
    // The id is what OnDisable needs to take the listener off again; without that, a disabled
    // handler would go on answering keys.
    keyListener_ = engine::ui::EventSystem::Current().onKey.Add(
        [this](const engine::ui::KeyEvent& event) { OnKey(event); }, GetObjectRef());
}

void DebugPanelHandler::OnDisable() {
    engine::ui::EventSystem::Current().onKey.Remove(keyListener_);
    keyListener_ = 0;
}

void DebugPanelHandler::OnDestroy() {
    Forget(this);
}

void DebugPanelHandler::OnKey(const engine::ui::KeyEvent& event) {
    if (event.key == "F1")
        ShowDebugPanel();
    else if (event.key == "F2")
        ShowConsole();
    else if (event.key == "F3")
        ToggleStopwatch();
    else if (event.key == "F4") {
        // Only options that are active now are switched off. Every other case takes the enable
        // path, which does nothing by itself when there is no gameplay window.
        auto screen = GamePlayScreen::Instance;
        if (screen && screen->debugOptions && screen->debugOptions->ActiveSelf())
            DisableDebugOptions();
        else
            EnableDebugOptions();
    } else if (event.key == "F5")
        ToggleLevelMaker();
}

void DebugPanelHandler::ShowDebugPanel() {
    QuillonUtils::Log("ShowDebugPanel");
    auto manager = ScreenManager::Instance;
    if (!manager) return;
    // The colouring is handed over as a callback because it finds the button among active objects,
    // so it needs the panel to be there already.
    manager->ChangeScreen(Window::DebugPanel, ScreenType::Additive, false, [] { ColourAutoWinButton(); });
}

void DebugPanelHandler::ColourAutoWinButton() {
    // With the panel closed nothing is found and the method returns. The colour is read from the
    // flag again at the next opening.
    auto button = DevTools::FindActiveObject("AutoWin");
    if (!button) return;
    if (auto image = button->Get<engine::ui::Image>())
        image->color = GlobalVariables::pDebugAutoWin ? engine::Color{0, 1, 0, 1} : engine::Color::White();
}

void DebugPanelHandler::DebugNotificationToggle() {
    // The flag flips even when no panel is open; the label is written only if DebugScreen has
    // handed one over and it still exists.
    GlobalVariables::ToggleDebugNotification();
    if (debugNotificationText)
        debugNotificationText->SetText(GlobalVariables::pDebugNotification ? "Debug Notification On"
                                                                           : "Debug Notification Off");
}

void DebugPanelHandler::EnableDebugOptions() {
    if (auto screen = GamePlayScreen::Instance) screen->ToggleDebugOptions(true);
}

void DebugPanelHandler::DisableDebugOptions() {
    if (auto screen = GamePlayScreen::Instance) screen->ToggleDebugOptions(false);
}

void DebugPanelHandler::ShowConsole() {
    if (auto manager = ScreenManager::Instance) manager->ChangeScreen(Window::Console, ScreenType::Additive);
}

void DebugPanelHandler::ToggleStopwatch() {
    // Built at the first press and then kept: later presses only flip its active state, so the
    // same stopwatch returns.
    if (stopwatch_) {
        stopwatch_->SetActive(!stopwatch_->ActiveSelf());
        return;
    }
    stopwatch_ = DevTools::CreateStopwatch(GetObjectRef());
}

void DebugPanelHandler::ToggleLevelMaker() {
    // Unlike the stopwatch, the grid is destroyed and built anew. Its close button also ends up
    // here, through the handler it looks up on the parent, so the parent passed below must be this
    // handler's own object. Clearing the Ref makes the next call build at once, whenever the
    // destruction takes effect.
    if (levelMaker_) {
        engine::Object::Destroy(levelMaker_);
        levelMaker_.Reset();
        return;
    }
    levelMaker_ = DevTools::CreateLevelMaker(GetObjectRef());
}

void DebugPanelHandler::DebugStoreReview() {
    if (auto* review = StoreReviewManager::instance) review->ShowRateUsPrompt();
}

void DebugPanelHandler::DebugRefillLife() {
    if (auto lives = LivesManager::Instance()) lives->refillAllLives();
}

void DebugPanelHandler::DebugGiveCoins() {
    PlayerResourceManager::Give(PlayerResourceManager::COINS_ITEM_ID, 1000);
    PlayerResourceManager::UpdateToPlayerData(PlayerResourceManager::COINS_ITEM_ID);
}

void DebugPanelHandler::DebugGiveBuildCurrency() {
    PlayerResourceManager::Give(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID, 10);
    PlayerResourceManager::UpdateToPlayerData(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID);
}

void DebugPanelHandler::DebugAutoWinToggle() {
    // The flag must flip before the colouring, which reads it.
    GlobalVariables::ToggleAutoWin();
    ColourAutoWinButton();
}

void DebugPanelHandler::DebugFetchDifficulty() {
    QuillEventHandler::TriggerEvent(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG);
}

void DebugPanelHandler::DebugRegionUpdate() {
    GlobalVariables::userCountry = "us";
}

void DebugPanelHandler::DebugNotification() {
    auto* notifications = QuillonNotificationManager::instance;
    if (!notifications) return;
    notifications->CloseAllNotifications();
    notifications->TestSendAllNotifications();
}

void DebugPanelHandler::DebugToken() {
    // The token lets anyone message this device, so the log says only whether there is one.
    QuillonUtils::Log(GlobalVariables::Token.empty() ? "Debugtoken: no messaging token kept"
                                                     : "Debugtoken: a messaging token is kept");
    // The reply may come after this handler is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<DebugPanelHandler> self(this);
    engine::sdk::MobileBackend::Current().RequestToken([self](std::optional<std::string> token) {
        if (!self) return;
        // A missing token and an empty one are both logged as a failed request.
        QuillonUtils::Log(token && !token->empty() ? "Debugtoken: the messaging token arrived"
                                                   : "Debugtoken: the messaging token request failed");
    });
}

void DebugPanelHandler::DEbugShowMrec() {
    if (auto* ads = AdMediationManager::adMediationManager) ads->ShowMrecAds(AdPlayedPage::defaultState);
}

void DebugPanelHandler::DebugHideMrec() {
    if (auto* ads = AdMediationManager::adMediationManager) ads->HideMrecAds();
}

void DebugPanelHandler::DebugTimedEvent() {
    GlobalVariables::ToggleTimedEvent();
    // The limit is set before the set-up runs again, so that the set-up can see it: 3 levels with
    // the debug switch on, 25 with it off. The function is empty until its owner sets it, and
    // calling an empty std::function throws.
    QuillonConfig::MAX_LEVELS_PLAYER_SHOULD_COMPLETE_FOR_TIMED_EVENT = GlobalVariables::pDebugTimedEvent ? 3 : 25;
    if (initTimedEvent) initTimedEvent();
}

void DebugPanelHandler::DebugTakeCoins() {
    PlayerResourceManager::Take(PlayerResourceManager::COINS_ITEM_ID, 500);
    PlayerResourceManager::UpdateToPlayerData(PlayerResourceManager::COINS_ITEM_ID);
}

void DebugPanelHandler::DeductPowerups() {
    PlayerResourceManager::Take(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID, 10);
    PlayerResourceManager::Take(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, 10);
    PlayerResourceManager::Take(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, 10);
}

void DebugPanelHandler::DebugLumoPass() {
    // Prefers the shared tamper-resistant clock and falls back to the plain one when none has been
    // set up.
    const std::int64_t now = engine::TamperResistantClock::HasShared()
                                 ? engine::TamperResistantClock::Shared().NowMilliseconds()
                                 : engine::Clock::NowMilliseconds();
    // Times are in milliseconds, so the stored end lies 30 seconds ahead: a now of 1,000,000 gives
    // 1,030,000.
    const std::int64_t end = now + 30'000;
    PlayerPrefWrapper::SetSecurePlayerPrefsStrings("LumoPassTimeStamp", TimerCountdown::ToBinaryText(end));
}

void DebugPanelHandler::DebugLumoPassTrophies() {
    if (auto storage = StorageManager::Instance()) storage->AddCurrentTrophyCount(300);
}

}  // namespace Quillon
