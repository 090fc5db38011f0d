/*
 * Replaces, reads and renames whole files through POSIX calls, turning each failed call's errno
 * into a FileError. A write fills a temporary file, syncs it, closes it, renames it over the
 * target and syncs the folder, and that order is what keeps the target whole. The test hook is
 * called before each of these steps, and an exception from it takes the same clean-up path as a
 * real failure.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/std.h>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Writes may run on a background thread while a test sets the hook, so the hook is guarded and called from a
// copy, outside the lock: a hook that blocks holds up only its own write. At namespace scope, so that it
// outlives any writer that a function-local static owns.
std::mutex stepHookMutex;
std::function<void(AtomicFile::Step)> stepHook;

void BeforeStep(AtomicFile::Step step) {
    std::function<void(AtomicFile::Step)> hook;
    {
        std::lock_guard lock(stepHookMutex);
        hook = stepHook;
    }
    if (hook) hook(step);
}

std::string Reason(int error) {
    return std::strerror(error);
}

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A negative number means that nothing is owned, either because open failed or because
    // Release() was called.
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Two copies would close the same number twice, and by then it might belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Hands the number to the caller and leaves -1, so the destructor has nothing to close.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The most bytes one write call is given, and the size of the read buffer. Unless a call writes
// less than asked, 150000 bytes go out as 65536, 65536 and 18928.
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

FileError::FileError(const std::filesystem::path& path, std::string_view what)
    : std::runtime_error(fmt::format("{}: {}", path.string(), what)), path_(path) {}

void AtomicFile::SetStepHook(std::function<void(Step)> hook) {
    std::lock_guard lock(stepHookMutex);
    stepHook = std::move(hook);
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view data) {
    std::filesystem::path temporary = path;
    // The suffix keeps the temporary file in the target's own folder, because rename cannot cross
    // file systems.
    temporary += ".tmp";
    bool renamed = false;
    try {
        BeforeStep(Step::Open);
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) throw FileError(path, "cannot write: " + Reason(errno));

        std::size_t done = 0;
        // The body runs at least once, so empty data still passes the Write step before it breaks
        // out.
        do {
            BeforeStep(Step::Write);
            std::size_t size = std::min(kChunk, data.size() - done);
            if (size == 0) break;
            ssize_t written = ::write(fd.Get(), data.data() + done, size);
            if (written < 0) {
                // An interrupted call wrote nothing, so done is unchanged and the same range is
                // tried again, after another hook call.
                if (errno == EINTR) continue;
                throw FileError(path, "cannot write: " + Reason(errno));
            }
            // The system may take fewer bytes than asked; the next round starts where this one
            // stopped.
            done += static_cast<std::size_t>(written);
        } while (done < data.size());

        BeforeStep(Step::Sync);
        // Syncing must come before the rename, or a power cut could leave the target's name on
        // content that never reached the disk.
        if (::fsync(fd.Get()) != 0) throw FileError(path, "cannot sync: " + Reason(errno));
        BeforeStep(Step::Close);
        // The close is made by hand to see its result. Release() comes first, so the destructor
        // does not close again even when this fails.
        if (::close(fd.Release()) != 0) throw FileError(path, "cannot write: " + Reason(errno));

        BeforeStep(Step::Rename);
        if (::rename(temporary.c_str(), path.c_str()) != 0) throw FileError(path, "cannot replace: " + Reason(errno));
        renamed = true;

        // The rename itself lasts only once the folder is synced.
        BeforeStep(Step::SyncFolder);
        // A bare name such as "save.json" has an empty parent, which stands for the current
        // folder.
        std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
        Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) throw FileError(path, "cannot sync its folder: " + Reason(errno));
    } catch (...) {
        // After the rename the temporary name is gone, so only earlier failures have something to
        // remove.
        if (!renamed) ::unlink(temporary.c_str());
        throw;
    }
}

std::optional<std::string> AtomicFile::ReadIfExists(const std::filesystem::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // Only a missing file counts as nothing. A permission error throws, so callers cannot
        // mistake an unreadable file for a new one.
        if (errno == ENOENT) return std::nullopt;
        throw FileError(path, "cannot read: " + Reason(errno));
    }
    std::string content;
    char buffer[kChunk];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, "cannot read: " + Reason(errno));
        }
        // Zero bytes mark the end of the file; an empty file therefore gives an empty string, not
        // nullopt.
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

std::string AtomicFile::Read(const std::filesystem::path& path) {
    std::optional<std::string> content = ReadIfExists(path);
    if (!content) throw FileError(path, "does not exist");
    return std::move(*content);
}

std::filesystem::path AtomicFile::DamagedPath(const std::filesystem::path& path) {
    std::filesystem::path damaged = path;
    // += adds to the name without a separator: "save.json" becomes "save.json.damaged".
    damaged += ".damaged";
    return damaged;
}

std::filesystem::path AtomicFile::SetAside(const std::filesystem::path& path) {
    std::filesystem::path damaged = DamagedPath(path);
    if (::rename(path.c_str(), damaged.c_str()) != 0) {
        throw FileError(path, fmt::format("cannot keep it as {}: {}", damaged.filename().string(), Reason(errno)));
    }
    return damaged;
}

}  // namespace engine
