/*
 * Builds a lookup closure that owns its folder and extension list, so it outlives the caller's
 * arguments. Each call checks the disk afresh and answers the first regular file found, the exact
 * name before the extensions in list order.
 */
#include "engine/core/ContentFiles.h"

namespace engine {

FileLocator LocateIn(std::filesystem::path folder, std::vector<std::string> extensions) {
    return [folder = std::move(folder),
            extensions = std::move(extensions)](std::string_view address) -> std::optional<std::filesystem::path> {
        std::filesystem::path relative(address);
        if (address.empty() || relative.is_absolute()) return std::nullopt;
        for (auto& part : relative)
            if (part == "..") return std::nullopt;
        std::error_code error;
        auto path = folder / relative;
        if (std::filesystem::is_regular_file(path, error)) return path;
        // "icon.v2" counts as having the extension ".v2", so no listed one is tried.
        if (relative.has_extension()) return std::nullopt;
        for (auto& extension : extensions) {
            auto withExtension = path;
            withExtension += extension;
            if (std::filesystem::is_regular_file(withExtension, error)) return withExtension;
        }
        return std::nullopt;
    };
}

}  // namespace engine
