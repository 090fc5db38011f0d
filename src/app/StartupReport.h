#pragma once

// Start-up timing for `make bench`. With LUMO_STARTUP_REPORT=FILE in the environment, the game notes
// when its first frame has been drawn and when its first window is shown (current, with the loading overlay
// hidden), both in milliseconds since the process started, writes them to FILE and quits:
//
//     first_frame_ms 84
//     first_window_ms 1190
//     first_window Gameplay
//
// Without the variable it does nothing.

#include <filesystem>
#include <optional>

namespace Quillon::app {

class StartupReport {
public:
    // Reads the environment; nothing when the variable is not set.
    static std::optional<StartupReport> FromEnvironment();

    // Called after every frame with whether it drew; answers true once the report is written and the
    // game should quit.
    bool AfterFrame(bool drew);

private:
    explicit StartupReport(std::filesystem::path file) : file_(std::move(file)) {}
    std::filesystem::path file_;
    std::optional<double> firstFrameMs_;
};

// Milliseconds since this process started, as the kernel counts it (so the loader's time is included).
double MillisecondsSinceProcessStart();

}  // namespace Quillon::app
