/*
 * Builds each event as a complete line in memory, then opens the file if needed, rotates it if the
 * line would not fit, and writes and flushes. Open() takes the size from disk and Append() adds to
 * it from there, so the disk is not asked for every event. A failed write closes the handle, and
 * the next event tries to open the file again.
 */
#include "engine/sdk/EventFile.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::sdk {

EventFile::EventFile(std::filesystem::path path, std::uintmax_t limit) : path_(std::move(path)), limit_(limit) {}

EventFile::~EventFile() {
    if (file_) std::fclose(file_);
}

std::filesystem::path EventFile::RotatedPath() const {
    auto rotated = path_;
    // Added to the whole name: events.jsonl becomes events.jsonl.1.
    rotated += ".1";
    return rotated;
}

bool EventFile::Open() {
    if (file_) return true;
    if (path_.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) return false;
    // The file is opened for appending, so lines from earlier runs count towards the limit.
    auto size = std::filesystem::file_size(path_, error);
    size_ = error ? 0 : size;
    return true;
}

void EventFile::Rotate() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    std::filesystem::rename(path_, RotatedPath(), error);
    // When the old file cannot be moved aside it is deleted, giving up its lines to keep to the
    // limit.
    if (error) std::filesystem::remove(path_, error);
    size_ = 0;
}

void EventFile::Append(std::string_view name, std::string_view paramsJson) {
    std::string line;
    line.reserve(name.size() + paramsJson.size() + 32);
    line += "{\"name\":\"";
    for (char c : name) {
        // Event names are plain words; anything that could break the line is dropped.
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) continue;
        line.push_back(c);
    }
    line += "\",\"params\":";
    line += paramsJson.empty() ? std::string_view("{}") : paramsJson;
    line += "}\n";

    if (!Open()) return;
    // An empty file takes a line of any length, since rotating would gain nothing. With a limit of
    // 100 and 90 bytes written, a 10-byte line still fits and an 11-byte line rotates first.
    if (size_ > 0 && size_ + line.size() > limit_) {
        Rotate();
        if (!Open()) return;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        Log::Warning("[EventFile] cannot write " + path_.string());
        std::fclose(file_);
        file_ = nullptr;
        return;
    }
    size_ += line.size();
}

}  // namespace engine::sdk
