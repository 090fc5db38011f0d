// wait SECONDS, until WINDOW, see TEXT, trace FIELD SECONDS [JSON].

#include "driver/Driver.h"
#include "driver/UiQueries.h"

#include <optional>

namespace Quillon::driver {

namespace {

// In seconds. The failure texts in Until and See spell out 30 and 10 by hand, so a change to
// either limit has to be made there too.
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
    // The probe speaks through error as well as through its answer, and a message wins: the
    // command fails with it even if the probe answered true.
    if (!error.empty()) throw CommandError("until " + command.args[0] + ": " + error);
    if (ready) return {};
    throw CommandError("until " + command.args[0] + ": not ready after 30 s");
}

engine::JsonValue See(Driver& driver, const CommandLine& command) {
    if (command.rest.empty()) throw CommandError("usage: see TEXT");
    if (driver.RunUntil([&] { return VisibleTextHolds(command.rest); }, SeeLimit)) return {};
    throw CommandError("see: no visible label holds \"" + command.rest + "\" after 10 s");
}

// Runs SECONDS of frames and answers the values one field of `state` went through, in order, each once
// per change, leaving out the frames it was absent; with JSON, fails unless they are that list.
engine::JsonValue Trace(Driver& driver, const CommandLine& command) {
    if (command.args.size() < 2) throw CommandError("usage: trace FIELD SECONDS [JSON]");
    const std::string& field = command.args[0];
    if (!driver.HasStateField(field)) throw CommandError("trace: state has no field \"" + field + "\"");
    double seconds = command.Number(1, "SECONDS");
    if (seconds < 0) throw CommandError("trace: SECONDS cannot be negative");
    std::optional<engine::JsonValue> wanted;
    if (command.args.size() > 2) {
        // The search for SECONDS starts behind the field's name, so that a digit inside the name
        // is not taken for it: in "trace level2 2 [1,2]" the name ends at 6, the 2 is found at 7
        // and the JSON is read from 8.
        auto at = command.rest.find(command.args[1], command.rest.find(field) + field.size());
        try {
            wanted = engine::JsonValue::Parse(command.rest.substr(at + command.args[1].size()));
        } catch (const engine::JsonError& error) {
            throw CommandError(std::string("trace: the value is not JSON: ") + error.what());
        }
    }
    auto values = engine::JsonValue::Array();
    std::string last;
    driver.RunUntil(
        [&] {
            auto state = driver.State();
            if (auto value = state.Ref().Find(field)) {
                std::string text = value->Dump();
                // A gap does not clear last, so the frames 1, 1, absent, 1, 2 give [1,2]. The
                // value is copied because state goes away when this call ends.
                if (text != last) values.Push(value->Copy());
                last = std::move(text);
            }
            // Never satisfied on purpose: RunUntil then runs for the whole of SECONDS, and the
            // predicate serves only to look at the state as the frames pass.
            return false;
        },
        seconds);
    // The whole lists are compared as text, so the order and the number of values count as well.
    if (wanted && values.Dump() != wanted->Dump())
        throw CommandError("trace " + field + ": wanted " + wanted->Dump() + ", found " + values.Dump());
    auto answer = engine::JsonValue::Object();
    answer.Set("values", std::move(values));
    return answer;
}

}  // namespace

void AddWaitCommands(CommandTable& table) {
    table.Add("wait", Wait);
    table.Add("until", Until);
    table.Add("see", See);
    table.Add("trace", Trace);
}

}  // namespace Quillon::driver
