/*
 * Fetches the selected edition's archive, unpacks it beside the working folder and later replaces
 * project files with the unpacked ones. DownloadAndExtract starts the download, and callbacks on
 * the replacer unpack the archive and write the edition's name to a record file.
 * ValidateAndReplaceAssets reads that record back before it changes anything. In the shared
 * settings, CurrentProject is the edition wanted and DownloadedProject the one unpacked on disk,
 * so the two can differ. The define symbols for a build are worked out here too, from the same
 * settings.
 */
#include "devtools/ProjectAssetSwitcher.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace Quillon {

namespace fs = std::filesystem;

namespace {

// One table serves both directions, so a name written to the record file reads back as the same
// edition. Define symbols and archive names come from it as well, so a changed spelling reaches
// all of them.
constexpr std::pair<Project, const char*> kProjectNames[] = {
    {Project::Lumo_Puzzle, "Lumo_Puzzle"}, {Project::TESKAR, "TESKAR"}, {Project::Vossel_Match, "Vossel_Match"}};

}  // namespace

ProjectAssetSwitcher::ProjectAssetSwitcher(ProjectSettingAssets& settings, fs::path workingFolder)
    : settings_(settings), workingFolder_(std::filesystem::absolute(workingFolder).lexically_normal()) {
    // "game/." normalises to "game/", whose parent would be "game" itself.
    if (!workingFolder_.has_filename()) workingFolder_ = workingFolder_.parent_path();
    // Has to follow the trimming above, since the record's path starts from the parent of
    // workingFolder_. It also overwrites whatever DownloadedProject the settings came with.
    ReadDownloadedProject();
}

std::string ProjectAssetSwitcher::ProjectName(Project project) {
    for (const auto& [value, name] : kProjectNames)
        if (value == project) return name;
    // A value outside the table is written as its number, which ProjectFromName does not
    // recognise.
    return fmt::format("{}", static_cast<int>(project));
}

std::optional<Project> ProjectAssetSwitcher::ProjectFromName(const std::string& name) {
    for (const auto& [value, row] : kProjectNames)
        if (name == row) return value;
    return std::nullopt;
}

// Returns the edition's name, then the branch, then the switches that are on. The settings are
// changed as well: an upload build turns the four switches off in them, so they are still off when
// the branch goes back to development. A branch other than UPLOAD_BUILD counts as development.
std::vector<std::string> ProjectAssetSwitcher::GetDefineSymoblList(ProjectSettingAssets& projectSettingAssets) {
    auto& assets = projectSettingAssets;
    const bool upload = assets.CurrentProjectBranch == ProjectBranch::UPLOAD_BUILD;
    std::vector<std::string> symbols{ProjectName(assets.CurrentProject), upload ? "UPLOAD_BUILD" : "DEVLOPMENT_BUILD"};
    if (upload) {
        // An upload build never carries the development switches.
        assets.ENABLE_LOG_VIEWER = false;
        assets.ENABLE_DEBUG_DEFINE = false;
        assets.ENABLE_LOG_WRITE = false;
        assets.ENABLE_GAMEPLAY_TESTING = false;
        return symbols;
    }
    if (assets.ENABLE_LOG_VIEWER) symbols.emplace_back("ENABLE_LOG_VIEWER");
    // This symbol is spelled without the field's ENABLE_ prefix, unlike the other three.
    if (assets.ENABLE_DEBUG_DEFINE) symbols.emplace_back("DEBUG_DEFINE");
    if (assets.ENABLE_LOG_WRITE) symbols.emplace_back("ENABLE_LOG_WRITE");
    if (assets.ENABLE_GAMEPLAY_TESTING) symbols.emplace_back("ENABLE_GAMEPLAY_TESTING");
    return symbols;
}

std::string ProjectAssetSwitcher::rarFileName() const {
    return ProjectName(settings_.CurrentProject) + ".rar";
}

// A working folder of /work/game puts the downloads in a folder under /work, next to the project
// and not inside it.
fs::path ProjectAssetSwitcher::downloadFolderPath() const {
    return workingFolder_.parent_path() / downloadFolderName;
}

fs::path ProjectAssetSwitcher::extractedFolderPath() const {
    return downloadFolderPath() / extractedFolderName;
}

// Normalising works on the text alone: "../sdk" under /work/game becomes /work/sdk, and links are
// not resolved.
fs::path ProjectAssetSwitcher::destinationPath() const {
    // The setting is '/'-separated; the path type makes it native.
    return (workingFolder_ / fs::path(settings_.sdkKeys.destinationFolder, fs::path::generic_format))
        .lexically_normal();
}

fs::path ProjectAssetSwitcher::rarFilePath() const {
    return downloadFolderPath() / rarFileName();
}

