/*
 * Keeps notification channels, scheduled notifications and the permission request in a JSON file;
 * it records and logs notifications but displays none. The constructor loads the file, and the
 * methods that change state alter the members first and then call Save, which turns them into text
 * and writes it if it differs from the last text known to be stored. The answer to the permission
 * request is fixed in advance by the options that FromSettings reads.
 */
#include "engine/services/StoredNotificationService.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/NotificationJson.h"

namespace engine {

StoredNotificationService::Options StoredNotificationService::FromSettings(const json::Value& settings) {
    Options options;
    if (!settings.is_object()) return options;
    if (auto found = settings.find("notificationPermission"); found != settings.end()) {
        // A value that is not a string becomes empty text here and so ends in the same error as an
        // unknown word.
        const std::string answer = found->is_string() ? found->get<std::string>() : "";
        if (answer == "granted") {
            options.answer = NotificationPermission::Granted;
        } else if (answer == "denied") {
            options.answer = NotificationPermission::Denied;
        } else {
            throw std::runtime_error(
                "settings: \"notificationPermission\" must be \"granted\" or \"denied\"");
        }
    }
    if (auto found = settings.find("platformSdkLevel"); found != settings.end()) {
        // The value is checked as a 64-bit integer before it is narrowed to int, so a huge number
        // is rejected instead of wrapping into the accepted range of 1 to 1000.
        if (!found->is_number_integer() || found->get<std::int64_t>() < 1 ||
            found->get<std::int64_t>() > 1000)
            throw std::runtime_error("settings: \"platformSdkLevel\" must be a whole number from 1");
        options.sdkLevel = found->get<int>();
    }
    return options;
}

StoredNotificationService::StoredNotificationService(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options) {
    Load();
}

void StoredNotificationService::Load() {
    std::optional<std::string> text = Files::ReadAll(file_);
    if (!text.has_value()) return;
    try {
        json::Value saved = json::Parse(*text);
        if (!saved.is_object()) throw std::runtime_error("not a JSON object");
        // Everything is decoded into locals before a member is touched, so a bad entry late in the
        // file leaves the service at its defaults and not half loaded.
        bool requested = saved.value("permissionRequested", false);
        int nextId = saved.value("nextId", 1);
        auto channels = saved.value("channels", json::Value::array()).get<std::vector<NotificationChannel>>();
        auto scheduled =
            saved.value("notifications", json::Value::array()).get<std::vector<ScheduledNotification>>();
        permissionRequested_ = requested;
        nextId_ = std::max(nextId, 1);
        channels_ = std::move(channels);
        scheduled_ = std::move(scheduled);
        // The next id must lie above the loaded ids, or a new notification could share one. With a
        // saved nextId of 3 and entries 4 and 7, it becomes 8.
        for (const ScheduledNotification& entry : scheduled_)
            nextId_ = std::max(nextId_, entry.id + 1);
        // Built from the loaded members and not copied from the file, so a file that differs only
        // in layout does not cause a rewrite.
        savedText_ = Text();
    } catch (const std::exception& error) {
        std::filesystem::path aside = file_;
        aside += ".damaged";
        std::error_code ignored;
        std::filesystem::rename(file_, aside, ignored);
        Log::Warning("notifications: '" + file_.string() + "' cannot be read (" + error.what() +
                     "); kept as '" + aside.filename().string() + "', starting with none");
    }
}

void StoredNotificationService::Save() const {
    // A change that leaves the file as it is (a channel registered again at
    // every start) writes nothing.
    std::string text = Text();
    if (text == savedText_) return;
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    // The stored text is remembered only after a successful write; after a failed one, the next
    // Save sees a difference and tries again.
    if (Files::WriteAtomically(file_, text)) savedText_ = std::move(text);
}

std::string StoredNotificationService::Text() const {
    json::Value channels = json::Value::array();
    for (const NotificationChannel& channel : channels_)
        channels.push_back(channel);
    json::Value notifications = json::Value::array();
    for (const ScheduledNotification& entry : scheduled_)
        notifications.push_back(entry);
    json::Value saved{{"permissionRequested", permissionRequested_},
                      {"nextId", nextId_},
                      {"channels", std::move(channels)},
                      {"notifications", std::move(notifications)}};
    return saved.dump(2) + "\n";
}

void StoredNotificationService::RegisterChannel(const NotificationChannel& channel) {
    bool known = false;
    for (NotificationChannel& entry : channels_) {
        if (entry.id != channel.id) continue;
        // A known id is overwritten in place, which keeps the channels' order and leaves one entry
        // per id.
        entry = channel;
        known = true;
    }
    if (!known) channels_.push_back(channel);
    Save();
}

NotificationPermission StoredNotificationService::Permission() const {
    // The configured answer stays hidden until the permission has been requested. That flag is
    // saved, so a later start reports the answer without a new request.
    return permissionRequested_ ? options_.answer : NotificationPermission::NotAsked;
}

void StoredNotificationService::RequestPermission() {
    permissionRequested_ = true;
    Save();
    Log::Info(std::string("notifications: the permission was asked; the answer is ") +
              LocalNotifications::Name(options_.answer));
}

int StoredNotificationService::Schedule(const LocalNotification& notification) {
    ScheduledNotification entry;
    // The counter is saved along with the entry, and CancelAll does not reset it, so ids of
    // cancelled notifications are not handed out again.
    entry.id = nextId_++;
    entry.notification = notification;
    entry.scheduledAt = DateTime::SpecifyKind(Clock::LocalNow(), DateTimeKind::Unspecified);
    scheduled_.push_back(entry);
    Save();
    Log::Info("notifications: #" + std::to_string(entry.id) + " \"" + notification.title + "\" at " +
              WallClockText(notification.fireTime) + " on channel '" + notification.channelId + "'");
    return entry.id;
}

void StoredNotificationService::CancelAll() {
    // Noted before the clear, so that cancelling an empty list logs nothing.
    const bool had = !scheduled_.empty();
    scheduled_.clear();
    Save();
    if (had) Log::Info("notifications: every scheduled notification cancelled");
}

}  // namespace engine
