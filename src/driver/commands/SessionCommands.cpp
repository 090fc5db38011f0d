// shot FILE, open WINDOW, quit, kill.

#include "driver/Driver.h"

#include <memory>

#include "framework/windows/ScreenManager.h"
#include "framework/windows/Window.h"

namespace Quillon::driver {

namespace {

engine::JsonValue Shot(Driver& driver, const CommandLine& command) {
    if (command.rest.empty()) throw CommandError("usage: shot FILE");
    driver.Shot(command.rest);
    auto answer = engine::JsonValue::Object();
    answer.Set("file", engine::JsonValue(command.rest));
    return answer;
}

// Asks the window manager for a window over the current one, as a button would: for the windows that no
// control of the game opens yet, so that they can be looked at.
engine::JsonValue Open(Driver& driver, const CommandLine& command) {
    command.Expect(1, "open WINDOW");
    auto manager = ScreenManager::Instance;
    if (!manager) throw CommandError("open: the game has no window manager yet");
    constexpr int LastWindowKey = 64;
    for (int key = 0; key <= LastWindowKey; ++key)
        if (WindowName(static_cast<Window>(key)) == command.args[0]) {
            // Shared: a window that opens only after the command gave up still finds its flag.
            auto opened = std::make_shared<bool>(false);
            manager->ChangeScreen(static_cast<Window>(key), ScreenType::Additive, false, [opened] { *opened = true; });
            driver.RunUntil([&] { return *opened; }, 5);
            if (!*opened) throw CommandError("open " + command.args[0] + ": the window did not open");
            return {};
        }
    throw CommandError("open: no window is called " + command.args[0]);
}

engine::JsonValue Quit(Driver& driver, const CommandLine& command) {
    command.Expect(0, "quit");
    driver.Life().Close();
    driver.Finish();
    return {};
}

engine::JsonValue Kill(Driver& driver, const CommandLine& command) {
    command.Expect(0, "kill");
    driver.Kill();
    return {};
}

}  // namespace

void AddSessionCommands(CommandTable& table) {
    table.Add("shot", Shot);
    table.Add("open", Open);
    table.Add("quit", Quit);
    table.Add("kill", Kill);
}

}  // namespace Quillon::driver
