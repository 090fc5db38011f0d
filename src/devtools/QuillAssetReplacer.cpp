/*
 * Runs the steps that bring an edition's files into the project: download an archive, unpack it
 * with an external program, index two folder trees by file name, and copy matching files over the
 * project's. The steps are separate calls that report failure by a logged line and a false result.
 * Only the last two are tied together: validation fills the tables and the areFilesValidated flag,
 * and replacement works from these alone, so it must be run after validation and again after
 * either tree changes. Download and unpacking take their paths as arguments, while validation
 * reads sourceDirectory and destinationDirectory.
 */
#include "devtools/QuillAssetReplacer.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

// POSIX leaves this declaration to the program; it is handed to the archiver so that the child
// inherits the tool's environment.
extern char** environ;

namespace Quillon {

namespace fs = std::filesystem;

namespace {

// A real folder: neither missing nor a symbolic link to one.
bool IsRealFolder(const fs::path& path) {
    // symlink_status looks at the link itself, not its target. With the error_code form a missing
    // or unreadable path throws nothing and simply has another type, so the answer is false.
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

bool IsRealFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// Whether `path`, with every link on its way resolved, lies inside `root`.
bool LiesInside(const fs::path& path, const fs::path& root) {
    std::error_code error;
    // canonical needs an existing path, so a root or file that is missing or cannot be resolved
    // counts as outside.
    const auto realRoot = fs::canonical(root, error);
    if (error) return false;
    const auto real = fs::canonical(path, error);
    if (error) return false;
    // Compared by path component, not by character: for root /a/b, the path /a/bc/x differs at "b"
    // against "bc" and is refused, though its text begins the same. The root itself is refused
    // too, since nothing is left after it.
    const auto [rootEnd, pathAt] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return rootEnd == realRoot.end() && pathAt != real.end();
}

std::string Megabytes(std::int64_t bytes) {
    // The division is done in double to keep the fraction: 1572864 bytes give "1.50".
    return fmt::format("{:.2f}", static_cast<double>(bytes) / QuillAssetReplacer::BYTES_TO_MB);
}

std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the placeholder is
    // not expanded again and the loop ends.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

QuillAssetReplacer::QuillAssetReplacer(fs::path sourceFilesPath, fs::path destinationFilesPath)
    : destinationDirectory(std::move(destinationFilesPath)), sourceDirectory(std::move(sourceFilesPath)) {
    downloader_.DownloadProgressChanged = [this](std::int64_t received, std::int64_t total) {
        ProgressChanged(received, total);
    };
}

QuillAssetReplacer::~QuillAssetReplacer() {
    // The downloader's handlers point at this object, so they are taken off with it.
    downloader_.DownloadProgressChanged = nullptr;
    downloader_.DownloadFileCompleted = nullptr;
}

bool QuillAssetReplacer::DownloadAssetsFromGoogleDrive(const std::string& googleDriveLink,
                                                       const fs::path& pathToSaveDownloadedFiles) {
    if (googleDriveLink.empty() || pathToSaveDownloadedFiles.empty()) {
        // The link itself is never written out, even here.
        log.Error(fmt::format("Error: either drive link or saving path is empty: the link is {}, the path is {}",
                              googleDriveLink.empty() ? "empty" : "set",
                              pathToSaveDownloadedFiles.empty() ? "empty" : pathToSaveDownloadedFiles.string()));
        return false;
    }
    downloadProgressCompleted_ = 0;
    // No percentage or megabyte count equals -1, so the first report of a new download is not
    // taken for a repeat of the last one.
    lastPercent_ = -1;
    const auto outcome = downloader_.DownloadFile(googleDriveLink, pathToSaveDownloadedFiles);
    if (!outcome.ok) {
        log.Error("The download failed: " + outcome.error);
        return false;
    }
    log.Info("Download completed");
    OnDownloadCompleted.Raise();
    return true;
}

void QuillAssetReplacer::ProgressChanged(std::int64_t received, std::int64_t total) {
    if (total <= 0) {
        // The server has not said how much is coming: whole megabytes only.
        const int megabytes = static_cast<int>(received / BYTES_TO_MB);
        // Without a total, lastPercent_ holds the last whole megabyte count instead of a
        // percentage, and the completed fraction is left as it was.
        if (received == 0 || megabytes == lastPercent_) return;
        lastPercent_ = megabytes;
        OnDownloadProgressChanged.Raise(Megabytes(received) + " MB");
        return;
    }
    const double percentage = static_cast<double>(received) / static_cast<double>(total) * 100.0;
    // Stored before the repeat check below, so the fraction follows each report while log lines
    // and notifications come once per whole percent. For 3145728 of 6291456 bytes it becomes 0.5,
    // and the text raised is "3.00 MB/6.00 MB".
    downloadProgressCompleted_ = static_cast<float>(std::clamp(percentage / 100.0, 0.0, 1.0));
    // curl reports many times a second; a line for each whole percent is enough to watch.
    const int whole = static_cast<int>(percentage);
    if (whole == lastPercent_) return;
    lastPercent_ = whole;
    log.Detail(fmt::format("Progress changed {}%", whole));
    OnDownloadProgressChanged.Raise(Megabytes(received) + " MB/" + Megabytes(total) + " MB");
}

std::vector<std::string> QuillAssetReplacer::ArchiverArguments(const std::vector<std::string>& pattern,
                                                               const fs::path& archive, const fs::path& folder) {
    // Placeholders may be part of a longer argument: "-o{folder}" with the folder /tmp/out becomes
    // the single argument "-o/tmp/out".
    std::vector<std::string> arguments;
    for (const auto& argument : pattern)
        arguments.push_back(Replaced(Replaced(argument, "{archive}", archive.string()), "{folder}", folder.string()));
    return arguments;
}

bool QuillAssetReplacer::ExtractAssets(const fs::path& sourceToRarFilePath, const fs::path& pathToSaveExtractedFiles) {
    if (archiverProgram.empty()) {
        log.Error("No archiver program is set (project.archiverProgram)");
        return false;
    }
    if (!IsRealFile(sourceToRarFilePath)) {
        log.Error(fmt::format("The archive {} is not a file", sourceToRarFilePath.string()));
        return false;
    }
    // By convention the first argument a program receives is its own name.
    std::vector<std::string> arguments{archiverProgram};
    for (auto& argument : ArchiverArguments(archiverArguments, sourceToRarFilePath, pathToSaveExtractedFiles))
        arguments.push_back(std::move(argument));
    // These pointers refer into the strings of `arguments`, which must therefore stay unchanged
    // and alive until the spawn call has returned.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    // The spawn call finds the end of the list by this null pointer.
    argv.push_back(nullptr);

    log.Info(fmt::format("Extracting {} into {}", sourceToRarFilePath.string(), pathToSaveExtractedFiles.string()));
    pid_t child = 0;
    // Looks the program up through PATH and starts it without a shell, so spaces and quotes in
    // paths need no escaping. The error number is the return value, not errno, hence
    // strerror(spawned) below.
    const int spawned = ::posix_spawnp(&child, archiverProgram.c_str(), nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        log.Error(fmt::format("The archiver {} could not be started: {}", archiverProgram, std::strerror(spawned)));
        return false;
    }
    int status = 0;
    // Blocks until the archiver ends. A signal arriving meanwhile interrupts the wait with EINTR,
    // which is no failure, so the wait is repeated.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            log.Error(fmt::format("The archiver {} was lost: {}", archiverProgram, std::strerror(errno)));
            return false;
        }
    }
    // The exit status is meaningful only if the child exited by itself; otherwise the signal that
    // ended it is reported.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        log.Error(WIFEXITED(status)
                      ? fmt::format("The archiver {} failed with exit status {}", archiverProgram, WEXITSTATUS(status))
                      : fmt::format("The archiver {} was stopped by signal {}", archiverProgram, WTERMSIG(status)));
        return false;
    }
    OnExtractionCompleted.Raise();
    return true;
}

