#pragma once

#include <string_view>

namespace engine {

// The development log. It goes to standard error while it is switched on.
class Log {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // Trouble that the player should hear of, such as a failed save: written even while the log is off.
    static void Report(std::string_view message);
};

}  // namespace engine
