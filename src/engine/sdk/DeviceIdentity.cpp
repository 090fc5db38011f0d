/*
 * Returns the cached identifier if there is one, else the one stored in the data folder, else a
 * new one that is written back. All three functions share the cache behind Cached(), so a value
 * given to Set() wins over the stored file until Reset() empties it. Standard exceptions from the
 * file work are logged, and an identifier is still returned.
 */
#include "engine/sdk/DeviceIdentity.h"

#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine::sdk {

namespace {

std::optional<std::string>& Cached() {
    static std::optional<std::string> cached;
    return cached;
}

// Uppercase digits fail too: a stored identifier must look just as MakeIdentifier() produces it.
bool IsIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string MakeIdentifier() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(32, '0');
    for (auto& c : id)
        c = "0123456789abcdef"[digit(device)];
    return id;
}

}  // namespace

const std::string& DeviceIdentity::UniqueIdentifier() {
    auto& cached = Cached();
    if (cached) return *cached;
    if (DataFolder::HasShared()) {
        auto path = DataFolder::Shared().File("device_id");
        try {
            if (auto stored = AtomicFile::ReadIfExists(path)) {
                std::string text = *stored;
                // The identifier is stored with a newline after it, which has to go first: 33
                // characters would fail the length check.
                while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                    text.pop_back();
                if (IsIdentifier(text)) return *(cached = text);
                // What is there is not ours to overwrite: it is kept beside the new identifier.
                auto kept = AtomicFile::SetAside(path);
                Log::Warning("[DeviceIdentity] device_id cannot be read; it is kept as " + kept.filename().string());
            }
            // Cached before the write, so if Write() throws, this identifier still holds for the
            // run.
            cached = MakeIdentifier();
            AtomicFile::Write(path, *cached + "\n");
        } catch (const std::exception& error) {
            Log::Warning(std::string("[DeviceIdentity] ") + error.what());
        }
    }
    // Still empty without a data folder, or when reading or setting aside threw. The new
    // identifier then stays in memory and the file is not written.
    if (!cached) cached = MakeIdentifier();
    return *cached;
}

void DeviceIdentity::Reset() {
    Cached().reset();
}

void DeviceIdentity::Set(std::string identifier) {
    Cached() = std::move(identifier);
}

}  // namespace engine::sdk
