#pragma once

// The local-notifications service as the game uses it: initialise with channels, make and schedule
// notifications with a delivery instant, cancel all, a focus-change notification, and the notification
// that last opened the app.
//
// The stand-in keeps the scheduled notifications in notifications.json in the data folder, so they
// outlive the run as a phone's would. One that falls due while the game runs unfocused is shown through
// the desktop's notify-send where that program exists, and is then dropped.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/SdkEvent.h"

namespace engine::sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string group;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t deliveryEpochSeconds = 0;  // UTC
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void Initialise(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::optional<LocalNotification> LastOpened() const = 0;

    // Raised with the new focus state.
    SdkEvent<bool> focusChanged;

    static LocalNotifications& Current();
    static void SetCurrent(std::unique_ptr<LocalNotifications> service);
};

class LocalDesktopNotifications final : public LocalNotifications {
public:
    // Shows one notification; the default runs notify-send with an argument vector, no shell.
    using Shower = std::function<void(const LocalNotification&)>;

    // `file` empty: kept in memory only.
    explicit LocalDesktopNotifications(std::filesystem::path file, Shower shower = {});
    // notifications.json in the data folder.
    LocalDesktopNotifications();

    void Initialise(const std::vector<NotificationChannel>& channels) override;
    bool IsInitialised() const override { return initialised_; }
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    std::optional<LocalNotification> LastOpened() const override { return lastOpened_; }

    // Called by the game as focus changes: raises focusChanged.
    void SetFocused(bool focused);
    // Shows and drops every notification due at `nowEpochSeconds` while unfocused.
    void Tick(std::int64_t nowEpochSeconds);

    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    void SetLastOpened(std::optional<LocalNotification> notification) { lastOpened_ = std::move(notification); }

    static void ShowWithNotifySend(const LocalNotification& notification);

private:
    void Save() const;
    void LoadFile();

    std::filesystem::path file_;
    Shower shower_;
    bool initialised_ = false;
    bool focused_ = true;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    std::optional<LocalNotification> lastOpened_;
};

}  // namespace engine::sdk
