#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file operation that failed. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, std::string_view what);
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Whole-file reads and writes that a crash cannot tear. A write goes to a file beside the target, is synced,
// then renamed over it, so a kill at any instant leaves either the old or the new content, never a mix.
class AtomicFile {
public:
    // Replaces the file's content. Throws FileError; on failure the old content stays as it was.
    static void Write(const std::filesystem::path& path, std::string_view data);

    // The whole content. Throws FileError, also when the file does not exist.
    static std::string Read(const std::filesystem::path& path);
    // The whole content, or nothing when the file does not exist. Other failures throw FileError.
    static std::optional<std::string> ReadIfExists(const std::filesystem::path& path);

    // Keeps an unreadable file as NAME.damaged (replacing an older one) and returns that path. Throws FileError.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    static std::filesystem::path DamagedPath(const std::filesystem::path& path);

    // The steps of a write, for tests that fail or kill a write at each one.
    enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };
    // Called before each step (a write of many bytes is several Write steps); throwing fails the write there.
    // An empty hook removes it. It may be set from any thread and is called on the thread that writes.
    static void SetStepHook(std::function<void(Step)> hook);
};

}  // namespace engine
