#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace engine {

// The data folder cannot be used: missing home, not creatable, not writable, or held by another process.
// The message is one line that names the folder.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder that holds the player's saves and preferences. Opening it creates it and takes its lock file, so
// that only one process at a time writes into it; the lock goes with the object (or with the process).
// The program opens one and makes it shared; engine services and tests reach it through Shared().
class DataFolder {
public:
    // $XDG_DATA_HOME/lumo-puzzle, else $HOME/.local/share/lumo-puzzle. Throws DataFolderError when neither is set.
    static std::filesystem::path DefaultPath();

    // Opens the given folder, or the default one. Throws DataFolderError.
    static DataFolder Open(const std::optional<std::filesystem::path>& path = std::nullopt);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return path_; }

    // The path of a file directly inside the folder. Throws DataFolderError for a name that is empty, holds a
    // separator or NUL, or is "." or "..", so that no name can reach outside the folder.
    std::filesystem::path File(std::string_view name) const;

    // The folder that the program works in; set by MakeShared, cleared when that object goes.
    // Throws std::logic_error when none is shared.
    static DataFolder& Shared();
    static bool HasShared();
    void MakeShared();

    static constexpr std::string_view kLockFileName = ".lock";

private:
    DataFolder(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

    std::filesystem::path path_;
    int lockFd_ = -1;
};

}  // namespace engine