// Appends the folder after all its subfolders: a root holding a, a/c and b is listed as a/c, a, b,
// root. This order decides which of two equal names is cached first.
void QuillAssetReplacer::CollectDirectories(const fs::path& folder, std::vector<fs::path>& into) {
    std::vector<fs::path> children;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_symlink()) continue;  // files under a linked folder are not ours to walk
        if (IsRealFolder(entry.path())) children.push_back(entry.path());
    }
    // Sorted, so that which of two duplicates is found first does not depend on the file system.
    std::sort(children.begin(), children.end());
    for (const auto& child : children)
        CollectDirectories(child, into);
    log.Detail("Dir: " + folder.string());
    into.push_back(folder);
}

bool QuillAssetReplacer::CacheFilesAndPathInTheGivenDirectory(const std::vector<fs::path>& folders,
                                                              std::map<std::string, fs::path>& into) {
    log.Detail("=== CacheFilesAndPathInTheGivenDirectory ===");
    bool unique = true;
    for (const auto& folder : folders) {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_symlink()) {
                log.Info("Skipped symbolic link: " + entry.path().string());
                continue;
            }
            // Names ending in .meta stay out of the tables, so they are neither replaced nor
            // counted as duplicates.
            if (IsRealFile(entry.path()) && !entry.path().filename().string().ends_with(".meta"))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            // The key is the bare file name: x/icon.png and y/icon.png collide although their
            // folders differ.
            const auto name = file.filename().string();
            log.Detail("fileName: " + name + " , file: " + file.string());
            // emplace keeps an existing entry, so the first path found stays in the table and
            // `found` points to it for the message. The walk goes on, so one run reports every
            // duplicate.
            const auto [found, added] = into.emplace(name, file);
            if (!added) {
                unique = false;
                log.Error("Duplicate Assets Found At: fileName: " + name + " path: " + file.string());
                log.Error("Existed FilePath: " + found->second.string());
            }
        }
    }
    log.Detail(fmt::format("Dictionary Count: {}", into.size()));
    return unique;
}

