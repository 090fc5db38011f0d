/*
 * Keeps a list of pending notifications, mirrors it to a JSON file and shows those that have come
 * due. Construction loads the list; after that, changes are made in memory first and Save()
 * rewrites the whole file. Nothing here runs a timer, so the owner has to keep calling Tick().
 * SetFocused() gates it: a notification that falls due while the game has focus stays in the list
 * until the first Tick() without focus.
 */
#include "engine/sdk/LocalNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

// Needed by posix_spawnp() below; POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace engine::sdk {

namespace {

std::unique_ptr<LocalNotifications>& Slot() {
    static std::unique_ptr<LocalNotifications> service;
    return service;
}

nlohmann::json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"title", n.title},
            {"body", n.body},
            {"group", n.group},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"deliveryEpochSeconds", n.deliveryEpochSeconds}};
}

// A missing key takes its default, but a key of the wrong type, or an entry that is not an object,
// throws; LoadFile() catches that.
LocalNotification FromJson(const nlohmann::json& json) {
    LocalNotification n;
    n.id = json.value("id", 0);
    n.title = json.value("title", "");
    n.body = json.value("body", "");
    n.group = json.value("group", "");
    n.smallIcon = json.value("smallIcon", "");
    n.largeIcon = json.value("largeIcon", "");
    n.deliveryEpochSeconds = json.value("deliveryEpochSeconds", std::int64_t{0});
    return n;
}

}  // namespace

LocalNotifications& LocalNotifications::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalDesktopNotifications>();
    return *service;
}

void LocalNotifications::SetCurrent(std::unique_ptr<LocalNotifications> service) {
    Slot() = std::move(service);
}

// LoadFile() needs file_, so it runs in the body, once the members are set. An empty shower
// selects notify-send.
LocalDesktopNotifications::LocalDesktopNotifications(std::filesystem::path file, Shower shower)
    : file_(std::move(file)), shower_(shower ? std::move(shower) : Shower(&ShowWithNotifySend)) {
    LoadFile();
}

LocalDesktopNotifications::LocalDesktopNotifications()
    : LocalDesktopNotifications(DataFolder::HasShared() ? DataFolder::Shared().File("notifications.json")
                                                        : std::filesystem::path()) {}

void LocalDesktopNotifications::LoadFile() {
    if (file_.empty() || !std::filesystem::exists(file_)) return;
    std::ifstream in(file_);
    // The last argument turns a syntax error into a discarded value instead of an exception.
    auto json = nlohmann::json::parse(in, nullptr, false);
    // A damaged file loses the pending notifications, nothing else, and is kept for a look.
    bool readable = !json.is_discarded() && json.is_object();
    if (readable) {
        try {
            for (const auto& entry : json.value("scheduled", nlohmann::json::array()))
                scheduled_.push_back(FromJson(entry));
        } catch (const nlohmann::json::exception&) {
            // Entries read before the bad one go too, so the list is either complete or empty.
            scheduled_.clear();
            readable = false;
        }
    }
    if (readable) return;
    in.close();
    std::string kept;
    // A failure to set the file aside only adds its reason to the warning, and construction goes
    // on.
    try {
        kept = "; it is kept as " + AtomicFile::SetAside(file_).filename().string();
    } catch (const FileError& error) {
        kept = std::string("; ") + error.what();
    }
    Log::Warning("notifications: notifications.json cannot be read; starting with none" + kept);
}

void LocalDesktopNotifications::Save() const {
    if (file_.empty()) return;
    // Channels are written but not read back by LoadFile(); Initialise() supplies them again in
    // each run.
    nlohmann::json json = {{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
    for (const auto& channel : channels_)
        json["channels"].push_back({{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
    for (const auto& notification : scheduled_)
        json["scheduled"].push_back(ToJson(notification));
    // A file cut short by a full disk never replaces the whole one.
    try {
        AtomicFile::Write(file_, json.dump(2));
    } catch (const FileError& error) {
        // The list in memory stays ahead of the file until a later Save() succeeds.
        Log::Warning(std::string("notifications: ") + error.what());
    }
}

// Leaves the loaded notifications alone, so saving here keeps those pending from an earlier run.
void LocalDesktopNotifications::Initialise(const std::vector<NotificationChannel>& channels) {
    channels_ = channels;
    initialised_ = true;
    Save();
}

void LocalDesktopNotifications::Schedule(const LocalNotification& notification) {
    // Ids are not compared: scheduling id 7 twice gives two entries, both of which are shown.
    scheduled_.push_back(notification);
    Save();
}

void LocalDesktopNotifications::CancelAll() {
    if (scheduled_.empty()) return;
    scheduled_.clear();
    Save();
}

void LocalDesktopNotifications::SetFocused(bool focused) {
    // focused_ starts true, so a first SetFocused(true) raises nothing.
    if (focused_ == focused) return;
    focused_ = focused;
    focusChanged.Raise(focused);
}

void LocalDesktopNotifications::Tick(std::int64_t nowEpochSeconds) {
    if (focused_) return;
    std::vector<LocalNotification> due;
    // Moves the due ones to their own list in one pass, keeping their order. At 100, a delivery
    // time of 100 is due and 101 waits.
    std::erase_if(scheduled_, [&](const LocalNotification& n) {
        if (n.deliveryEpochSeconds > nowEpochSeconds) return false;
        due.push_back(n);
        return true;
    });
    if (due.empty()) return;
    // Saved before showing, so a crash in between loses a notification rather than repeating it in
    // the next run. The loop walks the separate list, so a shower that calls Schedule() does not
    // disturb it.
    Save();
    for (const auto& notification : due)
        shower_(notification);
}

void LocalDesktopNotifications::ShowWithNotifySend(const LocalNotification& notification) {
    // An argument vector, no shell; "--" so that a text starting with "-" is never taken as an option.
    std::vector<std::string> arguments{"notify-send", "--app-name=Lumo Puzzle", "--", notification.title,
                                       notification.body};
    // These pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // call returns. The null added last marks the end of the vector.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A program that cannot be started is passed over silently, and the notification is not put
    // back.
    if (::posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) != 0) return;
    // Reaped aside, so the frame never waits for the desktop.
    std::thread([pid] {
        // Without this wait the finished child would stay a zombie. The pid is captured by value
        // because the function may return before the thread ends.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace engine::sdk
