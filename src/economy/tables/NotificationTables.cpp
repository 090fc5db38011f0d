/*
 * Reads the three notification lists and holds each to a fixed set of ids and one channel; the
 * lambda carries the shared rules, and the three calls after it supply what each list must
 * contain.
 */
#include "economy/tables/NotificationTables.h"

namespace Quillon {

NotificationTables NotificationTables::Read(const TableFile& file) {
    auto tables = file.Read<NotificationTables>();
    auto check = [&](const std::vector<NotificationData>& list, const char* name, std::vector<int> ids,
                     ChannelName channel) {
        // Equal sizes keep ids[i] in range in the loop below.
        file.Require(list.size() == ids.size(), name, "must hold " + std::to_string(ids.size()) + " notifications");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string key = std::string(name) + "[" + std::to_string(i) + "]";
            file.Require(list[i].id == ids[i], key, "must have the id " + std::to_string(ids[i]));
            file.Require(!list[i].title.empty() && !list[i].description.empty(), key, "needs a title and a text");
            file.Require(!list[i].iconSmall.empty(), key, "needs a small icon");
            file.Require(list[i].channelName == channel, key, "is on the wrong channel");
        }
    };
    // Ids are matched by position, so reminders listed as 4, 3 fail at entry 0. An added
    // notification needs its id here too.
    check(tables.NoitificationDailyReminder, "NoitificationDailyReminder", {3, 4}, ChannelName::ReminderChannel);
    check(tables.NotificationEnergyFull, "NotificationEnergyFull", {1}, ChannelName::RecoveryChannel);
    check(tables.NotificationGoldenTile, "NotificationGoldenTile", {2}, ChannelName::RewardChannel);
    return tables;
}

}  // namespace Quillon
