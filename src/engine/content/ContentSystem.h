#pragma once

// The addressable content system: what the game loads by address. It holds the local catalogue (the
// content folder, the templates and scenes) and, when a content address is configured, a remote
// catalogue whose files are downloaded by label into a cache in the data folder and then stand in for
// the shipped ones. Work is asked for and answered through Operation handles that the caller polls;
// network work runs on worker threads, everything else is done when the call returns.
//
// Downloads are trusted only as far as the catalogue: a file is kept only when its size and SHA-256
// match, is written beside its place and renamed, and never lands outside the cache. The catalogue
// fetch has the whole network budget (3 s by default), so a dead server costs the launch at most that;
// a file download gives up after that long without progress, and once the server has not answered at
// all no further download of the run is tried. After a failure the game goes on with what it has.

#include "engine/content/Catalogue.h"
#include "engine/content/Operation.h"
#include "engine/content/RemoteCatalogue.h"
#include "engine/core/ContentFiles.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::content {

// What a load made: the entry and, for a file, its bytes.
struct Asset {
    CatalogueEntry entry;
    std::shared_ptr<const std::string> bytes;
};

struct ContentOptions {
    std::filesystem::path contentDir;
    std::filesystem::path cacheDir;  // in the data folder; empty: no downloads are kept
    std::string contentUrl;          // the remote catalogue's address; empty: local content only
    std::chrono::milliseconds networkBudget{3000};
};

class ContentSystem {
public:
    static constexpr std::string_view kCacheFolderName = "content-cache";
    static constexpr std::string_view kCachedCatalogueName = "catalogue.json";

    // Sets the system up for a run; nothing is read until Initialize.
    static void Configure(ContentOptions options);
    static bool IsConfigured();
    // Forgets everything and waits for running work (tests, shutdown).
    static void Reset();
    // Waits until every piece of network work asked for so far has ended.
    static void WaitForWork();

    // Builds the local catalogue and adopts the verified files of the last remote catalogue kept in the
    // cache. Fails with the reason when the content folder cannot be used. Once it has succeeded, a
    // second call answers at once.
    static Operation<Nothing> Initialize();
    // Fetches the remote catalogue: answers the catalogue names that changed (empty when nothing did,
    // or no address is set); fails when the server cannot be reached in time or sends no catalogue.
    static Operation<std::vector<std::string>> CheckForCatalogUpdates();
    // Adopts the fetched catalogue: it decides what the labels need from now on.
    static Operation<Nothing> UpdateCatalogs(const std::vector<std::string>& names);
    // Bytes still to download for the label: files whose catalogue hash neither the content folder nor
    // the cache holds.
    static Operation<std::int64_t> GetDownloadSize(const std::string& label);
    // Downloads those files one by one, reporting the fraction of bytes done. Each verified file replaces
    // its address at once; the operation fails when any file failed, and the others are kept.
    static Operation<Nothing> DownloadDependencies(const std::string& label);
    // Deletes the label's cached downloads; their addresses fall back to the shipped files.
    static void ClearDependencyCache(const std::string& label);
    // Every entry carrying the label.
    static Operation<std::vector<CatalogueEntry>> LoadResourceLocations(const std::string& label);
    // Loads an address (a file's bytes, or a template's or scene's entry); fails for an unknown one.
    static Operation<Asset> LoadAsset(const std::string& address);
    static Operation<Asset> LoadAsset(const CatalogueEntry& location);

    static bool Has(const std::string& address);
    // The entry of the address now, or nothing.
    static std::optional<CatalogueEntry> Find(const std::string& address);
    // Where the bytes of a picture or sound address are now: a verified download or the shipped file.
    static std::optional<std::filesystem::path> Locate(std::string_view address);
    // Locate for the back ends, falling back to `fallback` for what the catalogue does not know. An address
    // "saved/NAME.png" is a picture the game wrote directly into the shared data folder (a room's snapshot).
    static FileLocator Locator(FileLocator fallback);
    static constexpr std::string_view kSavedPicturePrefix = "saved/";
};

}  // namespace engine::content
