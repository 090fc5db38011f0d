#pragma once

// How the back ends find the file behind a content address until the content system takes over the
// lookup: the address is a path inside the content folder, and one given without an extension may
// stand for any of a list of file kinds. An address never reaches outside the folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using FileLocator = std::function<std::optional<std::filesystem::path>(std::string_view address)>;

// Looks an address up below `folder`, trying each of `extensions` (".svg") when it has none.
FileLocator LocateIn(std::filesystem::path folder, std::vector<std::string> extensions);

}  // namespace engine
