#pragma once

// The remote values the game ships with, served when the setting `remoteConfig` is empty: the file
// content/remote_config.json, plus a timed event that runs from this week's Monday 00:00 UTC to the
// following Monday 00:00 (the end of Sunday), with the two art sets taking turns week by week. So the
// timed event works out of the box.

#include <cstdint>
#include <map>
#include <string>

#include "engine/sdk/RemoteConfig.h"

namespace Quillon {

struct ShippedRemoteValues {
    // The timed-event record of the week that holds `nowEpochSeconds`, as JSON text.
    static std::string WeeklyTimedEvent(std::int64_t nowEpochSeconds);
    // Adds the weekly timed event under its key, unless the shipped file has one.
    static void Amend(std::map<std::string, std::string>& values, std::int64_t nowEpochSeconds);
    // The options of the local remote configuration: the setting, the shipped file, the kept values in
    // the data folder, and the weekly timed event.
    static engine::sdk::LocalRemoteConfig::Options Options();
};

}  // namespace Quillon
