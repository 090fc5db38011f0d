#include "devtools/CloudDriveDownloader.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <system_error>

namespace Quillon {

namespace {

struct Transfer {
    std::FILE* file = nullptr;
    bool writeFailed = false;
    CloudDriveDownloader* owner = nullptr;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
        transfer->writeFailed = true;
        return 0;  // ends the transfer with a write error
    }
    return bytes;
}

int Progress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->owner->DownloadProgressChanged) transfer->owner->DownloadProgressChanged(received, expected);
    return 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DownloadOutcome Fetch(CloudDriveDownloader& owner, const std::string& link, const std::filesystem::path& file,
                      long stallSeconds) {
    GlobalInit();
    const auto part = std::filesystem::path(file.string() + ".part");
    Transfer transfer;
    transfer.owner = &owner;
    transfer.file = std::fopen(part.c_str(), "wb");
    if (!transfer.file) return {false, fmt::format("{} cannot be written", part.string())};
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(transfer.file);
        std::filesystem::remove(part);
        return {false, "the download library could not start"};
    }
    curl_easy_setopt(curl, CURLOPT_URL, link.c_str());
    // A link is fetched from the web and nowhere else: never a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "lumo-tools");

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    const bool closed = std::fclose(transfer.file) == 0;

    DownloadOutcome outcome;
    if (transfer.writeFailed || !closed) {
        outcome.error = fmt::format("{} cannot be written", part.string());
    } else if (code != CURLE_OK) {
        // curl's own error buffer names the host; its code's text does not.
        outcome.error = curl_easy_strerror(code);
    } else if (status < 200 || status >= 300) {
        outcome.error = fmt::format("the server answered {}", status);
    } else {
        std::error_code renamed;
        std::filesystem::rename(part, file, renamed);
        if (renamed)
            outcome.error = fmt::format("{} cannot be written: {}", file.string(), renamed.message());
        else
            outcome.ok = true;
    }
    if (!outcome.ok) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
    }
    return outcome;
}

}  // namespace

DownloadOutcome CloudDriveDownloader::DownloadFile(const std::string& link, const std::filesystem::path& file,
                                                   long stallSeconds) {
    auto outcome = Fetch(*this, link, file, stallSeconds);
    if (DownloadFileCompleted) DownloadFileCompleted(outcome);
    return outcome;
}

}  // namespace Quillon
