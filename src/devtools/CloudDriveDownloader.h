#pragma once

// Fetches a share link into a file over HTTP(S), reporting received and expected bytes as it goes. The
// body is written to "FILE.part" and renamed into place only when the transfer succeeded, so a failed
// download never leaves a file that looks whole. Neither the link nor the server's name appears in an
// error: a share link is as good as a password.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Quillon {

struct DownloadOutcome {
    bool ok = false;
    std::string error;  // for a failure: what went wrong, without the link
};

class CloudDriveDownloader {
public:
    // Received bytes and expected bytes (0 while the server has not said).
    std::function<void(std::int64_t, std::int64_t)> DownloadProgressChanged;
    std::function<void(const DownloadOutcome&)> DownloadFileCompleted;

    // Blocks until the transfer ends; a connection that moves nothing for `stallSeconds` is given up.
    DownloadOutcome DownloadFile(const std::string& link, const std::filesystem::path& file, long stallSeconds = 30);
};

}  // namespace Quillon
