#pragma once

// Where the programs find the built content: beside the executable (the build tree keeps it in
// content/ next to the programs), else in the installed share folder.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Quillon::app {

// The program's version, as `--version` prints it.
std::string_view Version();

// The content folder, or nothing when neither place holds one; `executable` is the program's own path.
std::optional<std::filesystem::path> FindContentFolder(const std::filesystem::path& executable);
// The path of the running program.
std::filesystem::path ExecutablePath();
// Both places FindContentFolder looks, for the message when it finds none.
std::string ContentFolderPlaces(const std::filesystem::path& executable);

}  // namespace Quillon::app
