#pragma once

// Programs that a benchmark runs as a child process: the game itself, the driver that seeds a player, and
// lumo-bench again for a game run whose memory and frames are its own (see GameRun.h).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lumo::bench {

// Runs `program` with `arguments` and the extra environment entries before the inherited ones, with
// `input` on its standard input and its standard output written to `output` (thrown away when empty);
// answers its exit status, or -1 when it could not start or did not exit.
int RunChild(const std::string& program, const std::vector<std::string>& arguments,
             const std::vector<std::string>& extraEnvironment, const std::string& input = "",
             const std::filesystem::path& output = {});

// A report written as "key value" lines; a key seen twice keeps its last value.
std::map<std::string, std::string> ReadReport(const std::filesystem::path& file);

// This program, for running lumo-bench again as a child.
std::filesystem::path ThisProgram();

}  // namespace lumo::bench
