#pragma once

// An append-only file of events, one JSON line each: {"name": ..., "params": {...}}. Before a line would
// take the file past its limit (5 MB), the file is moved aside to NAME.1 (replacing an older one) and a
// new file is begun, so the stand-in services never fill the disk. Lines are written whole and flushed,
// so a crash loses at most the line being written. Not thread-safe: the services call it from the main
// thread only.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine::sdk {

class EventFile {
public:
    static constexpr std::uintmax_t kDefaultLimit = 5u * 1024u * 1024u;

    explicit EventFile(std::filesystem::path path, std::uintmax_t limit = kDefaultLimit);
    ~EventFile();
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    // Appends one line; `paramsJson` is a JSON object's text. A file that cannot be written drops the line.
    void Append(std::string_view name, std::string_view paramsJson);

    const std::filesystem::path& Path() const { return path_; }
    // Where the full file goes when it is rotated.
    std::filesystem::path RotatedPath() const;

private:
    bool Open();
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
};

}  // namespace engine::sdk
