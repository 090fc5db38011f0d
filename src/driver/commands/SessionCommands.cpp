// shot FILE, quit, kill.

#include "driver/Driver.h"

namespace Quillon::driver {

namespace {

engine::JsonValue Shot(Driver& driver, const CommandLine& command) {
    if (command.rest.empty()) throw CommandError("usage: shot FILE");
    driver.Shot(command.rest);
    auto answer = engine::JsonValue::Object();
    answer.Set("file", engine::JsonValue(command.rest));
    return answer;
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
    table.Add("quit", Quit);
    table.Add("kill", Kill);
}

}  // namespace Quillon::driver
