#pragma once

// The backend's remote configuration as the game uses it: fetch the values (an asynchronous task), read
// how the last fetch went, activate what was fetched, and read the active value of a key. Answers arrive
// on the main thread in a later frame.
//
// The stand-in (LocalRemoteConfig) fetches a JSON object of key to value from a source, a file path or an
// http(s) address, on a worker thread with a time limit. The last activated values are kept in a file of
// the data folder and serve the next run until its own fetch is activated. With no source it serves the
// shipped values, as if they had been fetched.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

enum class FetchTaskOutcome { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Error, Throttled };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t fetchTimeMs = 0;         // when the last successful fetch ended, ms since 1970 UTC
    std::int64_t throttledEndTimeMs = 0;  // when a throttled fetch may be tried again
};

// One key's active value. A key the configuration lacks reads as empty text, with no boolean and no
// integer reading.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : text_(std::move(text)), present_(true) {}

    bool HasValue() const { return present_; }
    const std::string& StringValue() const { return text_; }
    // "true"/"false" (any case) and "1"/"0"; nothing for other text.
    std::optional<bool> BooleanValue() const;
    // A whole number in 64 bits; nothing for other text.
    std::optional<std::int64_t> LongValue() const;

private:
    std::string text_;
    bool present_ = false;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void FetchAsync(std::function<void(FetchTaskOutcome)> done) = 0;
    virtual RemoteConfigInfo Info() const = 0;
    // `done(changed)`: whether the active values differ from before.
    virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
    virtual RemoteValue GetValue(std::string_view key) const = 0;

    static RemoteConfig& Current();
    static void SetCurrent(std::unique_ptr<RemoteConfig> service);
};

class LocalRemoteConfig final : public RemoteConfig {
public:
    struct Options {
        std::string source;             // path or http(s) address; empty: the shipped values
        std::filesystem::path shipped;  // JSON object served when the source is empty
        // Adds the shipped values that depend on the day (run on the worker, with the time of the fetch).
        std::function<void(std::map<std::string, std::string>&, std::int64_t nowEpochSeconds)> amendShipped;
        std::filesystem::path activeFile;  // the last activated values; empty: kept in memory only
        std::chrono::milliseconds timeLimit{5000};
    };

    explicit LocalRemoteConfig(Options options);
    // From the setting `remoteConfig`, the shipped content and the data folder.
    LocalRemoteConfig();
    ~LocalRemoteConfig() override;

    void FetchAsync(std::function<void(FetchTaskOutcome)> done) override;
    RemoteConfigInfo Info() const override { return info_; }
    void ActivateAsync(std::function<void(bool changed)> done) override;
    RemoteValue GetValue(std::string_view key) const override;

    // Reads a JSON object of key to value: texts stay as they are, other values become their JSON text.
    // Nothing when the text is not such an object.
    static std::optional<std::map<std::string, std::string>> ParseValues(std::string_view json);

    // Blocks until the worker of a fetch in flight has its answer (the main thread picks it up in a later
    // frame). For tests, which must not wait on the clock.
    void WaitForFetch();

private:
    struct Pending;

    Options options_;
    RemoteConfigInfo info_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::shared_ptr<Pending> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::sdk
