// state, tree, expect FIELD JSON.

#include "driver/Driver.h"
#include "driver/UiQueries.h"

namespace Quillon::driver {

namespace {

engine::JsonValue State(Driver& driver, const CommandLine& command) {
    command.Expect(0, "state");
    return driver.State();
}

engine::JsonValue Tree(Driver&, const CommandLine& command) {
    command.Expect(0, "tree");
    auto answer = engine::JsonValue::Object();
    answer.Set("objects", VisibleTree());
    return answer;
}

engine::JsonValue Expect(Driver& driver, const CommandLine& command) {
    if (command.args.size() < 2) throw CommandError("usage: expect FIELD JSON");
    const std::string& field = command.args[0];
    // Takes everything after the field's name, so the JSON may hold spaces: for "expect coins 5"
    // the name is found at 0 and the parser gets " 5".
    std::string json = command.rest.substr(command.rest.find(field) + field.size());
    engine::JsonValue expected;
    try {
        expected = engine::JsonValue::Parse(json);
    } catch (const engine::JsonError& error) {
        throw CommandError("expect " + field + ": the value is not JSON: " + error.what());
    }
    // Tells a name that state does not know from a known field that merely has no value at the
    // moment; the latter goes on to the comparison.
    if (!driver.HasStateField(field)) throw CommandError("expect: state has no field \"" + field + "\"");
    auto state = driver.State();
    auto actual = state.Ref().Find(field);
    // An absent field reads as "null", so expecting null passes both for a field that is absent
    // and for one that holds null. The comparison is between dumped texts.
    std::string actualText = actual ? actual->Dump() : "null";
    if (actualText != expected.Dump())
        throw CommandError("expect " + field + ": wanted " + expected.Dump() + ", found " + actualText);
    return {};
}

}  // namespace

void AddStateCommands(CommandTable& table) {
    table.Add("state", State);
    table.Add("tree", Tree);
    table.Add("expect", Expect);
}

}  // namespace Quillon::driver
