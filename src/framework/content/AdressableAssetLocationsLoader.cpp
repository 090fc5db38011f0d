/*
 * Runs the content steps as a chain of coroutines, each awaited to its end before the next begins,
 * with members carrying the results between them. The size query fills
 * numberOfLabelneedsToDownload, the download step works through that list, and the location query
 * fills both preLoadLocations and accetLocation. LoadAllAssetsByKey stands outside the chain and
 * walks preLoadLocations, so it loads nothing until the locations have been collected.
 */
#include "framework/content/AdressableAssetLocationsLoader.h"

#include "engine/core/Log.h"

namespace Quillon::Addressable {

using engine::content::ContentSystem;

namespace {
// Trivially copyable, for engine::Until.
template <class T>
auto IsDone(const engine::content::Operation<T>* operation) {
    // The lambda holds a bare pointer, so the operation must outlive the wait. Callers pass a
    // local of their own coroutine, which stays in its frame while suspended.
    return [operation] { return operation->IsDone(); };
}
}  // namespace

void AdressableAssetLocationsLoader::ReportProgress(const std::string& label, float percent) const {
    if (OnAssetDownloading) OnAssetDownloading(totalNeedToDownload, alreadyDownloaded, label, percent);
}

engine::Routine AdressableAssetLocationsLoader::InitLocations(bool cleaCacheOnGameRestart,
                                                              std::vector<std::string> labels,
                                                              DownloadProgress progress) {
    OnAssetDownloading = std::move(progress);
    auto initialisation = ContentSystem::Initialize();
    co_await engine::Until(IsDone(&initialisation));

    // The catalogues come first, so that the sizes and locations are asked for after the update.
    auto update = UpdateCatalogCoro();
    co_await update;
    auto measure = GetTotalNumberOfFilesNeedToDownload(cleaCacheOnGameRestart, labels);
    co_await measure;
    // A copy, since the loop suspends in each download and another measuring run would clear the
    // member under the iteration.
    const auto toDownload = numberOfLabelneedsToDownload;
    for (const auto& label : toDownload) {
        IsDownloading = true;
        auto download = DownloadLabelAsset(label);
        co_await download;
    }
    auto collect = LoadLocation(labels);
    co_await collect;
    engine::Log::Error("IsDownloadingCompleted");
    IsDownloadingCompleted = true;
}

engine::Routine AdressableAssetLocationsLoader::UpdateCatalogCoro() {
    auto check = ContentSystem::CheckForCatalogUpdates();
    co_await engine::Until(IsDone(&check));
    std::vector<std::string> catalogues;
    if (auto found = check.Result())
        catalogues = std::move(*found);
    else
        engine::Log::Warning("catalogue check failed: " + check.Error());
    // A failed check leaves the list empty too, and so ends here just like a check that found no
    // update.
    if (catalogues.empty()) co_return;
    auto update = ContentSystem::UpdateCatalogs(catalogues);
    co_await engine::Until(IsDone(&update));
}

engine::Routine AdressableAssetLocationsLoader::GetTotalNumberOfFilesNeedToDownload(bool cleaCacheOnGameRestart,
                                                                                    std::vector<std::string> labels) {
    totalNeedToDownload = 0;
    numberOfLabelneedsToDownload.clear();
    for (const auto& label : labels) {
        if (cleaCacheOnGameRestart) ContentSystem::ClearDependencyCache(label);
        auto size = ContentSystem::GetDownloadSize(label);
        co_await engine::Until(IsDone(&size));
        const std::int64_t bytes = size.Result().value_or(0);
        if (bytes > 0) {
            numberOfLabelneedsToDownload.push_back(label);
            // Counts labels, not files or bytes: sizes of 0, 500 and 20 give a total of 2.
            ++totalNeedToDownload;
            engine::Log::Info(label + " last version");
        }
    }
}

// The label is taken by value because a coroutine keeps its parameters in its frame, while a
// reference could dangle after the first suspension.
engine::Routine AdressableAssetLocationsLoader::DownloadLabelAsset(std::string label) {
    auto download = ContentSystem::DownloadDependencies(label);
    while (true) {
        if (download.IsDone()) {
            // A failed download counts as finished; the game goes on with what it has.
            ++alreadyDownloaded;
            // Reported after the count has gone up, so the first of three labels ends as 1 of 3 at
            // 100 percent.
            ReportProgress(label, 100);
            if (!download.Succeeded()) engine::Log::Error(label + " UpdateAssets failed: " + download.Error());
            engine::Log::Info(label + " UpdateAssets finish");
            co_return;
        }
        // The operation gives a fraction and listeners get a percentage: 0.25 is reported as 25.
        ReportProgress(label, download.PercentComplete() * 100);
        co_await engine::EndOfFrame{};
    }
}

engine::Routine AdressableAssetLocationsLoader::LoadLocation(std::vector<std::string> labels) {
    for (const auto& label : labels) {
        auto query = ContentSystem::LoadResourceLocations(label);
        co_await engine::Until(IsDone(&query));
        auto locations = query.Result();
        if (!locations || locations->empty()) continue;
        for (auto& location : *locations) {
            preLoadLocations.push_back(location);
            // The first location for an address wins. An address found under two labels stands
            // twice in preLoadLocations but once in this table.
            accetLocation.TryAdd(location.PrimaryKey(), location);
        }
    }
}

engine::Routine AdressableAssetLocationsLoader::LoadAllAssetsByKey() {
    // Indexed, with the size read anew each turn, because the vector may grow while the loop is
    // suspended and that would invalidate iterators.
    for (std::size_t index = 0; index < preLoadLocations.size(); ++index) {
        auto load = ContentSystem::LoadAsset(preLoadLocations[index]);
        if (!load.IsDone()) co_await engine::Until(IsDone(&load));
        preloaded_.push_back(std::move(load));
    }
    engine::Log::Error("LoadAllAssetsByKey done");
}

// Removes every held load of the address, as one listed under two labels is held twice. Loads
// without a result are passed over.
void AdressableAssetLocationsLoader::ForgetPreloaded(const std::string& address) {
    std::erase_if(preloaded_, [&](const auto& load) {
        auto asset = load.Result();
        return asset && asset->entry.address == address;
    });
}

std::pair<bool, ResourceLocation> AdressableAssetLocationsLoader::GetAssetLocation(const std::string& name) const {
    if (auto found = accetLocation.TryGetValue(name)) return {true, std::move(*found)};
    return {false, {}};
}

}  // namespace Quillon::Addressable
