/*
 * Splits a script line into a name, the trimmed text after it and its separate words, and maps
 * names to handlers. Driver::Execute parses the line, looks the name up and calls the handler,
 * which can check its arguments with Expect and Number. Both report bad input by throwing
 * CommandError, which Execute turns into a failed answer, so the script goes on with its next
 * line.
 */
#include "driver/CommandTable.h"

#include <charconv>
#include <cmath>

namespace Quillon::driver {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) {
            // `tap a#b # note` is cut to `tap a#b `: the first # follows a letter, so only the
            // second one starts a comment.
            line = line.substr(0, i);
            break;
        }
    line = Trim(line);
    if (line.empty()) return std::nullopt;
    CommandLine command;
    std::size_t end = 0;
    while (end < line.size() && !IsSpace(line[end]))
        ++end;
    command.name = std::string(line.substr(0, end));
    command.rest = std::string(Trim(line.substr(end)));
    std::string_view rest = command.rest;
    while (!rest.empty()) {
        std::size_t word = 0;
        while (word < rest.size() && !IsSpace(rest[word]))
            ++word;
        command.args.emplace_back(rest.substr(0, word));
        // Trim drops the whole run of white space, so the remainder is empty or starts with a
        // word. Each pass therefore takes at least one character, and the loop ends.
        rest = Trim(rest.substr(word));
    }
    return command;
}

double CommandLine::Number(std::size_t index, std::string_view what) const {
    if (index >= args.size()) throw CommandError(name + ": missing " + std::string(what));
    const std::string& text = args[index];
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // `12px`. It does accept `inf` and `nan`, which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw CommandError(name + ": " + std::string(what) + " is not a number: \"" + text + "\"");
    return value;
}

void CommandLine::Expect(std::size_t count, std::string_view usage) const {
    if (args.size() != count) throw CommandError("usage: " + std::string(usage));
}

void CommandTable::Add(std::string name, CommandHandler handler) {
    // A name added twice keeps the later handler.
    handlers_[std::move(name)] = std::move(handler);
}

const CommandHandler* CommandTable::Find(std::string_view name) const {
    auto found = handlers_.find(name);
    return found == handlers_.end() ? nullptr : &found->second;
}

std::vector<std::string> CommandTable::Names() const {
    std::vector<std::string> names;
    for (auto& [name, handler] : handlers_)
        names.push_back(name);
    return names;
}

void AddAllCommands(CommandTable& table) {
    AddWaitCommands(table);
    AddStateCommands(table);
    AddInputCommands(table);
    AddClockCommands(table);
    AddSessionCommands(table);
    AddHomeCommands(table);
    AddMonkeyCommands(table);
}

}  // namespace Quillon::driver