// Makes the replacer on first use and refreshes its folders, archiver settings and log on each
// call, so settings changed between two actions take effect. Code that uses assetReplacer directly
// relies on this having run before.
QuillAssetReplacer& ProjectAssetSwitcher::Replacer() {
    if (!assetReplacer) {
        assetReplacer = std::make_unique<QuillAssetReplacer>(extractedFolderPath(), destinationPath());
        // Attached once, when the replacer is made: a second action on the same switcher must not unpack
        // twice. The handlers read the paths when they run, so they follow the edition selected then.
        assetReplacer->OnDownloadProgressChanged.Attach([this](const std::string& text) {
            // Without a size from the server the text is only what has come, and no share is known.
            if (text.find('/') == std::string::npos)
                log.Info("Downloading " + text);
            else
                log.Info(
                    fmt::format("Downloading {:3.0f}% {}", assetReplacer->DownloadProgressCompleted() * 100, text));
        });
        // The callback has no result to return, so the outcome travels to DownloadAndExtract
        // through extracted_.
        assetReplacer->OnDownloadCompleted.Attach(
            [this] { extracted_ = assetReplacer->ExtractAssets(rarFilePath(), extractedFolderPath()); });
        assetReplacer->OnExtractionCompleted.Attach([this] { RecordDownloadedProject(); });
    }
    auto& replacer = *assetReplacer;
    replacer.sourceDirectory = extractedFolderPath();
    replacer.destinationDirectory = destinationPath();
    replacer.archiverProgram = settings_.archiverProgram;
    replacer.archiverArguments = settings_.archiverArguments;
    replacer.log = log;
    return replacer;
}

bool ProjectAssetSwitcher::DownloadAndExtract() {
    auto& replacer = Replacer();
    const auto folder = downloadFolderPath();
    std::error_code error;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // found and is removed; exists() would call it absent.
    if (fs::symlink_status(folder, error).type() != fs::file_type::not_found) {
        log.Info("Found Folder Deleting Folder and Files ....");
        // remove_all takes a link away as a link: nothing it points at is deleted.
        fs::remove_all(folder, error);
        if (error) {
            log.Error(fmt::format("{} cannot be deleted: {}", folder.string(), error.message()));
            return false;
        }
    }
    // The old files are gone by now, so the edition is forgotten before a later step can fail and
    // leave the settings naming it.
    settings_.DownloadedProject.reset();
    log.Info("Creating Folders");
    // Makes the download folder on the way, as the parent of this one; the archive is stored
    // there.
    fs::create_directories(extractedFolderPath(), error);
    if (error) {
        log.Error(fmt::format("{} cannot be made: {}", extractedFolderPath().string(), error.message()));
        return false;
    }
    const auto& editions = settings_.sdkKeys.sdkKeysHolder;
    const auto edition = editions.find(settings_.CurrentProject);
    const std::string link = edition == editions.end() ? std::string() : edition->second.cloudDriveLink;
    // Cleared before each download, or a success from an earlier run would count for this one.
    extracted_ = false;
    log.Info(fmt::format("Fetching the {} archive", ProjectName(settings_.CurrentProject)));
    if (!replacer.DownloadAssetsFromGoogleDrive(link, rarFilePath())) return false;
    // Both values are set by the callbacks, so these must have run by the time the download call
    // returns. A record that could not be written makes the whole action fail.
    if (!extracted_ || !settings_.DownloadedProject) return false;
    log.Info(fmt::format("Unpacked the {} archive into {}", ProjectName(settings_.CurrentProject),
                         extractedFolderPath().string()));
    return true;
}

bool ProjectAssetSwitcher::ValidateAssets() {
    auto& replacer = Replacer();
    // With no folder set, destinationPath would come out as the working folder itself, and the
    // replacer would be pointed at the whole project.
    if (settings_.sdkKeys.destinationFolder.empty()) {
        log.Error("No destination folder is set (project.sdkKeysDestinationFolder)");
        return false;
    }
    if (!replacer.ValidateAssetFiles()) return false;
    log.Info(fmt::format("No file name occurs twice: {} unpacked files, {} project files",
                         replacer.sourceFilesAndPaths.size(), replacer.destinationFilesAndPaths.size()));
    return true;
}

bool ProjectAssetSwitcher::ValidateAndReplaceAssets() {
    // The record on disk wins over the value in memory, so an edition unpacked by an earlier run
    // can be used.
    ReadDownloadedProject();
    if (!settings_.DownloadedProject) {
        log.Error("No edition has been unpacked: fetch one with edition-download first");
        return false;
    }
    if (!ValidateAssets()) return false;
    log.Info(fmt::format("Replacing with the files of {}", ProjectName(*settings_.DownloadedProject)));
    // The pointer is set here because ValidateAssets went through Replacer. The files used are
    // those of the unpacked edition, even if another has been selected since.
    return assetReplacer->ReplaceAssetFiles();
}

void ProjectAssetSwitcher::RecordDownloadedProject() {
    std::ofstream out(downloadFolderPath() / downloadedProjectFileName, std::ios::trunc);
    out << ProjectName(settings_.CurrentProject) << "\n";
    // Closing writes out the buffer, so the test below also catches a write that fails late, such
    // as on a full disk, along with a file that never opened.
    out.close();
    if (!out) {
        log.Error("The unpacked edition could not be recorded in " + downloadFolderPath().string());
        return;
    }
    // Set last, so the settings do not name an edition that the next run could not read back.
    settings_.DownloadedProject = settings_.CurrentProject;
}

void ProjectAssetSwitcher::ReadDownloadedProject() {
    const auto record = downloadFolderPath() / downloadedProjectFileName;
    std::error_code error;
    // Only a regular file counts as a record: a missing entry, a folder or a link all mean that
    // nothing has been unpacked.
    if (fs::symlink_status(record, error).type() != fs::file_type::regular) {
        settings_.DownloadedProject.reset();
        return;
    }
    std::ifstream in(record);
    std::string name;
    in >> name;
    // The name was read as one word, without its line end; an unknown one gives no edition.
    settings_.DownloadedProject = ProjectFromName(name);
}

}  // namespace Quillon
