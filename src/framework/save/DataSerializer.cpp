#include "framework/save/DataSerializer.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/NrbfWriter.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

// Content that could not be written yet, by file name; the latest content of a file replaces older.
std::map<std::string, std::string, std::less<>>& pending() {
    static std::map<std::string, std::string, std::less<>> writes;
    return writes;
}

}  // namespace

void DataSerializer::SetDataPath() {
    saveLocation = engine::DataFolder::Shared().Path();
}

bool DataSerializer::CheckForFile(std::string_view fileName) {
    SetDataPath();
    std::error_code ignored;
    return std::filesystem::exists(engine::DataFolder::Shared().File(fileName), ignored);
}

std::size_t DataSerializer::PendingWrites() {
    return pending().size();
}

std::string DataSerializer::Encode(const engine::NrbfObject& root) {
    return engine::NrbfWriter::Write(root);
}

bool DataSerializer::SaveBytes(std::string_view fileName, std::string bytes) {
    pending().insert_or_assign(std::string(fileName), std::move(bytes));
    bool thisOneWritten = false;
    for (auto it = pending().begin(); it != pending().end();) {
        try {
            SetDataPath();
            engine::AtomicFile::Write(engine::DataFolder::Shared().File(it->first), it->second);
            if (it->first == fileName) thisOneWritten = true;
            it = pending().erase(it);
        } catch (const std::exception& failure) {
            engine::Log::Report(std::string("saving ") + it->first + " failed, it will be written again with the " +
                                "next save: " + failure.what());
            ++it;
        }
    }
    return thisOneWritten;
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
        // A write still waiting is newer than what the file holds.
        if (auto waiting = pending().find(fileName); waiting != pending().end()) {
            bytes = waiting->second;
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
