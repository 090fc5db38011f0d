#pragma once

// Where the stand-in services write: the `analytics` folder of the shared data folder.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/sdk/EventFile.h"

namespace engine::sdk {

// analytics/NAME in the shared data folder (the folder is made when missing). Without a shared data folder
// there is no path and the file drops every line: a service never fails for want of one.
std::filesystem::path ServiceFilePath(std::string_view name);
std::unique_ptr<EventFile> OpenServiceFile(std::string_view name);

}  // namespace engine::sdk
