#include "framework/save/DataSerializer.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfWriter.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

void ReportFailure(std::string_view fileName, std::string_view reason) {
    engine::Log::Report("saving " + std::string(fileName) +
                        " failed, it will be written again with the next save: " + std::string(reason));
}

// The one thread that writes the save files, so that the game's thread never waits for the disk. The game
// queues a file's whole content; the writer takes the files in the order they were first queued. Only the
// queue is shared, under the mutex; the writer touches nothing else of the game.
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // What is queued at a normal exit is still written; only a kill loses it.
        if (thread_.joinable()) thread_.join();
    }

    // Queues the content; true unless the last write failed and is still waiting, which says that the disk
    // refuses. The path is resolved here, on the game's thread, which owns the data folder.
    bool Queue(std::string_view fileName, std::string bytes) {
        std::unique_lock lock(mutex_);
        const bool refusing = lastAttemptFailed_ && !entries_.empty();
        // A failed write is tried again with the next save of any file, in the folder shared now.
        for (auto& entry : entries_) {
            if (entry.state != State::Failed) continue;
            try {
                entry.path = engine::DataFolder::Shared().File(entry.name);
                entry.state = State::Queued;
            } catch (const std::exception& failure) {
                ReportFailure(entry.name, failure.what());
            }
        }
        auto content = std::make_shared<const std::string>(std::move(bytes));
        std::filesystem::path path;
        State state = State::Queued;
        try {
            DataSerializer::SetDataPath();
            path = engine::DataFolder::Shared().File(fileName);
        } catch (const std::exception& failure) {
            ReportFailure(fileName, failure.what());
            state = State::Failed;
            lastAttemptFailed_ = true;
        }
        // The latest content replaces what still waits for the file; content already being written is
        // followed by the new one.
        auto waiting = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
            return entry.name == fileName && entry.state != State::Writing;
        });
        if (waiting != entries_.end()) {
            waiting->path = std::move(path);
            waiting->content = std::move(content);
            waiting->state = state;
        } else {
            entries_.push_back({std::string(fileName), std::move(path), std::move(content), state});
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        lock.unlock();
        wake_.notify_all();
        return !refusing && state != State::Failed;
    }

    // The newest content not yet on disk for the file at the path, queued, being written or failed.
    std::shared_ptr<const std::string> Newest(std::string_view fileName, const std::filesystem::path& path) {
        std::lock_guard lock(mutex_);
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
            if (entry->name == fileName && entry->path == path) return entry->content;
        return nullptr;
    }

    std::size_t Pending() {
        std::lock_guard lock(mutex_);
        std::set<std::string_view> names;
        for (const auto& entry : entries_)
            names.insert(entry.name);
        return names.size();
    }

    bool Flush() {
        std::unique_lock lock(mutex_);
        settled_.wait(lock, [this] {
            return std::none_of(entries_.begin(), entries_.end(),
                                [](const Entry& entry) { return entry.state != State::Failed; });
        });
        return entries_.empty();
    }

private:
    enum class State { Queued, Writing, Failed };
    struct Entry {
        std::string name;
        std::filesystem::path path;
        std::shared_ptr<const std::string> content;
        State state;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            auto next = std::find_if(entries_.begin(), entries_.end(),
                                     [](const Entry& entry) { return entry.state == State::Queued; });
            if (next == entries_.end()) {
                if (stopping_) return;
                wake_.wait(lock);
                continue;
            }
            // The queue only ever replaces waiting entries, so this one stays put while it is written.
            next->state = State::Writing;
            auto name = next->name;
            auto path = next->path;
            auto content = next->content;
            lock.unlock();
            std::optional<std::string> failure;
            try {
                engine::AtomicFile::Write(path, *content);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (failure) ReportFailure(name, *failure);
            lock.lock();
            lastAttemptFailed_ = failure.has_value();
            const bool superseded = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
                return &entry != &*next && entry.name == next->name;
            });
            if (!failure || superseded) {
                entries_.erase(next);
            } else {
                next->state = State::Failed;
            }
            settled_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::list<Entry> entries_;
    bool lastAttemptFailed_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer instance;
    return instance;
}

}  // namespace

void DataSerializer::SetDataPath() {
    saveLocation = engine::DataFolder::Shared().Path();
}

bool DataSerializer::CheckForFile(std::string_view fileName) {
    SetDataPath();
    auto path = engine::DataFolder::Shared().File(fileName);
    if (writer().Newest(fileName, path)) return true;
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::size_t DataSerializer::PendingWrites() {
    return writer().Pending();
}

bool DataSerializer::Flush() {
    return writer().Flush();
}

std::string DataSerializer::Encode(const engine::NrbfObject& root) {
    return engine::NrbfWriter::Write(root);
}

bool DataSerializer::SaveBytes(std::string_view fileName, std::string bytes) {
    return writer().Queue(fileName, std::move(bytes));
}

void DataSerializer::ReadRoot(std::string_view fileName, const engine::NrbfRegistry& registry,
                              std::string_view className, const std::function<void(const engine::NrbfObject&)>& read) {
    std::filesystem::path path;
    try {
        SetDataPath();
        path = engine::DataFolder::Shared().File(fileName);
    } catch (const std::exception& failure) {
        QuillonUtils::Log(failure.what());
        return;
    }
    // A file that exists but cannot be read is set aside like one that cannot be parsed: the game starts
    // afresh and its next save would otherwise replace it.
    try {
        std::optional<std::string> bytes;
        // A write still waiting, or under way, is newer than what the file holds.
        if (auto waiting = writer().Newest(fileName, path)) {
            bytes = *waiting;
        } else {
            bytes = engine::AtomicFile::ReadIfExists(path);
        }
        if (!bytes) {
            QuillonUtils::LogWarning("Save file not found");
            return;
        }
        auto root = engine::NrbfReader::Read(*bytes, registry);
        if (root->className != className) {
            throw engine::NrbfError("the file holds a " + root->className + ", not a " + std::string(className));
        }
        read(*root);
        return;
    } catch (const std::exception& failure) {
        QuillonUtils::Log(failure.what());
    }
    try {
        auto kept = engine::AtomicFile::SetAside(path);
        engine::Log::Report(std::string(fileName) + " could not be read; it is kept as " + kept.filename().string());
    } catch (const std::exception& failure) {
        engine::Log::Report(std::string(fileName) + " could not be read nor set aside: " + failure.what());
    }
}

}  // namespace Quillon
