#include "ToolCommand.h"

namespace tools {

// Kept apart from main() so that tests can link the commands without the program around them.
std::vector<ToolCommand>& Commands() {
    static std::vector<ToolCommand> commands;
    return commands;
}

}  // namespace tools
