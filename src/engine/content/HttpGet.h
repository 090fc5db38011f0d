#pragma once

// One bounded HTTP(S) GET over libcurl, for the remote catalogue and its files. Every fetch has a time
// limit for connecting, for the whole transfer and for a stalled one, and a cap on the bytes it accepts,
// so a dead or hostile server costs a bounded wait and bounded memory. It blocks: callers run it on a
// worker thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine::content {

struct HttpLimits {
    std::chrono::milliseconds connect{3000};
    std::chrono::milliseconds total{0};  // 0: no limit on the whole transfer, only on stalls
    std::chrono::milliseconds stall{3000};
    std::int64_t maxBytes = 64 << 20;
};

struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;  // for a failure: what went wrong, without the address's query
};

// `progress` gets (bytes received, bytes expected or 0); answering false cancels the fetch.
HttpResult HttpGet(const std::string& url, const HttpLimits& limits,
                   const std::function<bool(std::int64_t, std::int64_t)>& progress = {});

}  // namespace engine::content
