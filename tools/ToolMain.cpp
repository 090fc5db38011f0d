/*
 * Turns the registered commands into subcommands, parses the command line, then runs the chosen
 * one's action and returns its status, or 1 when it throws.
 */
#include "ToolCommand.h"

#include <cstdio>
#include <exception>
#include <map>

int main(int argc, char** argv) {
    CLI::App app{"Lumo Puzzle's editor-time tools and content builders"};
    app.require_subcommand(1);
    std::map<CLI::App*, std::function<int()>> actions;
    for (auto& command : tools::Commands()) {
        auto* sub = app.add_subcommand(command.name, command.description);
        // Runs for every command before parsing, so option values are not there yet.
        actions[sub] = command.setUp(*sub);
    }
    CLI11_PARSE(app, argc, argv);
    for (auto* sub : app.get_subcommands()) {
        try {
            return actions[sub]();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "lumo-tools %s: %s\n", sub->get_name().c_str(), error.what());
            return 1;
        }
    }
    return 0;
}
