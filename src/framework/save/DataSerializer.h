#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/NrbfObject.h"
#include "engine/storage/NrbfReader.h"

namespace Quillon {

// A record that can be a save file's root: it turns itself into an object graph and back, and names the
// classes that its graph may hold.
template <class T>
concept SaveRecord = requires(const T& record, const engine::NrbfObject& object, engine::NrbfRegistry& registry) {
    { record.ToNrbf() } -> std::same_as<std::shared_ptr<engine::NrbfObject>>;
    { T::FromNrbf(object) } -> std::same_as<T>;
    T::RegisterClasses(registry);
    { T::kClassName } -> std::convertible_to<std::string_view>;
};

// The file layer of the save files: object graphs in the binary stream format, one file per record in the
// data folder. A save hands the file's content to one background writer and returns, so that a frame never
// waits for the disk (a synced write can take tens of milliseconds). The latest content of a file replaces any
// older content still waiting for it, files are written in the order they were first queued, and a read
// sees the newest content, waiting or being written, before the disk's. A write replaces the file whole or
// not at all, so a kill loses at most what still waits and the next launch finds the state of just before.
// A write that fails is reported on standard error and kept; the next save of any file writes it again, so
// the caller goes on and nothing is lost. A file that cannot be read is kept as NAME.damaged so that the
// game can start afresh without losing it. Saves, loads and Flush are for the game's thread.
class DataSerializer {
public:
    DataSerializer() = delete;

    // The data folder, read again before every operation.
    static inline std::filesystem::path saveLocation;
    static void SetDataPath();

    static bool CheckForFile(std::string_view fileName);

    // Queues the record as the file's whole content. False when the disk is known to refuse: the last write
    // attempt failed and is still waiting (the content is queued all the same, and the failed writes with
    // it). True otherwise, which does not yet mean the content is on disk; Flush tells that.
    template <SaveRecord T>
    static bool Save(std::string_view fileName, const T& data) {
        return SaveBytes(fileName, Encode(*data.ToNrbf()));
    }

    // The stored record, or nothing: when the file does not exist ("Save file not found"), and when it
    // cannot be read or holds another class, in which case it is set aside as NAME.damaged.
    template <SaveRecord T>
    static std::optional<T> Load(std::string_view fileName) {
        engine::NrbfRegistry registry;
        T::RegisterClasses(registry);
        std::optional<T> record;
        ReadRoot(fileName, registry, T::kClassName,
                 [&](const engine::NrbfObject& root) { record = T::FromNrbf(root); });
        return record;
    }

    // Writes not yet on disk, queued, under way or failed, by file name.
    static std::size_t PendingWrites();

    // Waits until every queued write is on disk or has failed; failed ones wait for the next save. True when
    // nothing is left waiting. For the end of the game, before the data folder is let go, and for code that
    // must find the files on disk.
    static bool Flush();

private:
    static std::string Encode(const engine::NrbfObject& root);
    static bool SaveBytes(std::string_view fileName, std::string bytes);
    static void ReadRoot(std::string_view fileName, const engine::NrbfRegistry& registry, std::string_view className,
                         const std::function<void(const engine::NrbfObject&)>& read);
};

}  // namespace Quillon
