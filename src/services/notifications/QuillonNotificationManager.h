#pragma once

// Schedules the local notifications whenever the game loses focus and cancels them all whenever it gains
// focus, so the player is reminded only while away. Registers the channels at launch (the recovery and
// reward channels unless their preference switches them off) and reports, once for each opening, which
// notification opened the app. One per run: a second copy removes itself. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/sdk/LocalNotifications.h"
#include "services/notifications/NotificationBase.h"

namespace Quillon {

class QuillonNotificationManager : public engine::Component {
public:
    static inline QuillonNotificationManager* instance = nullptr;

    engine::sdk::LocalNotifications* manager = nullptr;
    std::vector<engine::Ref<NotificationBase>> notificationBases;

    ~QuillonNotificationManager() override;

    static bool IsRecoveryChannelOn();
    static bool IsRewardChannelOn();
    // The channels registered at launch, reminder first.
    static std::vector<engine::sdk::NotificationChannel> Channels();
    // The analytics name of an opened notification's id: 3 or 4 "24hr_reminder", 2 "golden_tile",
    // 1 "life_refill", else empty.
    static std::string NotificationName(int id);

    void SendAllNotifications();
    void CloseAllNotifications();
    void TestSendAllNotifications();
    void HandleAnalyticsInitialized();
    void HandleAnalyticsInitializedOnAppPause();

    void HandleApplicationFocusStart(bool focus);
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // Lets the desktop stand-in show what falls due, once a second.
    void Update() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int focusHandler_ = 0;
    // The id and delivery instant of the opening last reported.
    std::optional<std::pair<int, std::int64_t>> reported_;
    std::int64_t lastTick_ = 0;
};

}  // namespace Quillon
