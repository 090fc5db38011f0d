/*
 * Moves configuration values through stages: a worker thread reads and parses them, a main-thread
 * task stores them in fetched_, and activation moves them to active_, which GetValue() reads and
 * the kept file mirrors. The worker touches only its Pending record and copies of the options, so
 * the maps need no lock. One fetch runs at a time. Queued callbacks hold a weak reference to
 * alive_ to find out whether the service still exists.
 */
#include "engine/sdk/RemoteConfig.h"

#include <atomic>
#include <charconv>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "engine/content/ContentSystem.h"
#include "engine/content/HttpGet.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/sdk/MainThread.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Routine.h"

namespace engine::sdk {

namespace {

std::unique_ptr<RemoteConfig>& Slot() {
    static std::unique_ptr<RemoteConfig> service;
    return service;
}

// A remote configuration is a small document; anything larger is not one.
constexpr std::int64_t kMaxBytes = 4 << 20;

// Reads the wall clock, so fetchTimeMs can go backwards when the device's time is changed.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The match is case-sensitive, and any other non-empty source is taken as a file path.
bool IsAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

// The file's text, or nothing when it cannot be read or is too large.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    // The error is tested first because a failed file_size returns the largest possible number. A
    // file of exactly 4194304 bytes still passes.
    if (error || size > static_cast<std::uintmax_t>(kMaxBytes)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return std::nullopt;
    // An empty file gives empty text rather than nothing; ParseValues() then rejects it as not
    // being an object.
    return text.str();
}

// Each value is written as a JSON string, so the text 5 is stored as "5" and ParseValues() gives
// back the same 5 on the next run.
std::string ToJson(const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        json[key] = value;
    return json.dump(2);
}

}  // namespace

std::optional<bool> RemoteValue::BooleanValue() const {
    std::string lower;
    // The cast to unsigned char matters for bytes above 127: passing tolower a negative value is
    // undefined.
    for (char c : text_)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::LongValue() const {
    std::int64_t value = 0;
    const char* end = text_.data() + text_.size();
    auto [stop, error] = std::from_chars(text_.data(), end, value);
    // The whole text must be the number: "12ms" yields 12 but stops at the m and is refused.
    // from_chars also takes no leading space or plus sign, and a number beyond 64 bits sets the
    // error.
    if (text_.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

RemoteConfig& RemoteConfig::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalRemoteConfig>();
    return *service;
}

void RemoteConfig::SetCurrent(std::unique_ptr<RemoteConfig> service) {
    Slot() = std::move(service);
}

// The one fetch in flight: the worker writes its result here and the main thread picks it up.
struct LocalRemoteConfig::Pending {
    std::thread worker;
    // The worker sets this last and the main thread reads values and error only after seeing it or
    // joining, so those two fields need no lock.
    std::atomic<bool> ready = false;
    std::optional<std::map<std::string, std::string>> values;
    std::string error;  // why it failed, without the address's query
};

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ParseValues(std::string_view json) {
    // With exceptions turned off, bad JSON comes back as a discarded value. An exception escaping
    // on the worker thread would end the program.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    // For {"a": "x", "b": 5, "c": null} the result is a = x without quotes, b = 5 and c = null as
    // text, so a key set to null still counts as present.
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    return values;
}

LocalRemoteConfig::LocalRemoteConfig(Options options) : options_(std::move(options)) {
    if (options_.activeFile.empty()) return;
    // No file is the ordinary first run: the values start empty, with no warning and nothing set
    // aside.
    if (!std::filesystem::exists(options_.activeFile)) return;
    auto text = ReadFile(options_.activeFile);
    auto values = text ? ParseValues(*text) : std::nullopt;
    if (values) {
        active_ = std::move(*values);
        return;
    }
    // The next activation writes the file anew, so what cannot be read is kept first.
    std::string kept;
    // A FileError while setting the file aside only changes the warning's wording; the service
    // still starts with empty values.
    try {
        kept = "; they are kept as " + AtomicFile::SetAside(options_.activeFile).filename().string();
    } catch (const FileError& error) {
        kept = std::string("; ") + error.what();
    }
    Log::Warning("remote config: the kept values cannot be read; starting without them" + kept);
}

namespace {

// Runs once, at construction, so settings or a data folder shared later do not reach an existing
// service. A part that is not available leaves its option empty.
LocalRemoteConfig::Options OptionsFromSettings() {
    LocalRemoteConfig::Options options;
    if (Settings::HasShared()) options.source = Settings::Shared().String("remoteConfig", "");
    if (auto shipped = content::ContentSystem::Locate("remote_config")) options.shipped = *shipped;
    if (DataFolder::HasShared()) options.activeFile = DataFolder::Shared().File("remote_config.json");
    return options;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() : LocalRemoteConfig(OptionsFromSettings()) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    // The worker is bounded by the time limit; waiting for it keeps it from outliving what it reads.
    if (pending_ && pending_->worker.joinable()) pending_->worker.join();
}

namespace {

// The strong guard is dropped before the first wait, as holding it in the coroutine would keep
// alive_ from ever expiring. The ready check owns a share of the Pending record and stays valid
// after the service is gone; finish uses the service and is skipped then.
Routine AwaitFetch(std::shared_ptr<bool> guard, std::function<bool()> ready, std::function<void()> finish) {
    std::weak_ptr<bool> alive = guard;
    guard.reset();
    while (!ready())
        co_await NextFrame{};
    if (!alive.expired()) finish();
}

}  // namespace

void LocalRemoteConfig::FetchAsync(std::function<void(FetchTaskOutcome)> done) {
    if (pending_) {
        // One fetch at a time: a second request while one runs reports the first as still pending.
        auto before = info_.lastFetchStatus;
        info_.lastFetchStatus = LastFetchStatus::Pending;
        CallLater([this, done = std::move(done), before, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired()) return;
            // Completed says only that this request is over, not that values arrived; the running
            // fetch reports through its own callback.
            if (done) done(FetchTaskOutcome::Completed);
            if (!pending_) info_.lastFetchStatus = before;
        });
        return;
    }
    auto pending = std::make_shared<Pending>();
    pending_ = pending;
    const auto source = options_.source;
    const auto shipped = options_.shipped;
    const auto limit = options_.timeLimit;
    const auto amend = options_.amendShipped;
    // The shipped schedule follows the device clock the game runs on, which tests and the driver set.
    const std::int64_t now = Clock::Now();
    // The worker gets a plain pointer: holding a shared one, it could drop the last reference and
    // destroy its own joinable std::thread, which ends the program. The pointer stays valid
    // because finish and the destructor both join before the record is released.
    pending->worker = std::thread([pending = pending.get(), source, shipped, limit, amend, now] {
        std::optional<std::string> text;
        if (source.empty()) {
            text = shipped.empty() ? std::nullopt : ReadFile(shipped);
            if (!text) pending->error = "the shipped values cannot be read";
        } else if (IsAddress(source)) {
            content::HttpLimits limits;
            limits.connect = limit;
            limits.total = limit;
            limits.stall = limit;
            limits.maxBytes = kMaxBytes;
            auto result = content::HttpGet(source, limits);
            // A refusal without an error text is described by its status, so 404 becomes "HTTP
            // 404".
            if (result.ok)
                text = std::move(result.body);
            else
                pending->error = result.error.empty() ? "HTTP " + std::to_string(result.status) : result.error;
        } else {
            text = ReadFile(source);
            if (!text) pending->error = "the file cannot be read";
        }
        if (text) {
            pending->values = ParseValues(*text);
            if (!pending->values) pending->error = "the answer is not an object of keys and values";
            if (pending->values && source.empty() && amend) amend(*pending->values, now);
        }
        pending->ready = true;
    });
    auto finish = [this, pending, done = std::move(done)] {
        if (pending->worker.joinable()) pending->worker.join();
        // Cleared before the callback runs, so that done may start another fetch at once.
        pending_.reset();
        if (pending->values) {
            fetched_ = std::move(pending->values);
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.fetchTimeMs = NowMs();
        } else {
            Log::Warning(fmt::format("remote config: fetch failed: {}", pending->error));
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
        }
        // A failed fetch still reports Completed if an earlier one left values awaiting
        // activation; lastFetchStatus then says Failure. After a success the moved-from optional
        // still counts as holding a value.
        if (done) done(pending->values || fetched_ ? FetchTaskOutcome::Completed : FetchTaskOutcome::Faulted);
    };
    auto ready = [pending] { return pending->ready.load(); };
    StartTask({}, AwaitFetch(alive_, ready, finish));
}

// Joining leaves pending_ set until the waiting task runs finish, so a FetchAsync() made right
// after this is still treated as a second request.
void LocalRemoteConfig::WaitForFetch() {
    if (pending_ && pending_->worker.joinable()) pending_->worker.join();
}

void LocalRemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    CallLater([this, done = std::move(done), alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        bool changed = false;
        // Tested when the deferred call runs, so a fetch that ends after the request but before
        // this point is activated too. With nothing fetched, done receives false.
        if (fetched_) {
            // The comparison has to come before the move, which replaces the old values.
            changed = *fetched_ != active_;
            active_ = std::move(*fetched_);
            fetched_.reset();
            if (!options_.activeFile.empty()) {
                try {
                    // A failed write does not undo the activation: the new values serve this run,
                    // and the next one starts from whatever the file holds.
                    AtomicFile::Write(options_.activeFile, ToJson(active_));
                } catch (const FileError& error) {
                    Log::Warning(std::string("remote config: the activated values cannot be kept: ") + error.what());
                }
            }
        }
        if (done) done(changed);
    });
}

RemoteValue LocalRemoteConfig::GetValue(std::string_view key) const {
    auto found = active_.find(std::string(key));
    if (found == active_.end()) return {};
    return RemoteValue(found->second);
}

}  // namespace engine::sdk
