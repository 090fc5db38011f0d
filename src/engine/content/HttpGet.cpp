/*
 * Performs a GET on a fresh libcurl handle and blocks until it ends. While it runs, libcurl calls
 * Receive, which collects the body up to the cap, and Progress, which lets the caller cancel; both
 * work on one Transfer on the caller's stack. Afterwards the size flag, libcurl's code and the
 * HTTP status are checked in that order, and the body is handed over only when all three pass.
 */
#include "engine/content/HttpGet.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace engine::content {

namespace {

struct Transfer {
    std::string body;
    std::int64_t maxBytes = 0;
    bool tooLarge = false;
    const std::function<bool(std::int64_t, std::int64_t)>* progress = nullptr;
};

// libcurl stops when the answer differs from the byte count it offered. The sum is tested before
// appending, so the body cannot outgrow the cap: with maxBytes 10 and 8 bytes held, a chunk of 2
// is taken and a chunk of 3 ends the transfer.
size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (static_cast<std::int64_t>(transfer->body.size() + bytes) > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// libcurl passes the expected total first while the caller's function takes the received count
// first, hence the swap. A non-zero answer aborts the transfer; an empty function never cancels.
int Progress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->progress && *transfer->progress && !(*transfer->progress)(received, expected)) return 1;
    return 0;
}

// The address without its query, which may carry a token.
std::string Shown(const std::string& url) {
    return url.substr(0, url.find('?'));
}

// Worker threads may arrive here together; call_once makes the others wait until the first has
// finished the setup.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResult HttpGet(const std::string& url, const HttpLimits& limits,
                   const std::function<bool(std::int64_t, std::int64_t)>& progress) {
    GlobalInit();
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the download library could not start";
        return result;
    }
    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    transfer.progress = &progress;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    if (limits.total.count() > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    // A transfer that moves less than a byte a second for the stall time is given up.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // libcurl counts whole seconds and takes 0 as no stall check, so 3000 ms gives 3 and 500 ms is
    // raised to 1.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(limits.stall.count() / 1000)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // libcurl calls Progress only when this is switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "lumo-puzzle");

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);

    // Tested before the code, because Receive's refusal also arrives as a write error, which would
    // hide the real reason.
    if (transfer.tooLarge) {
        result.error = fmt::format("{}: larger than {} bytes", Shown(url), limits.maxBytes);
    } else if (code != CURLE_OK) {
        result.error = fmt::format("{}: {}", Shown(url), errorText[0] ? errorText : curl_easy_strerror(code));
    } else if (result.status < 200 || result.status >= 300) {
        result.error = fmt::format("{}: the server answered {}", Shown(url), result.status);
    } else {
        result.ok = true;
        result.body = std::move(transfer.body);
    }
    return result;
}

}  // namespace engine::content
