#pragma once

// The texts of the game's local notifications: the lives notification, the golden-tile reminder and the two
// daily reminders, each with its id, channel and icons. Read from content/tables/ and checked as they load.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/tables/TableFile.h"

namespace Quillon {

enum class ChannelName : int {
    ReminderChannel = 0,
    RecoveryChannel = 1,
    RewardChannel = 2,
};

struct NotificationData {
    std::int32_t id = 0;
    std::string title;
    std::string description;
    std::string iconSmall;
    std::string iconLarge;
    std::int32_t minutesTillDelivery = 0;
    std::int64_t exceptionDeliveryTimeEpoch = 0;
    ChannelName channelName = ChannelName::ReminderChannel;
    std::vector<std::int64_t> sceduledTimeMinutes;
    std::vector<std::int32_t> ruleIndex;
    ENGINE_JSON_FIELDS(id, title, description, iconSmall, iconLarge, minutesTillDelivery, exceptionDeliveryTimeEpoch,
                       channelName, sceduledTimeMinutes, ruleIndex)
};

// The notification list of each kind.
struct NotificationTables {
    std::vector<NotificationData> NoitificationDailyReminder;
    std::vector<NotificationData> NotificationEnergyFull;
    std::vector<NotificationData> NotificationGoldenTile;
    ENGINE_JSON_FIELDS(NoitificationDailyReminder, NotificationEnergyFull, NotificationGoldenTile)

    // "notifications.json": reminders with ids 3 and 4, lives with id 1, golden tile with id 2, every text
    // written.
    static NotificationTables Read(const TableFile& file);
};

}  // namespace Quillon
