#pragma once

// Where the editor-time tools write what they do: standard output for progress, standard error for
// faults. Tests put their own sink in place to read the lines back.

#include <functional>
#include <string>

namespace Quillon {

struct ToolLog {
    std::function<void(const std::string&)> info;
    std::function<void(const std::string&)> error;
    // Detail lines (every folder and file walked) are written only when this is set.
    bool verbose = false;

    // Prints to standard output and standard error.
    static ToolLog Console();
    void Info(const std::string& line) const {
        if (info) info(line);
    }
    void Detail(const std::string& line) const {
        if (verbose) Info(line);
    }
    void Error(const std::string& line) const {
        if (error) error(line);
    }
};

}  // namespace Quillon
