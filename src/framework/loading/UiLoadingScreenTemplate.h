#pragma once

// The overlay's object tree: the theme backdrop over the whole canvas, the logo, the state picture, a
// progress bar and the quote, with the quotes read from the loading-quotes table.

#include "framework/loading/UiLoadingScreen.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Quillon {

constexpr const char* kLoadingScreenAddress = "ui/UiLoadingScreen";
constexpr const char* kLoadingQuotesAddress = "tables/quotes";

// Registers the template under kLoadingScreenAddress; `quotes` fills inspirationalQuotes.
void RegisterLoadingScreenTemplate(std::vector<std::string> quotes);

// The quotes of a quotes table ({"quotes": ["...", ...]}). Throws engine::content::ContentError naming
// the file and the field.
std::vector<std::string> ReadLoadingQuotes(const std::filesystem::path& file);

}  // namespace Quillon
