#pragma once
#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "engine/services/LocalNotificationService.h"

namespace engine {

/// The desktop's notification service. A desktop shows nothing, so this one
/// keeps what a phone would show: the channels, whether the permission was
/// asked, and the scheduled notifications, in one JSON file of the data folder
/// (notifications.json), written whole after every change. The permission
/// request answers as the settings say, like a player tapping Allow or Don't
/// allow; the answer holds for as long as the settings say the same, since
/// the player can change it in the phone's settings at any time. One per run,
/// installed by the harness.
class StoredNotificationService final : public LocalNotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    struct Options {
        NotificationPermission answer = NotificationPermission::Granted;  // "notificationPermission"
        int sdkLevel = 33;                                                // "platformSdkLevel"
    };

    /// The options from the settings file's JSON (null = none given): the
    /// fields "notificationPermission" ("granted" or "denied") and
    /// "platformSdkLevel" (a whole number from 1). Throws std::runtime_error
    /// naming the field when one is of the wrong kind.
    static Options FromSettings(const json::Value& settings);

    /// Reads the file when there is one. A file that cannot be read is logged
    /// and set aside as notifications.json.damaged; the service starts empty.
    StoredNotificationService(std::filesystem::path file, Options options);

    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationPermission Permission() const override;
    void RequestPermission() override;
    int Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    int SdkLevel() const override { return options_.sdkLevel; }
    std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
    std::vector<NotificationChannel> Channels() const override { return channels_; }

private:
    void Load();
    void Save() const;         // when the file would change
    std::string Text() const;  // the file as it would be written now

    std::filesystem::path file_;
    Options options_;
    bool permissionRequested_ = false;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
    mutable std::string savedText_;  // what the file holds, as this service last read or wrote it
};

}  // namespace engine
