// shot FILE [WIDTHxHEIGHT], open WINDOW, quit, kill.

#include "driver/Driver.h"

#include <memory>
#include <regex>
#include <string>

#include "framework/windows/ScreenManager.h"
#include "framework/windows/Window.h"

namespace Quillon::driver {

namespace {

// The size is a last word like 1400x1000, so that a file name may hold spaces.
engine::JsonValue Shot(Driver& driver, const CommandLine& command) {
    if (command.rest.empty()) throw CommandError("usage: shot FILE [WIDTHxHEIGHT]");
    std::string file = command.rest;
    int width = 585, height = 1266;
    static const std::regex size(R"(^(.*\S)\s+(\d{1,5})x(\d{1,5})$)");
    if (std::smatch match; std::regex_match(command.rest, match, size)) {
        file = match[1];
        width = std::stoi(match[2]);
        height = std::stoi(match[3]);
        if (width < 100 || height < 100 || width > 4096 || height > 4096)
            throw CommandError("shot: the size must be from 100x100 to 4096x4096");
    }
    driver.Shot(file, width, height);
    auto answer = engine::JsonValue::Object();
    answer.Set("file", engine::JsonValue(file));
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
