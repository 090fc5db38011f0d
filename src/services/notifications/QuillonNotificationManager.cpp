/*
 * Ties the notifications service to the life of the app. Awake claims the single instance, picks
 * the service and registers the channels; Start subscribes to the service's focus event, whose
 * loss of focus makes every kind schedule its entries. Gaining focus arrives by the component's
 * own OnApplicationFocus, which cancels them. Resuming on the home scene checks whether a
 * notification opened the app and reports it to analytics. With the desktop service, Update also
 * drives its clock.
 */
#include "services/notifications/QuillonNotificationManager.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/QuillonUtils.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

using engine::sdk::LocalDesktopNotifications;
using engine::sdk::LocalNotifications;
using engine::sdk::NotificationChannel;

namespace {

// An absent key, or 1, is on.
bool SwitchOn(std::string_view key) {
    // Without a shared preference store the channel counts as on; with one, a stored value other
    // than 1 turns it off.
    if (!engine::PreferenceStore::HasShared()) return true;
    auto& store = engine::PreferenceStore::Shared();
    return !store.HasKey(key) || store.GetInt(key) == 1;
}

}  // namespace

bool QuillonNotificationManager::IsRecoveryChannelOn() {
    return SwitchOn(QuillonConfig::RECOVRY_NOTIF_ON);
}

bool QuillonNotificationManager::IsRewardChannelOn() {
    return SwitchOn(QuillonConfig::REWARD_NOTIF_ON);
}

// The reminder channel has no switch and is present in each result. The first field of each row is
// the id that notifications name as their group.
std::vector<NotificationChannel> QuillonNotificationManager::Channels() {
    std::vector<NotificationChannel> channels{{"ReminderChannel", "Reminder Game Channel", "Reminder notifications"}};
    if (IsRecoveryChannelOn())
        channels.push_back({"RecoveryChannel", "Recovery Char Channel", "Reminder notifications"});
    if (IsRewardChannelOn()) channels.push_back({"RewardChannel", "Reward Game Channel", "Reward notifications"});
    return channels;
}

std::string QuillonNotificationManager::NotificationName(int id) {
    switch (id) {
        case 3:
        case 4: return "24hr_reminder";
        case 2: return "golden_tile";
        case 1: return "life_refill";
        default: return {};
    }
}

QuillonNotificationManager::~QuillonNotificationManager() {
    // A rejected second copy is destroyed too, and must not clear the pointer to the instance that
    // stays.
    if (instance == this) instance = nullptr;
}

void QuillonNotificationManager::Awake() {
    // Leaves before the service is chosen or initialised, so a second copy registers no channels.
    if (instance && instance != this) {
        engine::Object::Destroy(engine::Ref<engine::Component>(this));
        return;
    }
    instance = this;
    // A service assigned beforehand is kept; otherwise the current one is used.
    if (!manager) manager = &LocalNotifications::Current();
    // The switches are read here, so a preference changed later does not alter the channels
    // already registered.
    manager->Initialise(Channels());
    QuillonUtils::Log(
        fmt::format("Notification channels: recovery {}, reward {}", IsRecoveryChannelOn(), IsRewardChannelOn()));
}

void QuillonNotificationManager::Start() {
    if (instance != this || !manager) return;
    focusHandler_ = manager->focusChanged.Add([this](bool focus) { HandleApplicationFocusStart(focus); }, this);
}

void QuillonNotificationManager::OnDestroy() {
    // The pointer is compared with the current service before it is used, so a service that has
    // since been replaced is not touched. A handler of 0 means that nothing was subscribed.
    if (focusHandler_ && manager && manager == &LocalNotifications::Current())
        manager->focusChanged.Remove(focusHandler_);
    focusHandler_ = 0;
}

void QuillonNotificationManager::HandleApplicationFocusStart(bool focus) {
    if (!focus) SendAllNotifications();
}

void QuillonNotificationManager::OnApplicationFocus(bool focused) {
    if (instance != this || !manager) return;
    // Clears what was scheduled for the absence; the next loss of focus schedules it afresh with
    // new instants.
    if (focused) CloseAllNotifications();
    // The desktop stand-in learns of focus from the game itself.
    if (auto* local = dynamic_cast<LocalDesktopNotifications*>(manager)) local->SetFocused(focused);
}

void QuillonNotificationManager::OnApplicationPause(bool paused) {
    // Only a resume goes on, and only with HomeScene active.
    if (instance != this || paused) return;
    auto* scene = engine::SceneManager::Active();
    if (scene && scene->Name() == "HomeScene") HandleAnalyticsInitialized();
}

void QuillonNotificationManager::Update() {
    if (instance != this) return;
    auto* local = dynamic_cast<LocalDesktopNotifications*>(manager);
    if (!local) return;
    const auto now = QuillonUtils::GetEpochTime();
    // Update runs every frame but the clock counts whole seconds, so further frames within the
    // same second stop here.
    if (now == lastTick_) return;
    lastTick_ = now;
    local->Tick(now);
}

void QuillonNotificationManager::SendAllNotifications() {
    if (!manager) return;
    // Empty references are skipped, and each kind decides for itself whether it schedules
    // anything.
    for (auto& kind : notificationBases)
        if (kind) kind->InitNotifications(*manager);
}

void QuillonNotificationManager::TestSendAllNotifications() {
    SendAllNotifications();
}

void QuillonNotificationManager::CloseAllNotifications() {
    QuillonUtils::Log("Cancelling all notifications");
    if (manager && manager->IsInitialised()) manager->CancelAll();
}

void QuillonNotificationManager::HandleAnalyticsInitialized() {
    QuillonUtils::Log("------------------------------------------------");
    if (!manager) return;
    auto opened = manager->LastOpened();
    if (!opened) return;
    // One opening is one report, however often the app resumes afterwards; a later opening by another
    // notification is reported in its turn.
    const std::pair<int, std::int64_t> opening{opened->id, opened->deliveryEpochSeconds};
    // Id and instant are compared together: id 3 due at 1000 is reported once, while id 3 due at
    // 87400 counts as a new opening.
    if (reported_ == opening) return;
    reported_ = opening;
    const auto name = NotificationName(opened->id);
    QuillonUtils::Log(
        fmt::format("Opened from notification id {} channel {} notification {}", opened->id, opened->group, name));
    // The facade names the notification from its id itself (an unknown id gives an empty name).
    if (auto analytics = AllAnalyticsManager::instance) analytics->RecordNotification(std::to_string(opened->id));
}

void QuillonNotificationManager::HandleAnalyticsInitializedOnAppPause() {
    HandleAnalyticsInitialized();
}

}  // namespace Quillon
