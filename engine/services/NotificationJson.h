#pragma once
// The JSON form of the notification records, as notifications.json keeps them
// and the script harness dumps them. Times are the device's local wall clock
// in ISO 8601 without a zone ("2024-05-01T21:30:00.0000000"); a field missing
// from an older file keeps its default.
#include "engine/json/Json.h"
#include "engine/services/LocalNotificationService.h"

namespace engine {

inline std::string WallClockText(DateTime time) {
    return DateTime::SpecifyKind(time, DateTimeKind::Unspecified).ToIso8601();
}

inline DateTime WallClockFrom(const json::Value& text) {
    DateTime time;
    if (!text.is_string() || !DateTime::TryParseIso8601(text.get<std::string>(), time)) return DateTime();
    return DateTime::SpecifyKind(time, DateTimeKind::Unspecified);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationChannel, id, name, description, importance,
                                                enableVibration, canShowBadge, enableLights, canBypassDnd,
                                                group, vibrationPattern)

inline void to_json(json::Value& out, const ScheduledNotification& entry) {
    const LocalNotification& n = entry.notification;
    out = json::Value{
        {"id", entry.id},
        {"title", n.title},
        {"text", n.text},
        {"smallIcon", n.smallIcon},
        {"largeIcon", n.largeIcon},
        {"channel", n.channelId},
        {"autoCancel", n.autoCancel},
        {"fireTime", WallClockText(n.fireTime)},
        {"scheduledAt", WallClockText(entry.scheduledAt)},
        {"inSeconds", static_cast<std::int64_t>((n.fireTime - entry.scheduledAt).TotalSeconds())}};
}

inline void from_json(const json::Value& in, ScheduledNotification& entry) {
    LocalNotification& n = entry.notification;
    entry.id = in.value("id", 0);
    n.title = in.value("title", std::string());
    n.text = in.value("text", std::string());
    n.smallIcon = in.value("smallIcon", std::string());
    n.largeIcon = in.value("largeIcon", std::string());
    n.channelId = in.value("channel", std::string());
    n.autoCancel = in.value("autoCancel", true);
    n.fireTime = WallClockFrom(in.value("fireTime", json::Value()));
    entry.scheduledAt = WallClockFrom(in.value("scheduledAt", json::Value()));
}

}  // namespace engine
