// wait SECONDS, until WINDOW, see TEXT.

#include "driver/Driver.h"
#include "driver/UiQueries.h"

namespace Quillon::driver {

namespace {

constexpr double UntilLimit = 30;
constexpr double SeeLimit = 10;

engine::JsonValue Wait(Driver& driver, const CommandLine& command) {
    command.Expect(1, "wait SECONDS");
    double seconds = command.Number(0, "SECONDS");
    if (seconds < 0) throw CommandError("wait: SECONDS cannot be negative");
    driver.RunFor(seconds);
    return {};
}

engine::JsonValue Until(Driver& driver, const CommandLine& command) {
    command.Expect(1, "until WINDOW");
    const auto& probe = driver.GetWindowProbe();
    if (!probe) throw CommandError("until: the game has no windows to wait for");
    std::string error;
    std::string_view window = command.args[0];
    bool ready = driver.RunUntil([&] { return probe(window, error); }, UntilLimit);
    if (!error.empty()) throw CommandError("until " + command.args[0] + ": " + error);
    if (ready) return {};
    throw CommandError("until " + command.args[0] + ": not ready after 30 s");
}

engine::JsonValue See(Driver& driver, const CommandLine& command) {
    if (command.rest.empty()) throw CommandError("usage: see TEXT");
    if (driver.RunUntil([&] { return VisibleTextHolds(command.rest); }, SeeLimit)) return {};
    throw CommandError("see: no visible label holds \"" + command.rest + "\" after 10 s");
}

}  // namespace

void AddWaitCommands(CommandTable& table) {
    table.Add("wait", Wait);
    table.Add("until", Until);
    table.Add("see", See);
}

}  // namespace Quillon::driver
