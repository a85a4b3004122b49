/*
 * Keeps channels and scheduled notifications in vectors instead of handing them to a system.
 * Scheduling looks at neither the permission nor the registered channels.
 */
#include "engine/services/RecordingNotificationService.h"

#include "engine/clock/Clock.h"

namespace engine {

// A channel with a known id replaces the old one in its place, so ids stay unique.
void RecordingNotificationService::RegisterChannel(const NotificationChannel& channel) {
    for (NotificationChannel& known : channels_) {
        if (known.id != channel.id) continue;
        known = channel;
        return;
    }
    channels_.push_back(channel);
}

void RecordingNotificationService::RequestPermission() {
    ++permissionRequests;
    permission = answer;
}

int RecordingNotificationService::Schedule(const LocalNotification& notification) {
    ScheduledNotification entry;
    // CancelAll leaves nextId_ alone: after ids 1 and 2 are cancelled, the next is 3.
    entry.id = nextId_++;
    entry.notification = notification;
    entry.scheduledAt = DateTime::SpecifyKind(Clock::LocalNow(), DateTimeKind::Unspecified);
    scheduled_.push_back(entry);
    return entry.id;
}

void RecordingNotificationService::CancelAll() {
    ++cancelAllCount;
    scheduled_.clear();
}

}  // namespace engine
