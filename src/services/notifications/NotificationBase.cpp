/*
 * Works out when each kind of local notification falls due and hands the entries to the
 * notifications service. Start fills the working list; in the three derived kinds
 * InitNotifications then asks CanScheduleNotification, which writes delivery instants into that
 * list, and only on true does SendAll convert and schedule the entries. The rule for an instant
 * sits in static DeliveryInstant functions that take the current time as an argument, apart from
 * the clock and the stored state. Instants are whole seconds since 1970.
 */
#include "services/notifications/NotificationBase.h"

#include <cmath>
#include <limits>

#include "economy/resources/LivesManager.h"
#include "framework/timers/TimerCountdown.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

// These texts equal the ids that QuillonNotificationManager::Channels registers, so a rename has
// to be made in both places. A value outside the three enumerators becomes its number as text,
// such as "7".
std::string ChannelRowName(ChannelName channel) {
    switch (channel) {
        case ChannelName::ReminderChannel: return "ReminderChannel";
        case ChannelName::RecoveryChannel: return "RecoveryChannel";
        case ChannelName::RewardChannel: return "RewardChannel";
    }
    return std::to_string(static_cast<int>(channel));
}

// Sums of instants saturate rather than wrap.
std::int64_t AddSeconds(std::int64_t instant, double seconds) {
    const double sum = static_cast<double>(instant) + seconds;
    // The limit lies just below 2^63 (about 9.223e18), because casting a double beyond the range
    // of int64 is undefined.
    if (sum >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (sum <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    // Fractions of a second are dropped downwards: 100 + 0.9 gives 100.
    return static_cast<std::int64_t>(std::floor(sum));
}

}  // namespace

// Copies the list, so instants written later change the copy and leave the edition's own list as
// it was.
void NotificationBase::Start() {
    notifications = lumoPuzzle_Notifications;
}

// The delivery instant is taken from the entry as it stands, so it must have been written before
// this runs.
engine::sdk::LocalNotification NotificationBase::ToNotification(const NotificationData& data) {
    engine::sdk::LocalNotification notification;
    notification.id = data.id;
    notification.title = data.title;
    notification.body = data.description;
    notification.group = ChannelRowName(data.channelName);
    notification.smallIcon = data.iconSmall;
    if (!data.iconLarge.empty()) notification.largeIcon = data.iconLarge;
    notification.deliveryEpochSeconds = data.exceptionDeliveryTimeEpoch;
    return notification;
}

void NotificationBase::SendAll(engine::sdk::LocalNotifications& service) {
    service_ = &service;
    for (const auto& entry : notifications)
        service.Schedule(ToNotification(entry));
}

void NotificationBase::InitNotifications(engine::sdk::LocalNotifications& service) {
    SendAll(service);
}

// The buffer is added once, not once per day. With now 1000000, span 86400 and buffer 60, entry 0
// falls at 1086460 and entry 1 at 1172860.
std::int64_t NoitificationDailyReminder::DeliveryInstant(std::int64_t now, std::size_t index, double span, int buffer) {
    return AddSeconds(now, span * static_cast<double>(index + 1) + buffer);
}

// Reads the clock once, so the entries stay exactly one span apart. Each call starts again from
// the present and overwrites the earlier instants.
bool NoitificationDailyReminder::CanScheduleNotification() {
    const auto now = QuillonUtils::GetEpochTime();
    for (std::size_t i = 0; i < notifications.size(); ++i)
        notifications[i].exceptionDeliveryTimeEpoch = DeliveryInstant(now, i, reminderDelaySpan, bufferSeconds);
    return true;
}

void NoitificationDailyReminder::InitNotifications(engine::sdk::LocalNotifications& service) {
    if (CanScheduleNotification()) SendAll(service);
}

std::optional<std::int64_t> NotificationEnergyFull::DeliveryInstant(std::int64_t now, bool canRefill,
                                                                    double secondsToNextLife, int buffer) {
    if (!canRefill || !std::isfinite(secondsToNextLife)) return std::nullopt;
    // A negative wait counts as zero, so -5 seconds with a buffer of 60 gives now + 60.
    return AddSeconds(now, std::max(0.0, secondsToNextLife) + buffer);
}

bool NotificationEnergyFull::CanScheduleNotification() {
    // Without the lives manager there is nothing to announce.
    auto lives = LivesManager::Instance();
    if (!lives) return false;
    auto instant = DeliveryInstant(QuillonUtils::GetEpochTime(), lives->canRefillLives(), lives->getRefillSecondsLeft(),
                                   bufferSeconds);
    if (!instant) return false;
    for (auto& entry : notifications)
        entry.exceptionDeliveryTimeEpoch = *instant;
    return true;
}

void NotificationEnergyFull::InitNotifications(engine::sdk::LocalNotifications& service) {
    if (CanScheduleNotification()) SendAll(service);
}

std::optional<std::int64_t> NotificationGoldenTile::StoredEndInstant() {
    auto milliseconds = TimerCountdown::ReadTimestamp(kTimeStampKey);
    if (!milliseconds) return std::nullopt;
    // The timer is stored in milliseconds; the division drops the rest, so 1700000000999 becomes
    // 1700000000.
    return *milliseconds / 1000;
}

std::optional<std::int64_t> NotificationGoldenTile::DeliveryInstant(std::int64_t now, std::optional<std::int64_t> end,
                                                                    float buffer) {
    if (!end) return std::nullopt;
    const double remaining = static_cast<double>(*end) - static_cast<double>(now);
    // The limit is 3636 seconds and exactly that much is refused, as is a timer already over. With
    // 7200 seconds left and a buffer of 60, delivery falls 3660 seconds before the end, at now +
    // 3540.
    if (!(remaining > hoursBeforeGoldenTileEnd * 3600.0)) return std::nullopt;
    return AddSeconds(*end, -3600.0 - buffer);
}

bool NotificationGoldenTile::CanScheduleNotification() {
    const auto now = QuillonUtils::GetEpochTime();
    const auto end = StoredEndInstant();
    // Refreshed before the decision, so it is current even when the answer is false; it is 0
    // without a stored end and negative once the end has passed.
    remainingTime = end ? static_cast<double>(*end - now) : 0;
    auto instant = DeliveryInstant(now, end, buffer);
    if (!instant) return false;
    for (auto& entry : notifications)
        entry.exceptionDeliveryTimeEpoch = *instant;
    return true;
}

void NotificationGoldenTile::InitNotifications(engine::sdk::LocalNotifications& service) {
    if (CanScheduleNotification()) SendAll(service);
}

}  // namespace Quillon
