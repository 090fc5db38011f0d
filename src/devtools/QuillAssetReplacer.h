#pragma once

// Fetches an edition's asset archive, unpacks it with the archiver program and lays the unpacked files
// over the project's files of the same name. Both trees are walked first: a file name that occurs twice
// in either tree blocks the replacement, since it would be unclear which file is meant. Symbolic links
// are never followed, whether walking, copying or deleting, so an archive cannot reach past its folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devtools/CloudDriveDownloader.h"
#include "devtools/ToolLog.h"

namespace Quillon {

// A list of handlers raised in the order they were attached.
template <class... Args>
class ToolNotification {
public:
    void Attach(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }
    void Raise(Args... args) const {
        for (const auto& handler : handlers_)
            handler(args...);
    }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

class QuillAssetReplacer {
public:
    static constexpr std::int64_t BYTES_TO_MB = 1048576;

    ToolNotification<const std::string&> OnDownloadProgressChanged;
    ToolNotification<> OnDownloadCompleted;
    ToolNotification<> OnExtractionCompleted;

    std::filesystem::path destinationDirectory;
    std::filesystem::path sourceDirectory;
    std::vector<std::filesystem::path> destinationSubDirectories;
    std::vector<std::filesystem::path> sourceSubDirectories;
    bool areFilesValidated = false;
    std::map<std::string, std::filesystem::path> destinationFilesAndPaths;
    std::map<std::string, std::filesystem::path> sourceFilesAndPaths;

    // The archiver: a program found by name, and its arguments with "{archive}" and "{folder}" in them.
    std::string archiverProgram;
    std::vector<std::string> archiverArguments;
    ToolLog log = ToolLog::Console();

    QuillAssetReplacer(std::filesystem::path sourceFilesPath, std::filesystem::path destinationFilesPath);
    ~QuillAssetReplacer();
    QuillAssetReplacer(const QuillAssetReplacer&) = delete;
    QuillAssetReplacer& operator=(const QuillAssetReplacer&) = delete;

    // Each answers whether it succeeded; a failure has been logged and raises no completion.
    bool DownloadAssetsFromGoogleDrive(const std::string& googleDriveLink,
                                       const std::filesystem::path& pathToSaveDownloadedFiles);
    bool ExtractAssets(const std::filesystem::path& sourceToRarFilePath,
                       const std::filesystem::path& pathToSaveExtractedFiles);
    // Walks both trees into the lists and tables; answers areFilesValidated.
    bool ValidateAssetFiles();
    // Answers false when the trees hold duplicates or a file could not be copied.
    bool ReplaceAssetFiles();

    float DownloadProgressCompleted() const { return downloadProgressCompleted_; }

    // The arguments with the placeholders filled in; each stays one argument whatever the paths hold.
    static std::vector<std::string> ArchiverArguments(const std::vector<std::string>& pattern,
                                                      const std::filesystem::path& archive,
                                                      const std::filesystem::path& folder);

private:
    void CollectDirectories(const std::filesystem::path& folder, std::vector<std::filesystem::path>& into);
    bool CacheFilesAndPathInTheGivenDirectory(const std::vector<std::filesystem::path>& folders,
                                              std::map<std::string, std::filesystem::path>& into);
    bool ReplaceAssetsPersistent();
    void ProgressChanged(std::int64_t received, std::int64_t total);

    CloudDriveDownloader downloader_;
    float downloadProgressCompleted_ = 0;
    int lastPercent_ = -1;
};

}  // namespace Quillon