bool QuillAssetReplacer::ValidateAssetFiles() {
    sourceSubDirectories.clear();
    destinationSubDirectories.clear();
    sourceFilesAndPaths.clear();
    destinationFilesAndPaths.clear();
    // Starts as true and can only be turned false below, so an earlier run's result does not carry
    // over.
    areFilesValidated = true;
    for (const auto* folder : {&sourceDirectory, &destinationDirectory}) {
        if (!IsRealFolder(*folder)) {
            log.Error(fmt::format("{} is not a folder", folder->string()));
            areFilesValidated = false;
        }
    }
    // Returned only after both folders were checked, so both faults get logged; the tables stay
    // empty.
    if (!areFilesValidated) return false;
    CollectDirectories(sourceDirectory, sourceSubDirectories);
    // Duplicates here do not stop the run: the destination tree is still walked, and its
    // duplicates are logged in the same pass.
    if (!CacheFilesAndPathInTheGivenDirectory(sourceSubDirectories, sourceFilesAndPaths)) areFilesValidated = false;
    CollectDirectories(destinationDirectory, destinationSubDirectories);
    if (!CacheFilesAndPathInTheGivenDirectory(destinationSubDirectories, destinationFilesAndPaths))
        areFilesValidated = false;
    return areFilesValidated;
}

bool QuillAssetReplacer::ReplaceAssetFiles() {
    return ReplaceAssetsPersistent();
}

bool QuillAssetReplacer::ReplaceAssetsPersistent() {
    // The flag is also false before the first validation, so replacement is refused then as well.
    if (!areFilesValidated) {
        log.Error("Delete the duplicate assets before the assets can be replaced");
        return false;
    }
    int replaced = 0;
    bool whole = true;
    for (const auto& [name, source] : sourceFilesAndPaths) {
        const auto found = destinationFilesAndPaths.find(name);
        // An unpacked file without a namesake in the project is passed over: nothing new is added,
        // and this does not count as a failure.
        if (found == destinationFilesAndPaths.end()) continue;
        const auto& destination = found->second;
        // Checked again here: the walk skipped links, but nothing may be copied from outside the
        // unpacked folder nor written through a link, whatever changed since.
        if (!IsRealFile(source) || !LiesInside(source, sourceDirectory) || !IsRealFile(destination)) {
            log.Error("Not replaced, not a plain file in its folder: " + name);
            // One bad file makes the final answer false but does not stop the others; files
            // already replaced stay replaced.
            whole = false;
            continue;
        }
        // Copied beside the file and renamed over it, so a failed copy leaves the old file whole.
        const auto staging = fs::path(destination.string() + ".replacing");
        std::error_code error;
        // Overwriting is allowed so that a staging file left by an interrupted run does not block
        // the copy.
        fs::copy_file(source, staging, fs::copy_options::overwrite_existing, error);
        // The staging file lies in the destination's own folder, so the rename stays within one
        // directory and needs no second copy.
        if (!error) fs::rename(staging, destination, error);
        if (error) {
            // A separate code, so that the clean-up does not overwrite the error reported on the
            // next line.
            std::error_code ignored;
            fs::remove(staging, ignored);
            log.Error(fmt::format("{} cannot be replaced: {}", destination.string(), error.message()));
            whole = false;
            continue;
        }
        log.Detail("Replaced " + destination.string());
        ++replaced;
    }
    // The second number is the size of the whole project table, not the number of matches: three
    // matches among 120 project files and five unpacked ones give "Replaced 3 of 120 project files
    // from 5 unpacked files".
    log.Info(fmt::format("Replaced {} of {} project files from {} unpacked files", replaced,
                         destinationFilesAndPaths.size(), sourceFilesAndPaths.size()));
    return whole;
}

}  // namespace Quillon
