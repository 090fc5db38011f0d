#pragma once

// The driver's commands by name. A handler gets the parsed line and answers the fields of its
// `{"ok": true, ...}` line (an object, or null for none); it throws CommandError to answer
// `{"ok": false, "error": ...}`. Each group of commands lives in a file of its own under commands/
// and adds itself with one Add...Commands function, listed in AddAllCommands.

#include "engine/storage/JsonValue.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::driver {

class Driver;

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    std::string name;
    std::string rest;               // everything after the name, trimmed
    std::vector<std::string> args;  // `rest` split at white space

    // Reads one line; nothing for a blank line or a comment. `#` starts a comment at the line's start
    // or after white space.
    static std::optional<CommandLine> Parse(std::string_view line);

    // The argument as a number, or CommandError naming it.
    double Number(std::size_t index, std::string_view what) const;
    // Exactly `count` arguments, or CommandError showing `usage`.
    void Expect(std::size_t count, std::string_view usage) const;
};

using CommandHandler = std::function<engine::JsonValue(Driver& driver, const CommandLine& command)>;

class CommandTable {
public:
    void Add(std::string name, CommandHandler handler);
    const CommandHandler* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, CommandHandler, std::less<>> handlers_;
};

// The groups of commands; each adds its own.
void AddWaitCommands(CommandTable& table);     // wait, until, see
void AddStateCommands(CommandTable& table);    // state, tree, expect
void AddInputCommands(CommandTable& table);    // tap, drag, key, type
void AddClockCommands(CommandTable& table);    // clock, pause, resume
void AddSessionCommands(CommandTable& table);  // shot, open, quit, kill
void AddHomeCommands(CommandTable& table);     // home, daily
void AddMonkeyCommands(CommandTable& table);   // monkey
void AddAllCommands(CommandTable& table);

}  // namespace Quillon::driver
