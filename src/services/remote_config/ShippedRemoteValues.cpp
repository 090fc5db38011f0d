/*
 * Builds the options for the local remote configuration and generates a timed event for the
 * current week. Options hands Amend over as a callback, which fills in the event record when the
 * shipped values lack one.
 */
#include "services/remote_config/ShippedRemoteValues.h"

#include <fmt/format.h>

#include "engine/content/ContentSystem.h"
#include "engine/content/Settings.h"
#include "engine/storage/DataFolder.h"
#include "services/remote_config/RemoteConfigKey.h"

namespace Quillon {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;
// 1970-01-01 was a Thursday: Monday 1970-01-05 starts the first whole week.
constexpr std::int64_t kFirstMonday = 4 * kDay;

// C++ division rounds towards zero; this rounds down, so -1 / 7 gives -1 and times before the
// first Monday fall in the right week.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::string ShippedRemoteValues::WeeklyTimedEvent(std::int64_t nowEpochSeconds) {
    // At time 0 the week is -1 and the start is -259200, Monday 1969-12-29.
    const std::int64_t week = FloorDiv(nowEpochSeconds - kFirstMonday, kWeek);
    const std::int64_t start = kFirstMonday + week * kWeek;
    // The remainder of a negative odd week is -1; adding 2 first turns it into 1, so the index is
    // 0 or 1.
    const std::int64_t index = ((week % 2) + 2) % 2;
    return fmt::format(R"({{"startEpoch":{},"endEpoch":{},"canRun":true,"index":{}}})", start, start + kWeek, index);
}

void ShippedRemoteValues::Amend(std::map<std::string, std::string>& values, std::int64_t nowEpochSeconds) {
    const std::string key(RemoteConfigKeyName(RemoteConfigKey::Release_Timed_Event_Data_1_0_8));
    if (!values.contains(key)) values[key] = WeeklyTimedEvent(nowEpochSeconds);
}

engine::sdk::LocalRemoteConfig::Options ShippedRemoteValues::Options() {
    engine::sdk::LocalRemoteConfig::Options options;
    // Each source is optional: without shared settings, content or a data folder, that option
    // keeps its default.
    if (engine::Settings::HasShared()) options.source = engine::Settings::Shared().String("remoteConfig", "");
    if (engine::content::ContentSystem::IsConfigured())
        if (auto shipped = engine::content::ContentSystem::Locate("remote_config")) options.shipped = *shipped;
    if (engine::DataFolder::HasShared()) options.activeFile = engine::DataFolder::Shared().File("remote_config.json");
    options.amendShipped = &Amend;
    return options;
}

}  // namespace Quillon
