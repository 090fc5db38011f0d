/*
 * Finds or creates the game's data folder and holds an exclusive lock on a file in it for as long
 * as the DataFolder object lives. Open does the checks and takes the lock; moving the object hands
 * the lock on, and destroying it gives the lock up. One object can be made the shared one, and a
 * plain pointer follows it through moves.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Does not own the object. Moves redirect it and the destructor clears it, so it does not outlast
// its target.
DataFolder* shared = nullptr;

[[noreturn]] void Fail(const std::filesystem::path& folder, std::string_view why) {
    throw DataFolderError(fmt::format("The data folder {} cannot be used: {}", folder.string(), why));
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The standard says a relative value is to be ignored.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "lumo-puzzle";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::filesystem::path(home) / ".local/share/lumo-puzzle";
    throw DataFolderError("No data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

DataFolder DataFolder::Open(const std::optional<std::filesystem::path>& path) {
    // A given path wins even when it is empty, and then fails below instead of falling back to the
    // default.
    std::filesystem::path folder = path ? *path : DefaultPath();
    if (folder.empty()) Fail(folder, "the path is empty");
    std::error_code error;
    // Made absolute so that a later change of working directory does not lead to other files.
    folder = std::filesystem::absolute(folder, error);
    if (error) Fail(folder, error.message());
    std::filesystem::create_directories(folder, error);
    if (error) Fail(folder, error.message());
    if (!std::filesystem::is_directory(folder, error)) Fail(folder, "it is not a folder");

    std::filesystem::path lockPath = folder / kLockFileName;
    // The lock is not held yet, so the file is opened without truncation, which would wipe the
    // holder's process number.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) Fail(folder, std::strerror(errno));
    // flock goes with the process, so a crashed run leaves no stale lock behind.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because the read and the close below may overwrite errno.
        int reason = errno;
        // One byte of the zero-filled buffer is never read into, so the text always ends.
        char buffer[32] = {};
        ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
        ::close(fd);
        // Only EWOULDBLOCK means that someone else holds the lock.
        if (reason != EWOULDBLOCK) Fail(folder, std::strerror(reason));
        std::string holder =
            got > 0 ? fmt::format(" (process {})", std::string(buffer, std::strcspn(buffer, "\n"))) : std::string();
        Fail(folder, fmt::format("another copy of the game is using it{}", holder));
    }
    std::string pid = fmt::format("{}\n", ::getpid());
    // Truncating first removes a longer old number: "99" written over "12345" would otherwise
    // leave "45" on a second line.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        int reason = errno;
        ::close(fd);
        Fail(folder, std::strerror(reason));
    }
    return DataFolder(folder, fd);
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), lockFd_(std::exchange(other.lockFd_, -1)) {
    if (shared == &other) shared = this;
}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        if (lockFd_ >= 0) ::close(lockFd_);
        // This object's old folder is being given up, so it stops being the shared one unless the
        // source was.
        if (shared == this) shared = nullptr;
        path_ = std::move(other.path_);
        lockFd_ = std::exchange(other.lockFd_, -1);
        if (shared == &other) shared = this;
    }
    return *this;
}

DataFolder::~DataFolder() {
    if (shared == this) shared = nullptr;
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::filesystem::path DataFolder::File(std::string_view name) const {
    // Only a plain name passes, so the result lies directly in the folder. The explicit length 2
    // makes the zero byte part of the searched set.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\0", 2)) != name.npos) {
        throw DataFolderError(
            fmt::format("The file name \"{}\" is not allowed in the data folder {}", name, path_.string()));
    }
    return path_ / std::string(name);
}

DataFolder& DataFolder::Shared() {
    // Callers must have called MakeShared on a living object, and the reference is good only while
    // that object stays in place.
    if (!shared) throw std::logic_error("no data folder has been opened");
    return *shared;
}

bool DataFolder::HasShared() {
    return shared != nullptr;
}

void DataFolder::MakeShared() {
    shared = this;
}

}  // namespace engine
