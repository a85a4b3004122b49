#pragma once
#include "engine/services/LocalNotificationService.h"

namespace engine {

/// A notification service in memory for tests: it keeps what it was given,
/// answers the permission request with `answer`, and counts the requests
/// and cancels. Owned by the test, installed with LocalNotifications::Use.
class RecordingNotificationService final : public LocalNotificationService {
public:
    NotificationPermission answer =
        NotificationPermission::Granted;  // what a request turns the permission into
    NotificationPermission permission = NotificationPermission::NotAsked;
    int sdkLevel = 33;
    int permissionRequests = 0;
    int cancelAllCount = 0;

    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationPermission Permission() const override { return permission; }
    void RequestPermission() override;
    int Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    int SdkLevel() const override { return sdkLevel; }
    std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
    std::vector<NotificationChannel> Channels() const override { return channels_; }

private:
    std::vector<ScheduledNotification> scheduled_;
    std::vector<NotificationChannel> channels_;
    int nextId_ = 1;
};

}  // namespace engine
