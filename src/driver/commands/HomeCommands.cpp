// home: from any window, taps its way to the home window with nothing over it, as a player would:
// closing popups, leaving screens and giving up a running level. daily N: from there, starts daily puzzle N.

#include "driver/Driver.h"
#include "driver/UiQueries.h"
#include "economy/home/MainNavigationScreen.h"
#include "economy/home/ScreenTransition.h"
#include "engine/storage/Clock.h"
#include "features/daily_puzzle/DailyPuzzleData.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

#include <array>
#include <string_view>

namespace Quillon::driver {

namespace {

constexpr double Limit = 60;       // seconds of play before the command gives up
constexpr double StuckLimit = 15;  // seconds without a control to tap
constexpr double Quiet = 1.5;      // the home window must stay clear this long: popups open by themselves
constexpr int FruitlessLimit = 4;  // taps in a row that change no window before the command gives up
// "continue" must have been the only way this long before it counts as such: the level-complete screen
// shows its Home button seconds after Continue.
constexpr double ContinueAfter = 6;

// What leads home, in the order a player would choose it: the way home first, then giving up, then
// closing. "continue" comes last, and only once nothing else has come up: some popups have no other
// button. It is never taken on the level-complete screen, where it starts the next level.
constexpr std::array<std::string_view, 7> Ways{"home", "give-up", "quit", "claim", "close", "ok", "OK"};
constexpr std::string_view LastWay = "continue";

// Busy: a window loading, the doors moving or the reward chain's blocker up over a bare home window;
// taps would go nowhere. The blocker lies inside the home window, so a window that the chain opens over
// it (the golden-tile reward, a chest) takes taps, and the chain waits for them.
bool Busy() {
    auto manager = ScreenManager::Instance;
    if (!manager || !manager->isReadyForNewScreen) return true;
    if (ScreenTransition::Instance && ScreenTransition::Instance->isPlayingAnimation) return true;
    auto home = MainNavigationScreen::Instance;
    return home && home->screenBlocker && home->screenBlocker->ActiveInHierarchy() && manager->IsAdditiveStackEmpty();
}

bool AtHome(Driver& driver) {
    auto manager = ScreenManager::Instance;
    if (!manager || manager->GetCurrentScreen() != Window::MainNavigation || !manager->IsAdditiveStackEmpty())
        return false;
    if (Busy()) return false;
    std::string error;
    const auto& probe = driver.GetWindowProbe();
    return !probe || (probe("MainNavigation", error) && error.empty());
}

// Taps the control once it stands still (a window that animates in moves it), within a second.
void TapObject(Driver& driver, const engine::Ref<engine::Object>& target) {
    std::optional<engine::Vec2> point;
    SettledTarget settled;
    driver.RunUntil([&] { return (point = settled.Point(target.Get())).has_value(); }, 1);
    if (!point) return;
    driver.Host().PointerMove(*point);
    driver.Host().PointerDown(*point, 0);
    driver.Frame();
    driver.Host().PointerUp(*point, 0);
    driver.Frame();
    driver.Frame();
}

// The level-complete screen with nothing over it. Its Continue starts the next level, which home would then
// give up at the cost of a life and a defeat that no player would choose; below the level that brings its
// Home button, Continue is all it offers.
bool OnLevelComplete() {
    auto manager = ScreenManager::Instance;
    return manager && manager->GetCurrentScreen() == Window::GameOverScreen && manager->IsAdditiveStackEmpty();
}

// Where the game stands, to tell whether a tap changed anything.
std::pair<Window, std::size_t> Where() {
    auto manager = ScreenManager::Instance;
    if (!manager) return {Window::None, 0};
    return {manager->GetCurrentScreen(), manager->AdditiveStack().size()};
}

// One step towards home; answers what it tapped, or nothing, and sets `target` to the control.
std::string Step(Driver& driver, bool mayContinue, engine::Ref<engine::Object>& target) {
    auto manager = ScreenManager::Instance;
    bool inLevel = manager && manager->GetCurrentScreen() == Window::Gameplay;
    // A running level is left through its settings: home, then the confirmation.
    if (inLevel)
        if ((target = FindPlayerTappable("settings"))) {
            TapObject(driver, target);
            return "settings";
        }
    for (auto name : Ways)
        if ((target = FindPlayerTappable(name))) {
            TapObject(driver, target);
            return std::string(name);
        }
    if (mayContinue && !OnLevelComplete())
        if ((target = FindPlayerTappable(LastWay))) {
            TapObject(driver, target);
            return std::string(LastWay);
        }
    return {};
}

engine::JsonValue Home(Driver& driver, const CommandLine& command) {
    command.Expect(0, "home");
    double elapsed = 0;
    double quiet = 0;
    double stuck = 0;
    double onlyContinue = 0;  // how long "continue" has been the one way on
    int taps = 0;
    int fruitless = 0;  // taps in a row that changed no window
    std::string tapped;
    auto route = engine::JsonValue::Array();  // what was tapped, in order
    while (elapsed < Limit) {
        if (AtHome(driver)) {
            if (quiet >= Quiet) {
                auto answer = engine::JsonValue::Object();
                answer.Set("taps", taps);
                answer.Set("tapped", std::move(route));
                return answer;
            }
            driver.Frame();
            quiet += Driver::FrameSeconds;
            elapsed += Driver::FrameSeconds;
            continue;
        }
        quiet = 0;
        if (onlyContinue >= ContinueAfter && OnLevelComplete())
            throw CommandError(
                "home: the level-complete screen offers only \"continue\", which would start the "
                "next level only to give it up; tap continue and play on");
        if (!Busy()) {
            auto before = Where();
            engine::Ref<engine::Object> target;
            tapped = Step(driver, onlyContinue >= ContinueAfter, target);
            if (!tapped.empty()) {
                ++taps;
                route.Push(engine::JsonValue(tapped));
                stuck = 0;
                // Let the tap's window open or close before the next look.
                driver.RunFor(0.5);
                elapsed += 0.5 + 3 * Driver::FrameSeconds;
                // A control that went with its tap did something, though the window stays: the season
                // pass pays one tier per "claim", and may have more tiers to pay than the limit.
                bool kept = target && PlayerTapPoint(*target.Get()).has_value();
                fruitless = Where() == before && !Busy() && kept ? fruitless + 1 : 0;
                if (fruitless >= FruitlessLimit) break;
                continue;
            }
        }
        driver.Frame();
        elapsed += Driver::FrameSeconds;
        onlyContinue = FindPlayerTappable(LastWay) ? onlyContinue + Driver::FrameSeconds : 0;
        if (!Busy()) stuck += Driver::FrameSeconds;
        if (stuck >= StuckLimit) break;
    }
    auto manager = ScreenManager::Instance;
    std::string where = manager ? WindowName(manager->GetCurrentScreen()) : "no window manager";
    if (fruitless >= FruitlessLimit)
        throw CommandError("home: stuck on " + where + ": tapping \"" + tapped + "\" changes nothing");
    throw CommandError("home: stuck on " + where + ", with nothing that leads home to tap");
}

// Starts day N of this month's daily puzzles from the home window as the calendar's Play does: the day is
// selected, so its win is booked and pays its milestone, and the doors lead into the level window.
engine::JsonValue Daily(Driver& driver, const CommandLine& command) {
    command.Expect(1, "daily N");
    int day = static_cast<int>(command.Number(0, "N"));
    if (day < 1 || day > 31) throw CommandError("daily: N must lie between 1 and 31");
    if (!AtHome(driver)) throw CommandError("daily: the home window is not on top; use home first");
    auto transition = ScreenTransition::Ensure();
    if (!transition) throw CommandError("daily: the home window has no doors");
    const auto today = engine::Clock::LocalNow();
    if (day > engine::DateTime::DaysInMonth(today.year, today.month))
        throw CommandError("daily: this month has no day " + std::to_string(day));
    DailyPuzzleData::SelectDate({today.year, today.month, day});
    GlobalVariables::SelectedGameType = GameType::DailyPuzzle;
    GlobalVariables::ifPreviousGameDailyPuzzle = true;
    GlobalVariables::CurrentDailyPuzzleKey = std::to_string(day) + "_1";
    transition->OpenScreen(Window::Gameplay);
    return {};
}

}  // namespace

void AddHomeCommands(CommandTable& table) {
    table.Add("home", Home);
    table.Add("daily", Daily);
}

}  // namespace Quillon::driver
