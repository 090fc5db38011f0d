#pragma once

// One kind of local notification (daily reminders, lives, golden tile): its lists for each game edition,
// the list in use, and the scheduling of every entry through the notifications service. A kind first
// decides whether it may schedule at all and writes the delivery instants into its entries.

#include <cstdint>
#include <optional>
#include <vector>

#include "economy/tables/NotificationTables.h"
#include "engine/scene/Object.h"
#include "engine/sdk/LocalNotifications.h"

namespace Quillon {

class NotificationBase : public engine::Component {
public:
    std::vector<NotificationData> lumoPuzzle_Notifications;
    std::vector<NotificationData> teskar_Notifications;
    std::vector<NotificationData> vosselmatch_Notifications;
    std::vector<NotificationData> notifications;

    // Schedules every entry of `notifications` (the base asks nothing first).
    virtual void InitNotifications(engine::sdk::LocalNotifications& service);
    virtual bool CanScheduleNotification() { return true; }

    // One entry: id, title, body, the channel's row name as group, icons (the large one only when set) and
    // the delivery instant.
    static engine::sdk::LocalNotification ToNotification(const NotificationData& data);

protected:
    void Start() override;
    void SendAll(engine::sdk::LocalNotifications& service);

    engine::sdk::LocalNotifications* service_ = nullptr;
};

// A notification a day after the player left, the next a day after that, and so on.
class NoitificationDailyReminder : public NotificationBase {
public:
    int bufferSeconds = 60;
    double reminderDelaySpan = 86400;

    void InitNotifications(engine::sdk::LocalNotifications& service) override;
    bool CanScheduleNotification() override;

    // now + span x (i + 1) + buffer for the i-th entry.
    static std::int64_t DeliveryInstant(std::int64_t now, std::size_t index, double span, int buffer);
};

// When the next life has come back, while lives can be refilled.
class NotificationEnergyFull : public NotificationBase {
public:
    int bufferSeconds = 60;

    void InitNotifications(engine::sdk::LocalNotifications& service) override;
    bool CanScheduleNotification() override;

    // Nothing when lives cannot be refilled (full or unlimited) or the seconds are not finite.
    static std::optional<std::int64_t> DeliveryInstant(std::int64_t now, bool canRefill, double secondsToNextLife,
                                                       int buffer);
};

// An hour (and a minute) before the golden-tile reward timer ends, when more than 1.01 hours remain.
class NotificationGoldenTile : public NotificationBase {
public:
    double remainingTime = 0;  // seconds until the timer's end, as last computed
    float buffer = 60;
    static constexpr double hoursBeforeGoldenTileEnd = 1.01;
    // The secure preference that holds the golden-tile reward timer's end.
    static constexpr const char* kTimeStampKey = "GoldenTileRewardTimeStamp";

    void InitNotifications(engine::sdk::LocalNotifications& service) override;
    bool CanScheduleNotification() override;

    // The stored end instant in seconds since 1970, or nothing when absent or unreadable.
    static std::optional<std::int64_t> StoredEndInstant();
    // end - 1 hour - buffer, when more than 1.01 hours remain from now; nothing otherwise.
    static std::optional<std::int64_t> DeliveryInstant(std::int64_t now, std::optional<std::int64_t> end, float buffer);
};

}  // namespace Quillon
