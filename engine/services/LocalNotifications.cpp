/*
 * Holds the notification service for the whole process: an installed one, or else a recording one
 * made when Current first needs it. Use changes only the installed pointer, which Current looks at
 * first. Dump reads any service through its interface and builds the JSON from its records.
 */
#include "engine/services/LocalNotifications.h"

#include <utility>

#include "engine/core/StaticResets.h"
#include "engine/services/NotificationJson.h"
#include "engine/services/RecordingNotificationService.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so callers need not care in which order global
// objects start.
std::shared_ptr<LocalNotificationService>& Installed() {
    static std::shared_ptr<LocalNotificationService> installed;
    return installed;
}

std::shared_ptr<RecordingNotificationService>& StandIn() {
    static std::shared_ptr<RecordingNotificationService> standIn;
    // The reset is registered once, on the first call. It empties only the recording service; an
    // installed one stays in place.
    static const bool registered = [] {
        StaticResets::Register([] { StandIn().reset(); });
        return true;
    }();
    (void)registered;
    return standIn;
}

}  // namespace

// Do not keep the reference: a call to Use or a static reset may destroy the service behind it.
LocalNotificationService& LocalNotifications::Current() {
    if (Installed() != nullptr) return *Installed();
    std::shared_ptr<RecordingNotificationService>& standIn = StandIn();
    if (standIn == nullptr) standIn = std::make_shared<RecordingNotificationService>();
    return *standIn;
}

void LocalNotifications::Use(std::shared_ptr<LocalNotificationService> service) {
    Installed() = std::move(service);
}

json::Value LocalNotifications::Dump(const LocalNotificationService& service) {
    json::Value channels = json::Value::array();
    for (const NotificationChannel& channel : service.Channels())
        channels.push_back(channel);
    json::Value notifications = json::Value::array();
    for (const ScheduledNotification& entry : service.Scheduled())
        notifications.push_back(entry);
    return json::Value{{"permission", Name(service.Permission())},
                       {"sdkLevel", service.SdkLevel()},
                       {"channels", std::move(channels)},
                       {"notifications", std::move(notifications)}};
}

const char* LocalNotifications::Name(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::NotAsked:
            return "not asked";
        case NotificationPermission::Granted:
            return "granted";
        case NotificationPermission::Denied:
            return "denied";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new enumerator is left out of the switch.
    return "unknown";
}

}  // namespace engine
