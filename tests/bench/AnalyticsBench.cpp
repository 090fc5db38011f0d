// The analytics budget: what recording one event costs the frame, from the facade's call to the line in
// the product-analytics file (and the backend's, for an event that goes there too).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>
#include <filesystem>
#include <optional>

#include "Budgets.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/DeviceIdentity.h"
#include "engine/sdk/MobileBackend.h"
#include "engine/sdk/ProductAnalytics.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/state/GlobalVariables.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/session/SessionTracker.h"
#include "services/startup/ThirdPartyInitializer.h"

namespace {

using lumo::bench::AddBudget;
using lumo::bench::Results;

// A data folder of its own with the services on it, as a running game has them.
struct AnalyticsSetup {
    AnalyticsSetup() {
        root = std::filesystem::temp_directory_path() / ("lumo-bench-analytics-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left, so the files
        // start empty.
        std::filesystem::remove_all(root);
        folder.emplace(engine::DataFolder::Open(root));
        folder->MakeShared();
        store.emplace(root / engine::PreferenceStore::kFileName);
        store->MakeShared();
        engine::World::Reset();
        // Lets go of the services an earlier benchmark may have left current, whose folder has
        // since been removed.
        engine::sdk::ProductAnalytics::SetCurrent(nullptr);
        engine::sdk::MobileBackend::SetCurrent(nullptr);
        Quillon::PlayerResourceManager::InitializeStoreItems();
        // The launch stages are not run here, so nothing else would raise these flags.
        Quillon::ThirdPartyInitializer::isBackendReady = true;
        Quillon::ThirdPartyInitializer::isAnalyticsReady = true;
        Quillon::SessionTracker::SessionNumber = 2;
        Quillon::SessionTracker::UpdateSessionId();
        Quillon::GlobalVariables::CurrentSelectedLevelKey = "12_0";
        auto object = engine::Object::Create("Analytics");
        object->Add<Quillon::AnalyticsManager>();
        facade = object->Add<Quillon::AllAnalyticsManager>();
    }
    // Takes things down in reverse: the components go first, while the store and the folder still
    // exist, then the store before the folder it lies in, and the files last.
    ~AnalyticsSetup() {
        engine::World::Reset();
        engine::sdk::ProductAnalytics::SetCurrent(nullptr);
        engine::sdk::MobileBackend::SetCurrent(nullptr);
        Quillon::PlayerResourceManager::StoreInventory.clear();
        store.reset();
        folder.reset();
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    // Optional, so that the constructor can fill them once the path is known and the destructor
    // can choose the order in which they go.
    std::optional<engine::DataFolder> folder;
    std::optional<engine::PreferenceStore> store;
    engine::Ref<Quillon::AllAnalyticsManager> facade;
};

// The setup stands outside the loop, so only the facade's call is timed.
void RecordEvent(benchmark::State& state) {
    AnalyticsSetup setup;
    for (auto _ : state)
        setup.facade->RecordLevelStarted();
}
// Wall time also counts waiting for the disk, which processor time would leave out. It adds
// "/real_time" to the reported name.
BENCHMARK(RecordEvent)->Unit(benchmark::kMicrosecond)->UseRealTime();

void RecordEventWithBackend(benchmark::State& state) {
    AnalyticsSetup setup;
    for (auto _ : state)
        setup.facade->RecordPlayButtonTap();
}
BENCHMARK(RecordEventWithBackend)->Unit(benchmark::kMicrosecond)->UseRealTime();

std::optional<std::pair<std::string, bool>> Microseconds(const Results& results, const std::string& name) {
    // Named "RecordEvent/real_time" and the like: the name, then its options.
    for (const auto& [benchmark, result] : results) {
        // The slash matters: with a plain prefix test, "RecordEvent" would also accept
        // "RecordEventWithBackend/real_time".
        if (benchmark != name && benchmark.rfind(name + "/", 0) != 0) continue;
        // Results are kept in milliseconds whatever unit is printed: 0.012 becomes 12.0 us. The
        // limit itself counts as over.
        double us = result.realMilliseconds * 1000.0;
        return std::pair{fmt::format("{:.1f} us", us), us < 50.0};
    }
    // Reached when the benchmark was filtered out or failed; the report then prints "not
    // measured".
    return std::nullopt;
}

// The constant exists for its initialiser, which registers both budgets before main runs.
// AddBudget returns true, so the && goes on to the second.
const bool budgets = AddBudget({"recording an analytics event", "under 50 us",
                                [](const Results& r) { return Microseconds(r, "RecordEvent"); }}) &&
                     AddBudget({"recording an analytics event that also goes to the backend", "under 50 us",
                                [](const Results& r) { return Microseconds(r, "RecordEventWithBackend"); }});

}  // namespace
