/*
 * Shows the download progress in whichever of the three widgets are set, scaling the percentage to
 * a fraction for the slider: 45 becomes 0.45.
 */
#include "framework/content/AssetDownloader.h"

#include <fmt/format.h>

namespace Quillon::Addressable {

void AssetDownloader::UpdateLoadingbar(int total, int done, const std::string& label, float progress) {
    if (downloadSlider) downloadSlider->SetValue(progress / 100);
    if (downloadedInfo) downloadedInfo->SetText(fmt::format("{}/{}", done, total));
    if (labelInfo) labelInfo->SetText(label + " downloading...");
}

}  // namespace Quillon::Addressable
