#pragma once

// Each editor-time tool is a subcommand of lumo-tools. A command registers itself from its own file, so
// adding a tool touches nothing else.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace tools {

struct ToolCommand {
    std::string name;
    std::string description;
    // Declares the command's options on its subcommand and answers the action to run once they are parsed.
    // The action answers the process's exit status.
    std::function<std::function<int()>(CLI::App&)> setUp;
};

std::vector<ToolCommand>& Commands();

struct RegisterTool {
    explicit RegisterTool(ToolCommand command) { Commands().push_back(std::move(command)); }
};

}  // namespace tools
