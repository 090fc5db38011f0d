#pragma once

// The one entry into the game for the programs that run it: `lumo` (the real window) and `lumo-drive`
// (the test driver). The program sets up the engine's back end (a window or none), then calls Launch,
// which registers the game's scenes, templates and services and starts the first scene; from then on
// the program only runs frames until the game asks to quit.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon::app {

struct LaunchOptions {
    std::filesystem::path contentDir;                  // the built content: content/ plus what the builders made of it
    std::filesystem::path dataDir;                     // empty: the platform's data folder for the game
    std::vector<std::filesystem::path> settingsFiles;  // laid over content/settings.json, in order
    bool dev = false;                                  // the development build: tools and the log
};

// A reason the game cannot start, in one line that names the thing (a folder, a file, a display).
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws LaunchError when the data folder, the settings or the content cannot be used.
void Launch(const LaunchOptions& options);

// Ends the run: what the quit hooks need has been done once this returns.
void Shutdown();

}  // namespace Quillon::app
