/*
 * Runs one process-wide content state: a catalogue of the content folder, overlaid with downloads
 * whose SHA-256 matches the remote catalogue. The calls build on each other: Configure,
 * Initialize, CheckForCatalogUpdates to fetch a newer remote catalogue, UpdateCatalogs to adopt
 * it, then GetDownloadSize and DownloadDependencies for a label. The fetch and the downloads run
 * on worker threads, while the other operations are finished when they are returned. Lookups and
 * loads go through the merged catalogue, so callers need not know whether a file came from the
 * content folder or the cache.
 */
#include "engine/content/ContentSystem.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <set>
#include <stop_token>
#include <thread>

#include "engine/content/HttpGet.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/DataFolder.h"

namespace engine::content {

namespace {

struct System {
    // Guards the fields below. Public methods and workers lock it; the helpers that take a System
    // expect it to be held, and since it is not recursive they must not call a public method that
    // locks.
    std::mutex mutex;
    bool configured = false;
    bool initialized = false;
    ContentOptions options;
    Catalogue shipped;    // the content folder with the templates and scenes
    Catalogue catalogue;  // the same with the verified downloads in place
    std::optional<RemoteCatalogue> fetched;
    RemoteCatalogue adopted;
    std::map<std::filesystem::path, std::string> hashes;  // file -> SHA-256, for files checked this run
    // Finished threads stay here until Reset or WaitForWork takes them. Declared after the mutex
    // and the catalogues, so at exit the threads are stopped and joined before those are
    // destroyed.
    std::vector<std::jthread> workers;
    // Set when a fetch got no answer at all: the rest of the run's downloads are not tried, so a server
    // that dies after sending its catalogue costs one time limit, not one per file.
    bool serverGone = false;
};

System& Sys() {
    static System system;
    return system;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    try {
        return AtomicFile::ReadIfExists(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// The SHA-256 of a file, remembered for the run; empty when it cannot be read.
std::string HashOf(System& system, const std::filesystem::path& path) {
    if (auto known = system.hashes.find(path); known != system.hashes.end()) return known->second;
    auto bytes = ReadBytes(path);
    std::string hash = bytes ? Crypto::Sha256Hex(std::string_view(*bytes)) : std::string();
    // A failed read is remembered too, so whoever writes or removes a file must update its entry,
    // as DownloadDependencies and ClearDependencyCache do.
    system.hashes[path] = hash;
    return hash;
}

std::filesystem::path FilesFolder(const System& system) {
    return system.options.cacheDir / "files";
}

// Where a catalogue path lives in the cache; nothing for one that would leave it.
std::optional<std::filesystem::path> CachePath(const System& system, const std::string& path) {
    if (system.options.cacheDir.empty() || !IsSafeRelativePath(path)) return std::nullopt;
    auto folder = FilesFolder(system).lexically_normal();
    auto target = (folder / path).lexically_normal();
    // With both sides normalised, a path that climbs out shows as a leading "..": art/a.png under
    // the folder stays art/a.png, while ../x would come out as ../x.
    auto relative = target.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    // A symbolic link on the way could lead out of the cache.
    std::error_code error;
    // For art/a.png this tests files/art and then files/art/a.png. A part that does not exist yet
    // is not a link, so a first download gets through.
    for (auto step = folder; auto& part : relative) {
        step /= part;
        if (std::filesystem::is_symlink(step, error)) return std::nullopt;
    }
    return target;
}

bool CachedCopyHolds(System& system, const RemoteFile& file) {
    auto path = CachePath(system, file.path);
    return path && HashOf(system, *path) == file.sha256;
}

bool ShippedCopyHolds(System& system, const RemoteFile& file) {
    const CatalogueEntry* entry = system.shipped.Find(file.address);
    return entry && entry->kind == EntryKind::File && HashOf(system, entry->file) == file.sha256;
}

// Starts again from shipped, so redirects that no longer hold disappear. The content folder's copy
// wins when it already has the listed hash; a listed file with no matching copy anywhere leaves
// the shipped entry, if there is one, as it was. The cache path can be dereferenced because
// CachedCopyHolds is false without one.
void ApplyAdopted(System& system) {
    system.catalogue = system.shipped;
    for (const auto& file : system.adopted.files)
        if (!ShippedCopyHolds(system, file) && CachedCopyHolds(system, file))
            system.catalogue.Redirect(file.address, *CachePath(system, file.path), file.label);
}

std::vector<RemoteFile> Needed(System& system, const std::string& label) {
    std::vector<RemoteFile> needed;
    for (const auto& file : system.adopted.files)
        if (file.label == label && !ShippedCopyHolds(system, file) && !CachedCopyHolds(system, file))
            needed.push_back(file);
    return needed;
}

void LogRejected(const RemoteCatalogue& catalogue) {
    for (const auto& line : catalogue.rejected)
        Log::Warning(line);
}

}  // namespace

void ContentSystem::Configure(ContentOptions options) {
    // Before the lock, because Reset locks the same mutex.
    Reset();
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    system.options = std::move(options);
    system.configured = true;
}

bool ContentSystem::IsConfigured() {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    return system.configured;
}

void ContentSystem::Reset() {
    auto& system = Sys();
    std::vector<std::jthread> workers;
    {
        std::lock_guard lock(system.mutex);
        // Taken out under the lock but joined without it: a worker may need the mutex to finish,
        // and joining while holding it would deadlock.
        workers = std::move(system.workers);
        system.workers.clear();
    }
    for (auto& worker : workers)
        worker.request_stop();
    workers.clear();  // joins
    // State is cleared only after the joins, so no old worker can write into it afterwards.
    std::lock_guard lock(system.mutex);
    system.configured = false;
    system.initialized = false;
    system.options = {};
    system.shipped = {};
    system.catalogue = {};
    system.fetched.reset();
    system.adopted = {};
    system.hashes.clear();
    system.serverGone = false;
}

void ContentSystem::WaitForWork() {
    auto& system = Sys();
    // Unlike Reset this asks nobody to stop; work started after the list is taken is not waited
    // for.
    std::vector<std::jthread> workers;
    {
        std::lock_guard lock(system.mutex);
        workers = std::move(system.workers);
        system.workers.clear();
    }
    for (auto& worker : workers)
        if (worker.joinable()) worker.join();
}

Operation<Nothing> ContentSystem::Initialize() {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    if (!system.configured) return Operation<Nothing>::Failure("the content system is not configured");
    // A second call succeeds without reading the folder again; after a failure initialized is
    // still false, so the call can be repeated.
    if (system.initialized) return Operation<Nothing>::Done({});
    try {
        system.shipped = Catalogue::FromFolder(system.options.contentDir);
    } catch (const ContentError& error) {
        return Operation<Nothing>::Failure(error.what());
    }
    system.shipped.AddTemplates();
    system.adopted = {};
    if (!system.options.cacheDir.empty()) {
        auto kept = system.options.cacheDir / kCachedCatalogueName;
        if (auto text = ReadBytes(kept)) {
            // A kept catalogue that does not parse costs a warning only: adopted stays empty and
            // the shipped files are used.
            try {
                system.adopted = RemoteCatalogue::Parse(*text, kept.string());
            } catch (const ContentError& error) {
                Log::Warning(error.what());
            }
        }
    }
    ApplyAdopted(system);
    system.initialized = true;
    return Operation<Nothing>::Done({});
}

Operation<std::vector<std::string>> ContentSystem::CheckForCatalogUpdates() {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    if (!system.initialized)
        return Operation<std::vector<std::string>>::Failure("the content system is not initialised");
    if (system.options.contentUrl.empty()) return Operation<std::vector<std::string>>::Done({});
    auto operation = Operation<std::vector<std::string>>::Start();
    const std::string url = system.options.contentUrl;
    const auto budget = system.options.networkBudget;
    system.workers.emplace_back([operation, url, budget](std::stop_token stop) {
        HttpLimits limits{.connect = budget, .total = budget, .stall = budget, .maxBytes = 8 << 20};
        auto result = HttpGet(url, limits, [&stop](std::int64_t, std::int64_t) { return !stop.stop_requested(); });
        if (!result.ok) {
            operation.Fail("remote catalogue " + result.error);
            return;
        }
        try {
            // The query is cut from the name used in messages: list.json?v=2 becomes list.json.
            // Without a question mark find gives npos and the whole address stays.
            auto catalogue = RemoteCatalogue::Parse(result.body, url.substr(0, url.find('?')));
            LogRejected(catalogue);
            auto& system = Sys();
            std::lock_guard lock(system.mutex);
            // Compared in the form UpdateCatalogs writes, against the catalogue in use. The answer
            // holds one name or none, and UpdateCatalogs looks only at whether the list is empty.
            bool changed = catalogue.ToJson() != system.adopted.ToJson();
            system.fetched = std::move(catalogue);
            operation.Succeed(changed ? std::vector<std::string>{"remote"} : std::vector<std::string>{});
        } catch (const ContentError& error) {
            operation.Fail(error.what());
        }
    });
    return operation;
}

Operation<Nothing> ContentSystem::UpdateCatalogs(const std::vector<std::string>& names) {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    if (names.empty() || !system.fetched) return Operation<Nothing>::Done({});
    system.adopted = std::move(*system.fetched);
    // Moving from the optional's value leaves it engaged, so it is reset to keep a second call
    // from adopting the emptied value.
    system.fetched.reset();
    if (!system.options.cacheDir.empty()) {
        try {
            std::filesystem::create_directories(system.options.cacheDir);
            AtomicFile::Write(system.options.cacheDir / kCachedCatalogueName, system.adopted.ToJson());
        } catch (const std::exception& error) {
            // The catalogue still holds for this run; the next one fetches it again.
            Log::Warning(fmt::format("the content cache cannot keep the catalogue: {}", error.what()));
        }
    }
    ApplyAdopted(system);
    return Operation<Nothing>::Done({});
}

Operation<std::int64_t> ContentSystem::GetDownloadSize(const std::string& label) {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    if (!system.initialized) return Operation<std::int64_t>::Failure("the content system is not initialised");
    // Counts what DownloadDependencies would fetch: of files of 300, 200 and 500 bytes with the
    // second already cached, the answer is 800. A label no file carries gives 0.
    std::int64_t bytes = 0;
    for (const auto& file : Needed(system, label))
        bytes += file.size;
    return Operation<std::int64_t>::Done(bytes);
}

Operation<Nothing> ContentSystem::DownloadDependencies(const std::string& label) {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    if (!system.initialized) return Operation<Nothing>::Failure("the content system is not initialised");
    auto files = Needed(system, label);
    // Checked before the cache and server conditions, so a label with nothing to fetch succeeds
    // without either.
    if (files.empty()) return Operation<Nothing>::Done({});
    if (system.options.cacheDir.empty()) return Operation<Nothing>::Failure("no content cache to download into");
    if (system.serverGone) return Operation<Nothing>::Failure("the content server did not answer earlier");
    auto operation = Operation<Nothing>::Start();
    const std::string url = system.options.contentUrl;
    const auto budget = system.options.networkBudget;
    system.workers.emplace_back([operation, url, budget, files, label](std::stop_token stop) {
        std::int64_t total = 0, done = 0;
        for (const auto& file : files)
            total += file.size;
        int failed = 0;
        std::size_t tried = 0;
        std::string firstError;
        auto fail = [&](std::string why) {
            ++failed;
            Log::Warning(fmt::format("content download failed: {}", why));
            if (firstError.empty()) firstError = std::move(why);
        };
        for (const auto& file : files) {
            if (stop.stop_requested()) return;
            ++tried;
            HttpLimits limits{.connect = budget, .total = {}, .stall = budget, .maxBytes = file.size};
            auto result = HttpGet(ResolveUrl(url, file.path), limits, [&](std::int64_t received, std::int64_t) {
                // With files of 100 and 300 bytes, 150 bytes into the second gives (100 + 150) /
                // 400 = 0.625. A total of 0 would divide by zero.
                if (total > 0) operation.Progress(static_cast<float>(done + received) / static_cast<float>(total));
                return !stop.stop_requested();
            });
            // Added even for a file that fails, so the share of the files after it stays right.
            done += file.size;
            if (!result.ok) {
                fail(result.error);
                // Status 0 means no answer came. With any other status the server is still there,
                // so the next file is tried.
                if (result.status == 0) {
                    auto& system = Sys();
                    std::lock_guard lock(system.mutex);
                    system.serverGone = true;
                    break;
                }
                continue;
            }
            if (static_cast<std::int64_t>(result.body.size()) != file.size ||
                Crypto::Sha256Hex(std::string_view(result.body)) != file.sha256) {
                fail(fmt::format("{}: its SHA-256 does not match the catalogue", file.path));
                continue;
            }
            auto& system = Sys();
            // Taken only now, after the transfer and hashing, and held so that the file, its
            // remembered hash and the catalogue change together.
            std::lock_guard lock(system.mutex);
            auto target = CachePath(system, file.path);
            if (!target) {
                fail(fmt::format("{} leaves the cache", file.path));
                continue;
            }
            try {
                std::filesystem::create_directories(target->parent_path());
                AtomicFile::Write(*target, result.body);
                // Needed has already remembered an empty or different hash for this path; without
                // this line the file would still count as missing after its download.
                system.hashes[*target] = file.sha256;
                system.catalogue.Redirect(file.address, *target, file.label);
            } catch (const std::exception& error) {
                fail(error.what());
            }
        }
        // If the second of 5 files gets no answer, tried is 2 and failed is 1, so 1 + 3 gives 4 of
        // 5. The file stored before that stays in use.
        failed += static_cast<int>(files.size() - tried);  // not tried after the server went silent
        if (failed)
            operation.Fail(fmt::format("{} of {} files of {} failed; {}", failed, files.size(), label, firstError));
        else
            operation.Succeed({});
    });
    return operation;
}

void ContentSystem::ClearDependencyCache(const std::string& label) {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    for (const auto& file : system.adopted.files) {
        if (file.label != label) continue;
        if (auto path = CachePath(system, file.path)) {
            std::error_code error;
            std::filesystem::remove(*path, error);
            // Without this the remembered hash would make ApplyAdopted point the address at a file
            // that is gone.
            system.hashes.erase(*path);
        }
    }
    // Addresses whose cached files are gone return to the content folder's copy, and those known
    // only from the remote catalogue drop out.
    ApplyAdopted(system);
}

Operation<std::vector<CatalogueEntry>> ContentSystem::LoadResourceLocations(const std::string& label) {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    if (!system.initialized)
        return Operation<std::vector<CatalogueEntry>>::Failure("the content system is not initialised");
    // Copies, because WithLabel points into the catalogue, which another call may replace once the
    // lock is released.
    std::vector<CatalogueEntry> entries;
    for (const auto* entry : system.catalogue.WithLabel(label))
        entries.push_back(*entry);
    return Operation<std::vector<CatalogueEntry>>::Done(std::move(entries));
}

Operation<Asset> ContentSystem::LoadAsset(const std::string& address) {
    // Find locks for itself; locking here as well would take the mutex twice.
    auto entry = Find(address);
    if (!entry) return Operation<Asset>::Failure(fmt::format("no content at {}", address));
    return LoadAsset(*entry);
}

Operation<Asset> ContentSystem::LoadAsset(const CatalogueEntry& location) {
    Asset asset{location, nullptr};
    if (location.kind == EntryKind::File) {
        auto bytes = ReadBytes(location.file);
        if (!bytes) return Operation<Asset>::Failure(fmt::format("{} cannot be read", location.file.string()));
        asset.bytes = std::make_shared<const std::string>(std::move(*bytes));
    }
    return Operation<Asset>::Done(std::move(asset));
}

bool ContentSystem::Has(const std::string& address) {
    return Find(address).has_value();
}

std::optional<CatalogueEntry> ContentSystem::Find(const std::string& address) {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    if (const auto* entry = system.catalogue.Find(address)) return *entry;
    return std::nullopt;
}

std::optional<std::filesystem::path> ContentSystem::Locate(std::string_view address) {
    auto& system = Sys();
    std::lock_guard lock(system.mutex);
    const auto* entry = system.catalogue.Find(address);
    if (!entry || entry->kind != EntryKind::File) return std::nullopt;
    return entry->file;
}

FileLocator ContentSystem::Locator(FileLocator fallback) {
    // Looks the address up on each call, so a download made after the locator was handed out is
    // found.
    return [fallback = std::move(fallback)](std::string_view address) -> std::optional<std::filesystem::path> {
        // Saved pictures are settled here: one that is missing or refused gives nothing and never
        // reaches the catalogue or the fallback.
        if (address.starts_with(kSavedPicturePrefix)) {
            auto name = address.substr(kSavedPicturePrefix.size());
            if (!name.ends_with(".png") || !DataFolder::HasShared()) return std::nullopt;
            try {
                // The folder refuses any name that could reach outside it.
                auto path = DataFolder::Shared().File(name);
                std::error_code error;
                if (std::filesystem::is_regular_file(path, error)) return path;
            } catch (const DataFolderError&) {
            }
            return std::nullopt;
        }
        if (auto found = Locate(address)) return found;
        return fallback ? fallback(address) : std::nullopt;
    };
}

}  // namespace engine::content
