/*
 * Writes each message to standard error as one line of prefix, colon and text. A process-wide
 * flag, off at the start, gates the info, warning and error lines, while Report goes straight to
 * the shared writer.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>

namespace engine {
namespace {

bool logEnabled = false;

void Write(std::string_view prefix, std::string_view message) {
    std::fputs(fmt::format("{}: {}\n", prefix, message).c_str(), stderr);
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

bool Log::IsEnabled() {
    return logEnabled;
}

void Log::Info(std::string_view message) {
    if (logEnabled) Write("info", message);
}

void Log::Warning(std::string_view message) {
    if (logEnabled) Write("warning", message);
}

void Log::Error(std::string_view message) {
    if (logEnabled) Write("error", message);
}

void Log::Report(std::string_view message) {
    Write("lumo", message);
}

}  // namespace engine
