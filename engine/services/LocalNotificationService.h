#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/clock/DateTime.h"

namespace engine {

/// How loudly a channel's notifications announce themselves.
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

/// A channel the phone groups notifications under; the player can mute one
/// channel in the phone's settings without muting the others.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool enableVibration = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool canBypassDnd = false;                   // sounds even in do-not-disturb
    std::string group;                           // empty = no group
    std::vector<std::int64_t> vibrationPattern;  // milliseconds off, on, off, ...; empty = the phone's own
};

/// Whether the player lets the game post notifications.
enum class NotificationPermission {
    NotAsked,  // never asked: not granted
    Granted,
    Denied,
};

/// One notification as the game hands it over.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;  // drawable names of the game's package
    std::string largeIcon;
    std::string channelId;
    DateTime fireTime;       // the device's own local wall clock
    bool autoCancel = true;  // dismissed when tapped
};

/// A notification waiting on the phone, with the id the service gave it.
struct ScheduledNotification {
    int id = 0;
    LocalNotification notification;
    DateTime scheduledAt;  // the device's local wall clock when it was handed over
};

/// The phone's local-notification service as the game sees it: channels,
/// the runtime permission, scheduling and cancelling, and the platform's SDK
/// level. Reached through LocalNotifications::Current(); main thread only.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    /// Creates or updates the channel of this id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationPermission Permission() const = 0;
    /// Asks the player; the answer is not reported: read Permission later.
    virtual void RequestPermission() = 0;
    /// Hands the notification over; answers its id.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    /// The platform's API level (28 is the last one before adaptive icons
    /// took over the small icon's place).
    virtual int SdkLevel() const = 0;

    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
};

}  // namespace engine
