#pragma once

// The content start-up: initialise the content system, update the catalogues, find the labels whose
// content needs a download, download them one after another with progress, and collect the locations
// of the labels into a table by address. The launch waits for IsDownloadingCompleted before the home
// scene loads. Nothing here is retried and no failure stops the start-up: a failed size query counts as
// nothing to download, a failed download as a finished one (logged as failed), and the flag is always
// set at the end, so with no network the game starts on the content it already has.

#include "engine/content/CatalogueEntry.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/Operation.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "framework/content/ConcurrentDictionary.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillon::Addressable {

using ResourceLocation = engine::content::CatalogueEntry;
// (total labels to download, labels done, label, percent 0 to 100)
using DownloadProgress = std::function<void(int total, int done, const std::string& label, float percent)>;

class AdressableAssetLocationsLoader : public engine::Component {
public:
    DownloadProgress OnAssetDownloading;
    ConcurrentDictionary<std::string, ResourceLocation> accetLocation;
    bool IsDownloading = false;
    bool IsDownloadingCompleted = false;
    int totalNeedToDownload = 0;
    int alreadyDownloaded = 0;
    std::vector<std::string> numberOfLabelneedsToDownload;
    std::vector<ResourceLocation> preLoadLocations;

    bool pIsDownloadingCompleted() const { return IsDownloadingCompleted; }

    // Steps 2 to 6 of the start-up.
    engine::Routine InitLocations(bool cleaCacheOnGameRestart, std::vector<std::string> labels,
                                  DownloadProgress progress);
    engine::Routine UpdateCatalogCoro();
    engine::Routine GetTotalNumberOfFilesNeedToDownload(bool cleaCacheOnGameRestart, std::vector<std::string> labels);
    engine::Routine DownloadLabelAsset(std::string label);
    engine::Routine LoadLocation(std::vector<std::string> labels);
    // Loads every collected location, one at a time, and keeps them for the run.
    engine::Routine LoadAllAssetsByKey();

    std::pair<bool, ResourceLocation> GetAssetLocation(const std::string& name) const;

    // How many preloaded assets are held.
    int PreloadedCount() const { return static_cast<int>(preloaded_.size()); }

protected:
    // Drops the preload's hold on the assets of that address.
    void ForgetPreloaded(const std::string& address);

private:
    void ReportProgress(const std::string& label, float percent) const;
    std::vector<engine::content::Operation<engine::content::Asset>> preloaded_;
};

}  // namespace Quillon::Addressable
