/*
 * Places service files in the analytics folder, keeping only the last component of a name, so
 * "logs/a.jsonl" becomes "analytics/a.jsonl".
 */
#include "engine/sdk/ServiceFiles.h"

#include "engine/storage/DataFolder.h"

namespace engine::sdk {

std::filesystem::path ServiceFilePath(std::string_view name) {
    if (!DataFolder::HasShared()) return {};
    return DataFolder::Shared().Path() / "analytics" / std::filesystem::path(name).filename();
}

std::unique_ptr<EventFile> OpenServiceFile(std::string_view name) {
    return std::make_unique<EventFile>(ServiceFilePath(name));
}

}  // namespace engine::sdk
