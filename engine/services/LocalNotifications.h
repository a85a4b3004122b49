#pragma once
#include <memory>

#include "engine/json/Json.h"
#include "engine/services/LocalNotificationService.h"

namespace engine {

/// Reaches the local-notification service in use. The program and the
/// harness install a StoredNotificationService over the data folder; with
/// none installed (unit tests) a program-wide RecordingNotificationService
/// answers, emptied again by StaticResets::RunAll. Main thread only.
class LocalNotifications final {
public:
    static LocalNotificationService& Current();
    /// Puts a service in place; nullptr brings the recording stand-in back.
    static void Use(std::shared_ptr<LocalNotificationService> service);

    /// {"permission","sdkLevel","channels":[...],"notifications":[...]}: what
    /// the service holds, in the form notifications.json keeps it.
    static json::Value Dump(const LocalNotificationService& service);
    static json::Value Dump() { return Dump(Current()); }

    static const char* Name(NotificationPermission permission);  // "not asked", "granted", "denied"
};

}  // namespace engine
