/*
 * Finds the content folder by testing paths derived from the executable's path and one fixed at
 * build time, taking the first that holds a settings.json. The failure message is built from the
 * same paths, so a change to the search has to be made in both functions.
 */
#include "app/ContentFolder.h"

#include <system_error>

#ifndef LUMO_INSTALLED_CONTENT
#define LUMO_INSTALLED_CONTENT "/usr/local/share/lumo-puzzle/content"
#endif
#ifndef LUMO_VERSION
#define LUMO_VERSION "0"
#endif

namespace Quillon::app {

namespace {

bool IsContent(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable path count as no content instead of
    // throwing.
    return std::filesystem::is_regular_file(folder / "settings.json", error);
}

}  // namespace

std::string_view Version() {
    return LUMO_VERSION;
}

// For /opt/lumo/bin/lumo the tries are /opt/lumo/bin/content, /opt/lumo/share/lumo-puzzle/content,
// then LUMO_INSTALLED_CONTENT. The first match wins, so content beside the program beats an
// installed copy.
std::optional<std::filesystem::path> FindContentFolder(const std::filesystem::path& executable) {
    auto beside = executable.parent_path() / "content";
    if (IsContent(beside)) return beside;
    // An installed tree moved or installed under another prefix: bin/lumo beside share/lumo-puzzle.
    auto shared = executable.parent_path().parent_path() / "share" / "lumo-puzzle" / "content";
    if (IsContent(shared)) return shared;
    std::filesystem::path installed(LUMO_INSTALLED_CONTENT);
    if (IsContent(installed)) return installed;
    return std::nullopt;
}

std::filesystem::path ExecutablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::string ContentFolderPlaces(const std::filesystem::path& executable) {
    return (executable.parent_path() / "content").string() + ", " +
           (executable.parent_path().parent_path() / "share" / "lumo-puzzle" / "content").string() + " or " +
           LUMO_INSTALLED_CONTENT;
}

}  // namespace Quillon::app
